/*
 * Draws a node's particles as part of its canvas: the graphic takes its turn among the interface
 * elements and hands the drawing to the particle system beside it.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/core/Node.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

void ParticleGraphic::Draw(engine::Renderer& r, const engine::Affine2& localToTarget, float /*groupAlpha*/) {
  auto* particles = node()->Get<CanvasParticleSystem>();
  if (!particles || !particles->enabled() || particles->particleCount() == 0) return;
  // The particle system expects a world transform, so the node's own transform is undone first:
  // world to local, then local to target.
  const engine::Affine2 worldToTarget = localToTarget * engine::Affine2::FromNode(*node()).Inverse();
  particles->DrawInCanvas(r, worldToTarget);
}

CanvasParticleSystem* AddCanvasParticles(engine::Node* node) {
  if (!node->Get<engine::ui::RectLayout>()) node->Add<engine::ui::RectLayout>();
  auto* particles = node->Add<CanvasParticleSystem>();
  node->Add<ParticleGraphic>();
  return particles;
}

}  // namespace engine::ui
