// The endless modes' game-over dialog: the best score under each mode's key, the revive that the ad
// service raises on its own thread and the dialog applies on its next frame, and the end buttons
// without the lobby.
#include <gtest/gtest.h>

#include <thread>

#include "ViewsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Preferences.h"
#include "shell/services/AdManager.h"
#include "shell/views/EndlessGameOver.h"
#include "support/Touch.h"

namespace {
using Games::GameName;
using Games::GameOver::EndlessGameOver;
using testing_support::Harness;
using namespace views_test;

// A mode's dialog as a game derives it: its score, and what a revive does to the mode.
class StandInDialog : public EndlessGameOver {
  ENGINE_COMPONENT(StandInDialog)
 public:
  // Typed for this class and filled by RegisterInstance, so the test dialog registers under its
  // own type.
  inline static engine::Ref<StandInDialog> instance;
  // Static, so a test can choose the score without reaching into the dialog. It outlives each
  // test, which is why SetUp puts it back to 0.
  inline static int score = 0;
  int revives = 0;
  // Starts true so that a later false can come only from ApplyRevive having run while the dialog
  // was hidden.
  bool shownAtRevive = true;
  std::thread::id revivedOn;

  // The mode decides the preferences key: with CoffeeMakerFun the tests below read and write
  // BestScoreCoffeeMakerMiniGame.
  StandInDialog() : EndlessGameOver(GameName::CoffeeMakerFun) {}

 protected:
  void RegisterInstance() override { instance = engine::Ref<StandInDialog>(this); }
  int CurrentScore() const override { return score; }
  void ApplyRevive() override {
    ++revives;
    shownAtRevive = Displayed(this);
    revivedOn = std::this_thread::get_id();
  }
};

struct EndlessGameOverTest : ::testing::Test {
  Harness h;
  StandInDialog* dialog = nullptr;
  void SetUp() override {
    // Echo is a setting of the log itself and not of this fixture, so TearDown turns it on again.
    engine::Log::SetEcho(false);
    StandInDialog::score = 0;
    dialog = Games::Lobby::BuildEndlessGameOver<StandInDialog>(nullptr);
    h.Frame();
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  UIPopUPMenu& popup() { return *dialog->gameOverPopup; }
  std::string Current() { return dialog->currentText->text; }
  std::string Best() { return dialog->bestText->text; }
};

TEST(BestScoreKeys, EachEndlessModeHasItsOwnKeyAndNoOtherModeHasOne) {
  const std::pair<GameName, const char*> keys[] = {
      {GameName::FastFoodMakerFun, "BestScoreFastFoodMiniGame"},
      {GameName::CoffeeMakerFun, "BestScoreCoffeeMakerMiniGame"},
      {GameName::JuiceMakerFun, "BestScoreJuiceMakerMiniGame"},
      {GameName::popcornMakerFun, "BestScorePopcornMakerMiniGame"},
      {GameName::cottonCandyFun, "BestScoreCottonCandyMiniGame"},
      {GameName::ToyCollectFun, "BestScoreToyCollectMiniGame"},
      {GameName::fruitSliceeFun, "BestScoreFruitSliceMiniGame"},
      {GameName::candyCollectFun, "BestScoreCandyCollectMiniGame"},
  };
  for (const auto& [mode, key] : keys) EXPECT_EQ(Games::GameOver::BestScoreKey(mode), key);
  // CoffeeMaker and CoffeeMakerFun are separate modes: the second has a best score, the first has
  // none.
  for (GameName other : {GameName::CoffeeMaker, GameName::None, GameName::MiniGame, GameName::CleanUp})
    EXPECT_EQ(Games::GameOver::BestScoreKey(other), "") << Games::ToString(other);
}

TEST_F(EndlessGameOverTest, RegistersAndStaysHiddenUntilShown) {
  EXPECT_EQ(StandInDialog::instance.get(), dialog);
  EXPECT_EQ(dialog->bestScore, "BestScoreCoffeeMakerMiniGame");
  EXPECT_FALSE(Displayed(dialog));
  EXPECT_FALSE(popup().isVisible);
  for (const char* name : {"HomeButton", "ReplayButton", "ReviveButton"})
    EXPECT_NE(Games::Lobby::FindButton(popup().node(), name), nullptr) << name;
  // The field and the search by name must lead to the same button, since later tests press it by
  // name.
  EXPECT_EQ(popup().reviveButton.get(), Games::Lobby::FindButton(popup().node(), "ReviveButton"));
}

// The best score is written only when this run beats it; both texts show after the write.
TEST_F(EndlessGameOverTest, TheBestScoreIsStoredOnlyWhenStrictlyGreater) {
  struct Case {
    int stored;  // -1: no key yet
    int score;
    bool written;
    int bestAfter;
  };
  // A missing key counts as a best of 0. With no key, a score of 0 does not beat it, so nothing is
  // written and the text shows 0, while 15 is stored. Against a stored 20, an equal 20 is not
  // written but 25 is.
  const Case cases[] = {
      {-1, 0, false, 0}, {-1, 15, true, 15}, {20, 15, false, 20}, {20, 20, false, 20}, {20, 25, true, 25}};
  const std::string key = "BestScoreCoffeeMakerMiniGame";
  for (const Case& c : cases) {
    // Each case starts from its own stored state, not from what the case before it wrote.
    engine::Preferences::DeleteKey(key);
    if (c.stored >= 0) engine::Preferences::SetInt(key, c.stored);
    StandInDialog::score = c.score;
    dialog->Show();
    EXPECT_EQ(engine::Preferences::HasKey(key), c.stored >= 0 || c.written) << c.stored << " " << c.score;
    // The default of -1 tells a missing key from a stored 0: the first case expects -1 here
    // although its text reads 0.
    EXPECT_EQ(engine::Preferences::GetInt(key, -1), c.stored >= 0 || c.written ? c.bestAfter : -1);
    EXPECT_EQ(Current(), std::to_string(c.score));
    EXPECT_EQ(Best(), std::to_string(c.bestAfter));
    dialog->Hide();
  }
  // Another mode's key is never touched.
  EXPECT_FALSE(engine::Preferences::HasKey("BestScoreFastFoodMiniGame"));
}

TEST_F(EndlessGameOverTest, GameOverShowsTheDialogTwoAndAHalfSecondsLater) {
  StandInDialog::score = 35;
  dialog->GameOver();
  // Stops just short of the delay; the next 0.1 s carries the clock to 2.55 s, so the show must
  // fall between the two.
  h.Seconds(2.45);
  EXPECT_FALSE(Displayed(dialog));
  h.Seconds(0.1);
  EXPECT_TRUE(Displayed(dialog));
  EXPECT_TRUE(popup().isVisible);
  EXPECT_EQ(Current(), "35");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreCoffeeMakerMiniGame"), 35);
}

TEST_F(EndlessGameOverTest, ShowAnimatedFillsTheTextsFirst) {
  StandInDialog::score = 7;
  dialog->ShowAnimated(Games::GameOver::AnimationDirection::left);
  // No frame has run since the call, so the texts are set as the slide starts and not when it
  // ends.
  EXPECT_EQ(Current(), "7");
  EXPECT_EQ(Best(), "7");
}

TEST_F(EndlessGameOverTest, WithoutTheLobbyTheButtonsDoNothing) {
  dialog->Show();
  h.Seconds(0.3);
  // Counted before the presses, so a scene loaded or unloaded by Home or Replay would show as a
  // difference.
  const int scenes = engine::SceneManager::sceneCount();
  engine::Node* revive = Games::Lobby::FindButton(popup().node(), "ReviveButton")->node();
  Games::Lobby::FindButton(popup().node(), "ReviveButton")->Press();
  Games::Lobby::FindButton(popup().node(), "HomeButton")->Press();
  Games::Lobby::FindButton(popup().node(), "ReplayButton")->Press();
  h.Seconds(3);
  EXPECT_EQ(engine::SceneManager::sceneCount(), scenes);
  EXPECT_TRUE(Displayed(dialog));
  // Pressing revive still records which object was pressed, but without a reward the mode is not
  // revived and the button stays active.
  EXPECT_EQ(dialog->currentObject.get(), revive);
  EXPECT_EQ(dialog->revives, 0);
  EXPECT_TRUE(revive->activeSelf());
}

// The reward comes on the ad service's thread; the dialog only notes it and applies it on its next
// frame, on the main thread: hidden, the mode revived once, the revive button's object put away.
TEST_F(EndlessGameOverTest, TheRewardRevivesOnTheNextFrameOnTheMainThread) {
  dialog->Show();
  h.Seconds(0.3);
  // The press must come before the reward: it sets currentObject, the object that the revive later
  // puts away.
  Games::Lobby::FindButton(popup().node(), "ReviveButton")->Press();
  engine::Node* revive = dialog->currentObject.get();
  ASSERT_NE(revive, nullptr);
  // Joining ends the other thread before the checks, so what it wrote can be read here without a
  // race.
  std::thread([] { Games::Lobby::AdManager::ReviveClick.Raise(); }).join();
  EXPECT_EQ(dialog->revives, 0) << "nothing happens on the ad thread";
  EXPECT_TRUE(dialog->isRevivedComplete);
  h.Frame();
  EXPECT_EQ(dialog->revives, 1);
  EXPECT_EQ(dialog->revivedOn, std::this_thread::get_id());
  EXPECT_FALSE(dialog->shownAtRevive) << "the dialog hides itself first";
  EXPECT_FALSE(Displayed(dialog));
  EXPECT_FALSE(revive->activeSelf());
  // The noted reward is used up by the first frame; further frames must not revive the mode again.
  h.Frames(3);
  EXPECT_EQ(dialog->revives, 1);
}

TEST_F(EndlessGameOverTest, ADisabledDialogIgnoresTheReward) {
  // The reward is raised while the dialog is disabled, and frames run only after it is enabled
  // again. A count of 0 then shows that the reward was dropped and not kept for later.
  dialog->SetEnabled(false);
  Games::Lobby::AdManager::ReviveClick.Raise();
  dialog->SetEnabled(true);
  h.Frames(2);
  EXPECT_EQ(dialog->revives, 0);
}

}  // namespace
