// The endless board at a child's pace: a child who looks a moment before each tap and drops each
// candy into the glass of its colour keeps every heart for three minutes; one who drops candies into
// the wrong glasses still loses the game.
#include <gtest/gtest.h>

#include "EndlessPlay.h"

namespace candy_test {
namespace {

using testing_support::ChildPace;

struct CandyChildPace : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    LoadEndless(h);
    Reveal(h);
    CloseStartPopup(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }
  // The child sees a glass coming and taps its colour after a look: the glass to pick is the one
  // that reaches the drop point in the time the look takes.
  CandyTrigger* GlassToAimAt(double limit = 8) {
    const float target = -Lead() - figures::kBeltSpeed * static_cast<float>(ChildPace::kLook);
    for (double t = 0; t < limit; t += Harness::kFrame) {
      for (CandyTrigger* g : engine::FindObjectsOfType<CandyTrigger>(false)) {
        const float x = g->node()->position().x;
        if (x >= target - 0.03f && x < target + 0.03f) return g;
      }
      h.Frame();
    }
    return nullptr;
  }
};

TEST_F(CandyChildPace, ARightCandyForEachGlassKeepsEveryHeartForThreeMinutes) {
  ChildPace pace;
  const double end = engine::Time::time() + 180;
  int drops = 0;
  while (engine::Time::time() < end) {
    CandyTrigger* g = GlassToAimAt();
    ASSERT_NE(g, nullptr) << "no glass came";
    TapColour(h, CodeOf(g));
    ++drops;
  }
  Wait(h, 1.3);
  EXPECT_EQ(Hearts(), 5);
  EXPECT_GE(Endless()->ScoreSet, drops * 9 / 10) << "nearly every candy was caught";
  EXPECT_GT(drops, 40);
}

TEST_F(CandyChildPace, WrongGlassesStillEndTheGame) {
  ChildPace pace;
  for (int i = 0; i < 20 && Hearts() > 0; ++i) {
    CandyTrigger* g = GlassToAimAt();
    ASSERT_NE(g, nullptr);
    TapColour(h, (CodeOf(g) + 1) % Games::CandyCollectBoard::kColourCount);
    WaitOutGrace(h);
  }
  EXPECT_EQ(Hearts(), 0);
  Wait(h, 3);
  EXPECT_TRUE(Dialog()->gameOverPopup->isVisible);
}

}  // namespace
}  // namespace candy_test
