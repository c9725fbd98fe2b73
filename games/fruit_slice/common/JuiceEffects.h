#pragma once
// The effects that turn a cut fruit into juice: the flight of every fruit piece into the jug on a
// parabola, the pictures of the scene's juice colour, the splash coloured by fruit, effects that
// remove themselves when their particles are done, and sparkles that go on while the game is
// paused.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "shell/kit/AutoDistruct.h"

namespace Games::FruitSlice {

class SlicingControllerBase;

struct MathParabola {
  // The point at t of an arc from start to end that rises `height` above the straight line at
  // t = 0.5. The line's part is clamped to t in [0, 1], the arc's is not.
  static engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
  static engine::Vec2 Parabola(engine::Vec2 start, engine::Vec2 end, float height, float t);
};

// Added by the slicer to every fruit piece: after 0.5 s the piece flies into the jug's mouth, where
// it raises the jug and goes.
class ParabolaAnimation : public engine::Component {
  ENGINE_COMPONENT(ParabolaAnimation)

 public:
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kArcHeight = 3;
  static constexpr float kArrivalDistance = 1;

  ParabolaAnimation() = default;
  ParabolaAnimation(const ParabolaAnimation&) = default;

  engine::Ref<SlicingControllerBase> controller;  // whose jug the piece fills
  unsigned long long fruitId = 0;                 // the fruit the piece was cut from
  float animation = 0;
  engine::Vec3 currentPos{};
  engine::Vec3 destinationPos{};
  float dist = 0;

  engine::Routine MoveItem(engine::Vec3 end);

 protected:
  void OnStart() override;
};

// A juice or glass picture that takes the scene's juice colour on its first frame.
class SpriteChnager : public engine::Component {
  ENGINE_COMPONENT(SpriteChnager)

 public:
  SpriteChnager() = default;
  SpriteChnager(const SpriteChnager&) = default;

  engine::Ref<engine::Node> obj;
  bool isJuice = true;
  engine::Ref<SlicingControllerBase> controller;  // the scene's slicing controller

 protected:
  void OnStart() override;
};

// The splash particles of a cut fruit: three systems coloured after the fruit.
class ColorChnagerFruit : public engine::Component {
  ENGINE_COMPONENT(ColorChnagerFruit)

 public:
  ColorChnagerFruit() = default;
  ColorChnagerFruit(const ColorChnagerFruit&) = default;

  engine::Ref<engine::ParticleSystem> one, two, three;

  // The colour of a thrown fruit's object name; false for a name outside the table.
  static bool ColourOf(const std::string& colorCode, engine::Color* colour);
  void ParticlePlay(const std::string& colorCode);
};

// Removes (or switches off) its object once its particles, children included, are done: the
// kit's effect cleaner under the fruit game's name.
class AutoDistructFruit : public AutoDistruct {
  ENGINE_COMPONENT(AutoDistructFruit)

 public:
  AutoDistructFruit() = default;
  AutoDistructFruit(const AutoDistructFruit&) = default;
};

// Keeps its particle system moving on the unscaled clock while the game is paused.
class SparkleScript : public engine::Component {
  ENGINE_COMPONENT(SparkleScript)

 public:
  SparkleScript() = default;
  SparkleScript(const SparkleScript&) = default;

  engine::Ref<engine::ParticleSystem> ps;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Games::FruitSlice
