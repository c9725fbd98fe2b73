/*
 * Checks the easing functions that turn a tween's progress from 0 to 1 into a share of the way,
 * and the curves built from keys. A table pins each named ease at its ends, outside its range and
 * at two inner points. Further tests compare related eases with one another, so an error in one is
 * caught without more reference numbers. The tests share no changing state and may run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  // An Out value follows from its In curve: OutQuad at 0.25 is 1 - 0.75^2 = 0.4375. In OutBack,
  // 0.421875 is 0.75^3 and 0.5625 is 0.75^2, which gives about 0.817. An InOut value at a quarter
  // is half of the In value at one half, so InOutQuad gives 0.25 / 2 = 0.125. InOutBack and
  // InOutElastic have constants of their own.
  float atQuarter;  // reference values of the standard curves, worked out by hand
  float atHalf;
};

// In and Out curves are mirror images (Out(t) = 1 - In(1 - t)); InOut is In squeezed into the
// first half and Out into the second.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 1 - std::cos(kPi / 8), 1 - std::cos(kPi / 4)},
    {Ease::OutSine, "OutSine", std::sin(kPi / 8), std::sin(kPi / 4)},
    {Ease::InOutSine, "InOutSine", (1 - std::cos(kPi / 4)) / 2, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 1 - 0.421875f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 1 - 0.31640625f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 1 - 0.2373046875f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", std::pow(2.0f, -7.5f), 0.03125f},
    {Ease::OutExpo, "OutExpo", 1 - std::pow(2.0f, -2.5f), 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 1 - std::sqrt(1 - 0.0625f), 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(1 - 0.5625f), std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", (1 - std::sqrt(0.75f)) / 2, 0.5f},
    {Ease::InBack, "InBack", 2.70158f / 64 - 1.70158f / 16, 2.70158f / 8 - 1.70158f / 4},
    {Ease::OutBack, "OutBack", 1 - 2.70158f * 0.421875f + 1.70158f * 0.5625f, 1 - 2.70158f / 8 + 1.70158f / 4},
    {Ease::InOutBack, "InOutBack", (0.25f * (3.5949095f * 0.5f - 2.5949095f)) / 2, 0.5f},
    {Ease::InElastic, "InElastic", -std::pow(2.0f, -7.5f) * std::sin((2.5f - 10.75f) * 2 * kPi / 3),
     -std::pow(2.0f, -5.0f) * std::sin((5.0f - 10.75f) * 2 * kPi / 3)},
    {Ease::OutElastic, "OutElastic", std::pow(2.0f, -2.5f) * std::sin((2.5f - 0.75f) * 2 * kPi / 3) + 1,
     std::pow(2.0f, -5.0f) * std::sin((5.0f - 0.75f) * 2 * kPi / 3) + 1},
    {Ease::InOutElastic, "InOutElastic", -(std::pow(2.0f, -5.0f) * std::sin((5.0f - 11.125f) * 2 * kPi / 4.5f)) / 2,
     0.5f},
    {Ease::InBounce, "InBounce", 1 - (7.5625f * std::pow(0.75f - 2.25f / 2.75f, 2.0f) + 0.9375f), 0.234375f},
    {Ease::OutBounce, "OutBounce", 7.5625f * 0.0625f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", (1 - 0.765625f) / 2, 0.5f},
};

TEST(EaseTest, EveryStandardCurveStartsAtZeroEndsAtOneAndMatchesItsReferenceValues) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, not nearly. A bare formula such as 2^(10t - 10) still gives
    // about 0.001 at t = 0, so such a curve needs its ends handled apart.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << "clamped below";
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << "clamped above";
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.atQuarter, 1e-4f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-4f);
  }
}

TEST(EaseTest, OutAndInOutCurvesAreBuiltFromTheirInCurve) {
  const Ease families[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (auto& f : families) {
    SCOPED_TRACE(static_cast<int>(f[0]));
    // Ten samples from 0.05 to 0.95, which keep off the exact ends tested above.
    for (float t = 0.05f; t < 1; t += 0.1f) {
      // For InQuad at t = 0.05: OutQuad gives 0.0975, and 1 - 0.95^2 = 1 - 0.9025 is the same.
      EXPECT_NEAR(EaseValue(f[1], t), 1 - EaseValue(f[0], 1 - t), 1e-4f);
      // This shows symmetry only; the heights of the InOut curves are pinned by kCases.
      EXPECT_NEAR(EaseValue(f[2], t) + EaseValue(f[2], 1 - t), 1.0f, 1e-4f) << "InOut is point-symmetric";
    }
  }
}

TEST(EaseTest, BackAndElasticOvershootWhileBounceStaysInside) {
  // Each minimum starts high and each maximum low, so the first sample replaces or matches it.
  float minInBack = 1, maxOutBack = 0, maxOutElastic = 0, minBounce = 1, maxBounce = 0;
  for (float t = 0; t <= 1; t += 0.01f) {
    minInBack = std::min(minInBack, EaseValue(Ease::InBack, t));
    maxOutBack = std::max(maxOutBack, EaseValue(Ease::OutBack, t));
    maxOutElastic = std::max(maxOutElastic, EaseValue(Ease::OutElastic, t));
    minBounce = std::min(minBounce, EaseValue(Ease::OutBounce, t));
    maxBounce = std::max(maxBounce, EaseValue(Ease::OutBounce, t));
  }
  // InBack dips to about -0.1 near t = 0.42 and OutBack rises to about 1.1. OutElastic peaks near
  // 1.37. The limits lie slightly inside these, since steps of 0.01 can miss the exact extreme.
  EXPECT_LT(minInBack, -0.09f);
  EXPECT_GT(maxOutBack, 1.09f);
  EXPECT_GT(maxOutElastic, 1.3f);
  EXPECT_GE(minBounce, 0.0f);
  EXPECT_LE(maxBounce, 1.0f);
}

TEST(EaseTest, KeyframeCurvesInterpolateBetweenTheirKeysAndHoldOutside) {
  // Rises to 1 at 0.5 and falls back to 0. At 0.25 the time is halfway between the first two keys,
  // hence 0.5; before the first key and after the last one the nearest key's value holds.
  EaseCurve line = EaseCurve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 0.0f);

  // Flat tangents make the smooth step 3s^2 - 2s^3; keys may be given in any order.
  EaseCurve smooth{{1, 1, 0, 0}, {0, 0, 0, 0}};
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // 0.1875 - 0.03125 = 0.15625, where a straight line would give 0.25, so this point shows that
  // the tangents are used. The middle point alone would not.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(1), 1.0f);
}

}  // namespace
