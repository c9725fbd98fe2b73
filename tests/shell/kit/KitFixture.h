#pragma once
// Shared set-up of the kit tests: a fresh headless engine with a quiet log.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

namespace kit_test {

struct KitTest : ::testing::Test {
  testing_support::Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Random::Seed(1);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }
  // Steps frames of `dt` until `pred` holds (at most `limit` seconds); returns the time then.
  template <class P>
  double StepUntil(P pred, double dt, double limit = 10) {
    const double end = engine::Time::time() + limit;
    while (!pred() && engine::Time::time() < end) h.Frame(dt);
    return engine::Time::time();
  }
};

}  // namespace kit_test
