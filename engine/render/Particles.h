#pragma once
// Particle systems: sprites emitted over time and in bursts from a shape, each living for its
// start lifetime, moving at its start speed under gravity, sized and coloured over its life.
//
// Simulation runs in the node's late hook on scaled time, or on unscaled time when asked, so it
// also runs without a display (tests can count particles and ask IsAlive). Random starts come
// from engine::Random, so a seeded run repeats exactly.
//
// Play/Stop/Clear/IsAlive act on the child particle systems too unless told otherwise.
//
// An effect is a flat spray facing the camera: it follows the position, the turns about z and the
// x and y scales of its node and the node's parents, and leaves out their turns about x and y (a
// node tipped by 90 degrees about x still sprays as it would upright, not as a line).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Views.h"

namespace engine {

// A constant, or a value drawn uniformly between min and max for each particle.
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a constant
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

// Start colour: one colour, or a blend between two drawn for each particle.
struct ColorRange {
  Color a = Color::White(), b = Color::White();
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : a(c), b(c) {}  // NOLINT: a constant
  constexpr ColorRange(Color lo, Color hi) : a(lo), b(hi) {}
  Color Pick() const;
};

// A piecewise-linear curve over life (t from 0 at birth to 1 at death). No keys: constant 1.
struct Curve {
  struct Key {
    float t, value;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
  static Curve Linear(float from, float to) { return Curve{{{0, from}, {1, to}}}; }
};

// A piecewise-linear colour ramp over life. No keys: white.
struct Gradient {
  struct Key {
    float t;
    Color color;
  };
  std::vector<Key> keys;
  Color Evaluate(float t) const;
  static Gradient Linear(Color from, Color to) { return Gradient{{{0, from}, {1, to}}}; }
};

struct Burst {
  float time = 0;  // seconds after the start of each cycle of the system
  MinMax count = 10;  // rounded to whole particles
  int cycles = 1;  // repeats of the burst (0: every interval for the whole duration)
  float interval = 0.01f;
};

enum class EmitShape { Point, Circle, Box, Cone };
enum class SimulationSpace { Local, World };

class ParticleSystem : public WorldView {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& o);  // a copy starts with no particles, not playing

  // ---- main
  float duration = 1;  // seconds of one cycle
  bool loop = true;
  float startDelay = 0;
  bool playOnStart = true;  // starts playing when first enabled
  MinMax startLifetime = 1;
  MinMax startSpeed = 100;  // units per second
  MinMax startSize = 20;  // units (diameter of the particle's sprite)
  MinMax startRotation = 0;  // degrees, counter-clockwise
  ColorRange startColor;
  float gravity = 0;  // units per second squared, downwards (negative: upwards)
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  SimulationSpace space = SimulationSpace::Local;

  // ---- emission
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<Burst> bursts;

  // ---- shape (in the node's local space; directions rotate with the node)
  EmitShape shape = EmitShape::Cone;
  float radius = 10;  // circle and cone: the emitting disc's radius (units)
  Vec2 boxSize{100, 100};  // box: emits from the box, upwards
  float coneAngle = 25;  // cone: degrees either side of up
  bool emitFromEdge = false;  // circle: from the rim only

  // ---- over life
  Curve sizeOverLifetime;  // multiplier of the start size
  Gradient colorOverLifetime;  // multiplier of the start colour

  // ---- look
  std::shared_ptr<Sprite> sprite;  // default: a soft round dot
  BlendMode blend = BlendMode::Alpha;

  // ---- control
  void Play(bool withChildren = true);
  // Stops emitting; living particles play out (or go at once with clear).
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Emits `count` particles now (whether playing or not).
  void Emit(int count);
  // Emitting, or particles still alive (in this system or, with children, in any child).
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const;
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  // Advances the simulation by dt seconds (the late hook calls it with the frame's time).
  void Simulate(float dt);

  struct Particle {
    Vec2 position;  // world or local, after `space`
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void Draw(Renderer& r, const Affine2& worldToTarget) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void SpawnOne();
  void EmitBetween(float t0, float t1);
  template <class F>
  void ForTree(bool withChildren, F f);

  std::vector<Particle> particles_;
  float largestDrawn_ = 0;  // units: the picture is made once for the largest particle seen
  bool playing_ = false;
  bool paused_ = false;
  bool startedOnce_ = false;
  float delayLeft_ = 0;
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  bool cyclesDone_ = false;
  std::vector<Vertex> verts_;
  std::vector<int> idx_;
};

}  // namespace engine
