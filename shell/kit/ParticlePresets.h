#pragma once
// Particle effects of the station games as plain settings, and the two every game shows: the
// success burst over a finished step and the confetti shower of a level's end. Each is drawn in
// the canvas it is made in (engine/ui/CanvasParticles.h).
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Particles.h"
#include "engine/ui/CanvasParticles.h"

namespace Games::Kit {

struct ParticlePreset {
  bool loop = false;
  bool playOnStart = false;
  float duration = 1;
  float rateOverTime = 0;
  std::optional<engine::MinMax> burst = std::nullopt;  // one burst at the start of each cycle
  engine::MinMax lifetime = 1;
  engine::MinMax speed = 100;
  engine::MinMax size = 20;
  engine::MinMax rotation = 0;
  engine::ColorRange colour = {};
  float gravity = 0;
  engine::EmitShape shape = engine::EmitShape::Circle;
  float radius = 10;
  engine::Vec2 boxSize{100, 100};
  int maxParticles = 1000;
  bool worldSpace = false;
  const char* picture = nullptr;  // a picture of art/shapes (null: a soft round dot)
  bool fadeOut = false;           // particles fade to transparent over their life
};

// A star burst in yellow and pink, falling back down.
extern const ParticlePreset kSuccessBurst;
// A long shower of stars from a wide band at the top.
extern const ParticlePreset kConfetti;

// The preset as it looks in the other games, for a scene whose world unit is not an interface unit:
// a preset's figures are interface units, and one simulated in world space moves and is drawn in
// world units, so its sizes, speeds and pull are scaled by `worldPerInterfaceUnit` (the emitter's
// shape is in its node's own units already). A preset simulated in the canvas is returned as it is.
ParticlePreset InWorldUnits(ParticlePreset preset, float worldPerInterfaceUnit);

// A particle system drawn in the canvas, on a new 100 x 100 child `name` of `parent` at `pos`.
engine::ui::CanvasParticleSystem* MakeParticles(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                                                const ParticlePreset& preset);

}  // namespace Games::Kit
