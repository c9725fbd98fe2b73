/*
 * Defines two ready-made particle effects and turns a preset into a particle system on a new
 * interface node. MakeParticles copies the preset's values into the component, leaving optional
 * parts alone when the preset does not set them. InWorldUnits can rescale a preset beforehand for
 * a scene where an interface unit has another size in the world.
 */
#include "shell/kit/ParticlePresets.h"

#include "engine/ui/RectLayout.h"
#include "shell/kit/Art.h"

namespace Games::Kit {

using engine::Color;

const ParticlePreset kSuccessBurst{
    .duration = 0.6f,
    .burst = engine::MinMax(22, 28),
    .lifetime = engine::MinMax(0.5f, 0.9f),
    .speed = engine::MinMax(220, 460),
    .size = engine::MinMax(26, 48),
    .rotation = engine::MinMax(0, 360),
    .colour = engine::ColorRange(Color::Rgb(0xFFD93D), Color::Rgb(0xFF6FA8)),
    .gravity = 420,
    .shape = engine::EmitShape::Circle,
    .radius = 30,
    .worldSpace = true,
    .picture = "particle_star",
    .fadeOut = true,
};

// One pass emits about 90 × 2.0 = 180 particles plus a burst of 60 to 70, at most about 250, well
// under the cap of 600. The box is wide and flat, so they start along a strip.
const ParticlePreset kConfetti{
    .duration = 2.0f,
    .rateOverTime = 90,
    .burst = engine::MinMax(60, 70),
    .lifetime = engine::MinMax(2.6f, 3.6f),
    .speed = engine::MinMax(60, 260),
    .size = engine::MinMax(24, 44),
    .rotation = engine::MinMax(0, 360),
    .colour = engine::ColorRange(Color::Rgb(0xFF5C8A), Color::Rgb(0x4FC3F7)),
    .gravity = 260,
    .shape = engine::EmitShape::Box,
    .boxSize = {2000, 10},
    .maxParticles = 600,
    .worldSpace = true,
    .picture = "particle_star",
};

engine::ui::CanvasParticleSystem* MakeParticles(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                                                const ParticlePreset& preset) {
  engine::Node* n = engine::Node::Create(name, parent);
  n->Add<engine::ui::RectLayout>()->Place({0.5f, 0.5f}, pos, {100, 100});
  auto* p = engine::ui::AddCanvasParticles(n);
  p->loop = preset.loop;
  p->playOnStart = preset.playOnStart;
  p->duration = preset.duration;
  p->rateOverTime = preset.rateOverTime;
  // The burst is optional and is dereferenced only when present.
  if (preset.burst) p->bursts = {engine::Burst{0, *preset.burst, 1, 0.01f}};
  p->startLifetime = preset.lifetime;
  p->startSpeed = preset.speed;
  p->startSize = preset.size;
  p->startRotation = preset.rotation;
  p->startColor = preset.colour;
  p->gravity = preset.gravity;
  p->shape = preset.shape;
  p->radius = preset.radius;
  p->boxSize = preset.boxSize;
  p->maxParticles = preset.maxParticles;
  if (preset.worldSpace) p->space = engine::SimulationSpace::World;
  if (preset.picture) p->sprite = Shape(preset.picture);
  // Both ends are white, so only the alpha changes, from 1 to 0.
  if (preset.fadeOut) p->colorOverLifetime = engine::Gradient::Linear(Color::White(), Color(1, 1, 1, 0));
  return p;
}

// Takes the preset by value, so the shared constants stay unchanged. With a factor of 0.01,
// kSuccessBurst's size 26 to 48 becomes 0.26 to 0.48 and its gravity 420 becomes 4.2. Times,
// counts, radius and boxSize are not scaled.
ParticlePreset InWorldUnits(ParticlePreset preset, float worldPerInterfaceUnit) {
  if (!preset.worldSpace) return preset;
  const float k = worldPerInterfaceUnit;
  preset.size = engine::MinMax(preset.size.min * k, preset.size.max * k);
  preset.speed = engine::MinMax(preset.speed.min * k, preset.speed.max * k);
  preset.gravity *= k;
  return preset;
}

}  // namespace Games::Kit
