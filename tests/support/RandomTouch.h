#pragma once
// A seeded random player: taps, drags, rapid taps, back presses, pauses and resumes of the
// application and rests, fed through engine::Input on the harness's stepped clock. The same seed
// plays the same gestures, so a failing run can be replayed from its seed.
//
// Half of the taps and drags aim at what the screen offers (buttons and draggable pieces active
// in the hierarchy), the rest land anywhere on the screen.
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "support/Harness.h"

namespace testing_support {

class RandomTouch {
 public:
  RandomTouch(Harness& h, std::uint32_t seed);

  // One random gesture, stepped to its end.
  void Gesture();
  // Gestures until `seconds` of game time have passed.
  void Play(double seconds);
  // Lifts a finger left down and resumes a paused application.
  void Settle();

  std::uint32_t seed() const { return seed_; }
  // What the last gesture was, for failure messages.
  const std::string& lastGesture() const { return last_; }

 private:
  engine::Vec2 AnyPoint();
  engine::Vec2 TargetPoint();
  engine::Vec2 SomePoint();
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double Seconds(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

  Harness& h_;
  std::uint32_t seed_;
  std::mt19937 random_;
  std::string last_;
};

// The seed to play with: the variable SNACK_RANDOM_TOUCH_SEED when set (to replay a run),
// otherwise `fallback`.
std::uint32_t RandomTouchSeed(std::uint32_t fallback);

}  // namespace testing_support
