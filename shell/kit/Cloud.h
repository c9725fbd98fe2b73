#pragma once
// A background cloud drifting left at `speed` units per second; once past leftPoint it jumps to
// rightPoint.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class Cloud : public engine::Component {
  ENGINE_COMPONENT(Cloud)
 public:
  engine::Ref<engine::Node> leftPoint;
  engine::Ref<engine::Node> rightPoint;
  float speed = 0;

 protected:
  void OnUpdate() override;
};
