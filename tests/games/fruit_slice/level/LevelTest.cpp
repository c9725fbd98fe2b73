// The level played through: the tutorial holds the game, swipes cut fruits whose pieces fill the
// jug and the glasses, five glasses win with the unlocks, a cut bomb or the clock ends it with its
// popup, and the pause menu holds and resumes play.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace fruitslice_test {
namespace {

using Games::GameName;

// Runs the level on simulated time and checks its singletons, static flags and live nodes after
// each step. Each test gets a new fixture with its own harness, seeded random numbers, an unlock
// store and a freshly loaded level. Taps and swipes go in through the harness, and waits then step
// the game just past a delay before the result is read. A changed delay in the level therefore
// means changed waits here.
struct Level : ::testing::Test {
  Harness h;
  Games::Lobby::GameHandler* store = nullptr;
  void SetUp() override {
    engine::Log::SetEcho(false);
    // Seeded before the level loads, so that random draws made from loading onwards repeat from
    // run to run.
    engine::Random::Seed(7);
    store = MakeUnlockStore();
    LoadLevel(h);
  }
  // Input and log echo are global, so a touch left by one test or the muted log would otherwise
  // carry over to the next.
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
};

TEST_F(Level, TheTutorialHoldsTheGameUntilItsButton) {
  Wait(h, 2.7);
  TapOn(h, "DoneButton");
  Wait(h, 1.0);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(MenuManager::gamePaused);
  EXPECT_NE(Live("TutorialPopUp"), nullptr);
  EXPECT_FALSE(Slicer()->enabled());
  // The harness keeps stepping frames while the time scale is 0, so these 3 s show that nothing is
  // thrown during the hold.
  Wait(h, 3);
  EXPECT_TRUE(Thrown("Fruits").empty());
  TapOn(h, "TutorialOkButton");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(MenuManager::gamePaused);
  EXPECT_TRUE(Slicer()->enabled());
  Wait(h, 1.5);
  EXPECT_FALSE(Thrown("Fruits").empty());
  EXPECT_EQ(Live("TutorialPopUp"), nullptr);  // switched off after its close
  EXPECT_NE(Live("Timer"), nullptr);
}

TEST_F(Level, SwipedFruitsFillFiveGlassesAndWinWithTheUnlocks) {
  StartPlay(h);
  ASSERT_TRUE(CutAFruit(h));
  // The pieces fly into the jug after half a second and raise it.
  Wait(h, 1.2);
  // The sum accepts either sign of progress: juice still in the jug, or a glass already counted.
  EXPECT_GT(Slicer()->juiceImage->fillAmount + SpriteSlicer2DDemoManager::animCounter, 0.0f);
  // This also returns when its 50 s of play run out, so the count has to be asserted before
  // anything that depends on the win.
  FillTheGlasses(h);
  ASSERT_EQ(SpriteSlicer2DDemoManager::animCounter, 5);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 0);
  EXPECT_EQ(Slicer()->scoreText->text, "0");
  EXPECT_EQ(Slicer()->juiceAnim->GetCurrentStateInfo().name, "Glass_5");
  EXPECT_FALSE(Slicer()->fruitSpawner->enabled());
  // 3 s after the fifth glass the level is won; the popup comes 2.5 s after the particles.
  Wait(h, 3.2);
  EXPECT_TRUE(Manager()->isGameOver);
  EXPECT_TRUE(StopwatchScript::stopTimer);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::CandyCollect));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::fruitSliceeFun));
  EXPECT_FALSE(Live("FruitSpawner"));
  Wait(h, 2.7);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
}

TEST_F(Level, CuttingABombEndsTheLevelWithTheBlastAndFreezesTheClock) {
  StartPlay(h);
  Node* bomb = nullptr;
  // Looks for up to 1800 frames and takes a bomb only once it has risen above y = -3.
  for (int i = 0; i < 60 * 30 && !bomb; ++i) {
    h.Frame();
    for (Node* b : Thrown("Bomb"))
      if (b->position().y > -3) bomb = b;
  }
  ASSERT_NE(bomb, nullptr);
  // A vertical swipe: for a bomb at screen (600, 300) the finger goes from (600, 260) to (600,
  // 340).
  SwipeThrough(h, bomb, {0, 40});
  EXPECT_NE(Live("Explosion(Clone)"), nullptr);
  EXPECT_TRUE(StopwatchScript::stopTimer);
  EXPECT_FALSE(Slicer()->enabled());
  EXPECT_TRUE(Shown(FruitPopUpDialog::instance.get()));
  EXPECT_EQ(Live("FruitSpawner"), nullptr);
  // Despite its name, startingTime is the time left and falls during play, so an unchanged value
  // means a stopped clock.
  const float left = StopwatchScript::instance->startingTime;
  Wait(h, 3);
  EXPECT_FLOAT_EQ(StopwatchScript::instance->startingTime, left);
  EXPECT_FALSE(store->IsGameUnlocked(GameName::fruitSliceeFun));
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
}

TEST_F(Level, TheClockRunningOutShowsTheTimeUpPopup) {
  StartPlay(h);
  ASSERT_TRUE(CutAFruit(h));
  // With 50 s left this steps 48 s, leaving about 2; the later 2.2 s then pass zero by about 0.2
  // s.
  h.Seconds(StopwatchScript::instance->startingTime - 2);
  EXPECT_FALSE(Shown(FruitSliceTimeUpDialog::instance.get()));
  EXPECT_FALSE(Slicer()->levelOver);
  h.Seconds(2.2);
  EXPECT_TRUE(Shown(FruitSliceTimeUpDialog::instance.get()));
  EXPECT_TRUE(FruitSliceTimeUpDialog::instance->gameOverPopup->isVisible);
  EXPECT_FALSE(Slicer()->enabled());
  EXPECT_FALSE(store->IsGameUnlocked(GameName::fruitSliceeFun));
  EXPECT_EQ(engine::Log::Count("<color=red>Final Score 5<>"), 1);
}

TEST_F(Level, PauseHoldsEverythingAndResumeGoesOn) {
  StartPlay(h);
  Wait(h, 1.5);
  std::vector<Node*> flying = Thrown("Fruits");
  ASSERT_FALSE(flying.empty());
  TapOn(h, "PauseButton");
  // Read after the tap, because the fruit may still move in the frames before the pause takes
  // hold.
  const engine::Vec3 was = flying[0]->position();
  const float left = StopwatchScript::instance->startingTime;
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(MenuManager::gamePaused);
  EXPECT_FALSE(Slicer()->enabled());
  Wait(h, 2);
  EXPECT_EQ(flying[0]->position().y, was.y);
  EXPECT_FLOAT_EQ(StopwatchScript::instance->startingTime, left);
  EXPECT_NE(Live("PausePopUp"), nullptr);
  TapOn(h, "ResumeButton");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Slicer()->enabled());
  Wait(h, 1.5);
  EXPECT_EQ(Live("PausePopUp"), nullptr);
  // 1.5 s of play against a required drop of 1 s: from 40 left, about 38.5 must be below 39.
  EXPECT_LT(StopwatchScript::instance->startingTime, left - 1);
}

TEST_F(Level, TheBackKeyResumesAFrozenGame) {
  Wait(h, 2.7);
  TapOn(h, "DoneButton");
  Wait(h, 1.0);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // The key press is only fed in here; the next frame lets the game act on it.
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // the tutorial closes and play starts
  EXPECT_TRUE(Slicer()->enabled());
  // Gives the tutorial popup time to close before the pause button is tapped.
  Wait(h, 1.5);
  TapOn(h, "PauseButton");
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(MenuManager::gamePaused);
  Wait(h, 1.5);
  EXPECT_EQ(Live("PausePopUp"), nullptr);
  // Playing, the back key is the lobby's: the game goes on.
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace fruitslice_test
