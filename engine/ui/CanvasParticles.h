#pragma once
// Particle effects inside a canvas, drawn between the interface elements in the canvas's own order,
// not by a camera behind it (a burst over a dish, a shower over a dialog): CanvasParticleSystem simulates like any particle system but
// draws nothing for the cameras, and ParticleGraphic, an interface element on the same node, draws
// its particles where that node stands in the canvas.
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class CanvasParticleSystem : public engine::ParticleSystem {
  ENGINE_COMPONENT(CanvasParticleSystem)
 public:
  CanvasParticleSystem() = default;
  CanvasParticleSystem(const CanvasParticleSystem&) = default;
  // Cameras draw nothing: the node's ParticleGraphic does.
  void Draw(engine::Renderer&, const engine::Affine2&) override {}
  void DrawInCanvas(engine::Renderer& r, const engine::Affine2& worldToTarget) {
    engine::ParticleSystem::Draw(r, worldToTarget);
  }
};

class ParticleGraphic : public engine::ui::Graphic {
  ENGINE_COMPONENT(ParticleGraphic)
 public:
  ParticleGraphic() { catchesTouches = false; }
  ParticleGraphic(const ParticleGraphic&) = default;
  bool HitTest(engine::Vec2) const override { return false; }
  void Draw(engine::Renderer& r, const engine::Affine2& localToTarget, float groupAlpha) override;
};

// A particle system drawn in the canvas: both components on `node` (which needs a RectLayout).
CanvasParticleSystem* AddCanvasParticles(engine::Node* node);

}  // namespace engine::ui
