// The candy-collect endless mode on its own (the blink raised by the test): the start popup, catches
// counted up, a heart per wrong glass with its 3 s grace, the game over with the best score, the
// revive, and the faults mended on the way.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/store/Preferences.h"
#include "shell/services/AdManager.h"
#include "shell/views/UIPopUPMenu.h"

namespace candy_test {
namespace {

struct CandyEndless : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    LoadEndless(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }
  void Start() {
    Reveal(h);
    CloseStartPopup(h);
  }
  // Wrong glasses, each after the grace of the one before, until `hearts` are left.
  void MissUntil(int hearts) {
    while (Hearts() > hearts) {
      if (!DropIntoNextGlass(h, 1, true)) return;
      if (Hearts() > hearts) WaitOutGrace(h);
    }
  }
  bool DialogShown() { return Dialog() && Dialog()->gameOverPopup && Dialog()->gameOverPopup->isVisible; }
};

TEST_F(CandyEndless, PlayStartsOnlyWithTheBlinkFromTheStartPopup) {
  Wait(h, 3);
  EXPECT_EQ(LiveEndless("TapToStart"), nullptr);
  EXPECT_FALSE(Controller()->candyBtnObj->activeSelf());
  Reveal(h);
  EXPECT_NE(LiveEndless("TapToStart"), nullptr);
  EXPECT_EQ(Endless()->_scoreText->text, "0");
  EXPECT_TRUE(Games::CandyCollectMiniGame::MenuManager::gamePaused);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Hearts(), 5);
  CloseStartPopup(h);
  EXPECT_FALSE(Games::CandyCollectMiniGame::MenuManager::gamePaused);
  EXPECT_TRUE(Controller()->candyBtnObj->activeSelf());
  EXPECT_TRUE(Controller()->scrollingObject->enabled());
}

TEST_F(CandyEndless, CatchesCountUpAndAWrongGlassCostsOneHeartWithAGraceAfterIt) {
  Start();
  DropIntoNextGlass(h, 3);
  EXPECT_EQ(Endless()->ScoreSet, 3);
  EXPECT_EQ(Endless()->_scoreText->text, "3");
  EXPECT_TRUE(engine::Log::Contains("Correct !!"));

  // Two wrong candies within the grace cost one heart: the first heart dims.
  DropIntoNextGlass(h, 2, true);
  EXPECT_EQ(Hearts(), 4);
  auto* hearts = LifeIndicator::instance.get();
  EXPECT_FLOAT_EQ(hearts->totalLife[0]->color.a, 0.5f);
  EXPECT_FLOAT_EQ(hearts->totalLife[1]->color.a, 1.0f);
  EXPECT_TRUE(Endless()->counterOn);
  // After the grace the next wrong glass costs the second heart.
  WaitOutGrace(h);
  EXPECT_FALSE(Endless()->counterOn);
  DropIntoNextGlass(h, 1, true);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_FLOAT_EQ(hearts->totalLife[1]->color.a, 0.5f);
  EXPECT_EQ(Endless()->ScoreSet, 3);
}

TEST_F(CandyEndless, APauseDuringTheGraceLengthensItByThePause) {
  Start();
  DropIntoNextGlass(h, 1, true);
  ASSERT_TRUE(Endless()->counterOn);
  const float before = Endless()->timer;
  TapIn(h, "PauseButton");
  Wait(h, 5);
  EXPECT_TRUE(Endless()->counterOn);
  EXPECT_NEAR(Endless()->timer, before, 0.05f);
  TapIn(h, "ResumeButton");
  Wait(h, 3.0 - before - 0.4);
  EXPECT_TRUE(Endless()->counterOn);
  Wait(h, 0.6);
  EXPECT_FALSE(Endless()->counterOn);
}

TEST_F(CandyEndless, TheFifthHeartStopsTheBoardAndTheDialogShowsTheScoresLater) {
  engine::Preferences::SetInt("BestScoreCandyCollectMiniGame", 2);
  Start();
  DropIntoNextGlass(h, 3);
  MissUntil(0);
  ASSERT_EQ(Hearts(), 0);
  EXPECT_FALSE(Controller()->candyBtnObj->activeSelf());
  EXPECT_FALSE(Controller()->pink->enabled());
  EXPECT_FALSE(DialogShown());
  Wait(h, 2.5);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->currentText->text, "3");
  EXPECT_EQ(Dialog()->bestText->text, "3");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreCandyCollectMiniGame", 0), 3);
}

TEST_F(CandyEndless, ALowerScoreLeavesTheBestScoreAlone) {
  engine::Preferences::SetInt("BestScoreCandyCollectMiniGame", 40);
  Start();
  DropIntoNextGlass(h, 2);
  MissUntil(0);
  Wait(h, 2.6);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->currentText->text, "2");
  EXPECT_EQ(Dialog()->bestText->text, "40");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreCandyCollectMiniGame", 0), 40);
}

TEST_F(CandyEndless, AWrongGlassAfterTheGameOverCostsNothingAndEndsNothingAgain) {
  Start();
  MissUntil(0);
  ASSERT_EQ(Hearts(), 0);
  WaitOutGrace(h);
  CandyTrigger* glass = engine::FindObjectOfType<CandyTrigger>(false);
  ASSERT_NE(glass, nullptr);
  Node* candy = ObjectPooler::Instance->poolObjects.front().get();
  Endless()->CandyMissed(*glass, *candy);
  EXPECT_EQ(Hearts(), 0);
  EXPECT_FALSE(Endless()->counterOn);
}

TEST_F(CandyEndless, TheRewardRevivesWithFiveHeartsAndTheScoreGoesOn) {
  Start();
  DropIntoNextGlass(h, 2);
  MissUntil(0);
  Wait(h, 2.6);
  ASSERT_TRUE(DialogShown());
  TapIn(h, "ReviveButton");
  // The reward arrives on the ad service's thread; the dialog applies it on its next frame.
  Games::Lobby::AdManager::ReviveClick.Raise();
  h.Frames(2);
  Wait(h, 0.5);
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Hearts(), 5);
  for (const auto& heart : LifeIndicator::instance->totalLife) EXPECT_FLOAT_EQ(heart->color.a, 1.0f);
  EXPECT_TRUE(Controller()->candyBtnObj->activeSelf());
  EXPECT_TRUE(Controller()->red->enabled());
  EXPECT_EQ(LiveEndless("ReviveButton"), nullptr);
  DropIntoNextGlass(h, 1);
  EXPECT_EQ(Endless()->ScoreSet, 3);
  WaitOutGrace(h);
  DropIntoNextGlass(h, 1, true);
  EXPECT_EQ(Hearts(), 4);
}

TEST_F(CandyEndless, AnotherBlinkDuringPlayNeitherReopensThePopupNorResetsTheScore) {
  Start();
  DropIntoNextGlass(h, 2);
  ASSERT_EQ(Endless()->ScoreSet, 2);
  // The blink of the way home reaches black while the scene is still there.
  Reveal(h);
  EXPECT_EQ(LiveEndless("TapToStart"), nullptr);
  EXPECT_EQ(Endless()->_scoreText->text, "2");
  EXPECT_FALSE(Games::CandyCollectMiniGame::MenuManager::gamePaused);
}

TEST_F(CandyEndless, ClosingThePausePopupAfterTheGameOverLeavesTheBoardOff) {
  Start();
  MissUntil(0);
  TapIn(h, "PauseButton");
  Wait(h, 0.5);
  TapIn(h, "ResumeButton");
  Wait(h, 0.3);
  EXPECT_FALSE(Controller()->candyBtnObj->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Closing the pause popup writes the caption in a second later.
  EXPECT_FLOAT_EQ(Endless()->textTutorial->fillAmount, 0);
  Wait(h, 1.4);
  EXPECT_FLOAT_EQ(Endless()->textTutorial->fillAmount, 1);
}

}  // namespace
}  // namespace candy_test
