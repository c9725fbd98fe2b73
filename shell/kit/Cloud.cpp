#include "shell/kit/Cloud.h"

#include "engine/core/Time.h"

void Cloud::OnUpdate() {
  engine::Node* n = node();
  if (leftPoint && rightPoint && n->position().x < leftPoint->position().x) n->SetPosition(rightPoint->position());
  // Left along the cloud's own x axis.
  n->Translate(n->TransformDirection({-speed * engine::Time::deltaTime(), 0, 0}));
}
