#pragma once
// Shared pieces of the tween tests: a plain target object with a few tweenable fields, and
// shorthands for the generic tween form on it.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "support/Harness.h"

namespace tween_tests {

using namespace engine;

// An object outside any scene, like an image or an audio source of another module.
struct Box : Object {
  float value = 0;
  Vec2 point{};
  Color color = Color::White();
};

inline Tween Value(Box& b, float end, float duration) {
  Box* p = &b;
  return Tween::To(p, [p] { return p->value; }, [p](float v) { p->value = v; }, end, duration);
}

inline void ExpectVec(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A fixture with an engine, stepping in 0.1 s frames so that times are easy to follow.
struct TweenFixture : ::testing::Test {
  static constexpr double kDt = 0.1;
  testing_support::Harness h;
  void Step(int frames = 1) { h.Frames(frames, kDt); }
};

}  // namespace tween_tests
