// The endless mode played: it starts on the blink without an intro, glasses count up and every
// second one makes bombs come sooner, each cut bomb takes a heart, the last one ends the game with
// the dialog and the best score, and a rewarded video's reward revives with five hearts.
#include <gtest/gtest.h>

#include "EndlessPlay.h"

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/store/Preferences.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/endless/FruitMiniGameManager.h"
#include "games/fruit_slice/endless/FruitSliceEndlessScene.h"
#include "games/fruit_slice/endless/SpriteSlicer2DDemoManager.h"
#include "shell/services/AdManager.h"
#include "shell/views/ViewBlink.h"
#include "support/Harness.h"
#include "support/Pictures.h"
#include "support/Touch.h"

namespace {

using namespace fruitslice_endless_test;

// The preferences key of the mode's best score.
constexpr const char* kBestKey = "BestScoreFruitSliceMiniGame";

struct Endless : ::testing::Test {
  Harness h;
  unsigned long long nextFruit = 5000;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(4);
    RegisterScene();
    ASSERT_NE(h.LoadScene(SceneName()), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  // The blink reaches black: the canvas shows and play starts behind the tutorial popup.
  void Reveal() {
    Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
    Wait(h, 0.9);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    TapOn(h, "TutorialOkButton");
    h.Frames(2);
  }
  // No more fruit in the air: the counts below are the test's own.
  void QuietSky() {
    Slicer()->fruitSpawner->SetEnabled(false);
    for (const auto& c : Slicer()->effectsParent->children()) engine::Destroy(c.get());
    h.Frame();
  }
  void Glass() {
    for (int i = 0; i < 20; ++i) Slicer()->JuiceCaneUpdate(nextFruit);
    ++nextFruit;
    Wait(h, 1.2);
  }
};

TEST_F(Endless, WaitsForTheBlinkThenStartsWithoutAnIntro) {
  Wait(h, 3);
  EXPECT_EQ(Live("FruitSpawner"), nullptr);
  EXPECT_EQ(Live("TutorialPopUp"), nullptr);
  Reveal();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 5);
  EXPECT_NE(Live("Hearts"), nullptr);
  EXPECT_EQ(Live("Timer"), nullptr);  // the life taker shows no clock
  Wait(h, 1.5);
  EXPECT_NE(Live("FruitSpawner"), nullptr);
  EXPECT_TRUE(Slicer()->enabled());
}

TEST_F(Endless, ALaterBlinkDoesNotStartPlayAgain) {
  Reveal();
  Wait(h, 2);
  // The blink of the way home reaches black while the game is still there.
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Live("TutorialPopUp"), nullptr);
  EXPECT_TRUE(Slicer()->enabled());
}

TEST_F(Endless, GlassesCountUpAndEverySecondOneBringsBombsSooner) {
  Reveal();
  const float delay = Slicer()->fruitSpawner->bombSpawnDelay;
  Glass();
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 1);
  EXPECT_FLOAT_EQ(Slicer()->fruitSpawner->bombSpawnDelay, delay);
  Glass();
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 2);
  EXPECT_FLOAT_EQ(Slicer()->fruitSpawner->bombSpawnDelay, delay - 0.1f);
  Glass();
  Glass();
  EXPECT_EQ(Slicer()->scoreText->text, "4");
  EXPECT_FLOAT_EQ(Slicer()->fruitSpawner->bombSpawnDelay, delay - 0.2f);
  EXPECT_EQ(Slicer()->juiceAnim->GetCurrentStateInfo().name, "Endless");
}

TEST_F(Endless, EachBombTakesAHeartAndTheLastEndsTheGameWithTheBestScore) {
  engine::Preferences::SetInt(kBestKey, 2);
  Reveal();
  QuietSky();
  Glass();
  Glass();
  Glass();
  for (int i = 0; i < 4; ++i) {
    CutABomb(h, -3.0f + 2 * i);
    EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 4 - i);
    EXPECT_FLOAT_EQ(Slicer()->totalLife[static_cast<size_t>(4 - i)]->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Slicer()->totalLife[0]->color.a, 1.0f);
  }
  EXPECT_NE(Live("FruitSpawner"), nullptr);
  CutABomb(h, 3);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 0);
  EXPECT_EQ(Live("FruitSpawner"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("I am here ...!!!!"));
  // A bomb after the end changes nothing.
  CutABomb(h, -1);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 0);
  EXPECT_EQ(engine::Log::Count("I am here ...!!!!"), 1);
  // A glass completed before the dialog counts in it.
  Glass();
  Wait(h, 1.5);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->currentText->text, "4");
  EXPECT_EQ(Dialog()->bestText->text, "4");
  EXPECT_EQ(engine::Preferences::GetInt(kBestKey), 4);
}

TEST_F(Endless, ALowerScoreKeepsTheStoredBest) {
  engine::Preferences::SetInt(kBestKey, 9);
  Reveal();
  QuietSky();
  Glass();
  for (int i = 0; i < 5; ++i) CutABomb(h, -4.0f + 2 * i);
  Wait(h, 2.7);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->currentText->text, "1");
  EXPECT_EQ(Dialog()->bestText->text, "9");
  EXPECT_EQ(engine::Preferences::GetInt(kBestKey), 9);
}

TEST_F(Endless, TheRewardRevivesWithFiveHeartsAndTheScoreKept) {
  Reveal();
  QuietSky();
  Glass();
  Glass();
  const float delay = Slicer()->fruitSpawner->bombSpawnDelay;
  for (int i = 0; i < 5; ++i) CutABomb(h, -4.0f + 2 * i);
  Wait(h, 2.7);
  ASSERT_TRUE(DialogShown());
  Node* revive = Dialog()->node()->FindDeep("ReviveButton");
  Dialog()->Revive(revive);
  // The ad service grants the reward on its own thread; the dialog applies it on its next frame.
  std::thread ad([] { Games::Lobby::AdManager::ReviveClick.Raise(); });
  ad.join();
  EXPECT_TRUE(DialogShown());
  h.Frame();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 5);
  for (const auto& heart : Slicer()->totalLife) EXPECT_FLOAT_EQ(heart->color.a, 1.0f);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 2);
  EXPECT_FLOAT_EQ(Slicer()->fruitSpawner->bombSpawnDelay, delay);
  EXPECT_FALSE(revive->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Slicer()->enabled());
  Wait(h, 1.5);
  EXPECT_NE(Live("FruitSpawner"), nullptr);
  // Play goes on: a bomb takes a heart again.
  CutABomb(h);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 4);
}

// Pictures at 1280 x 720 in the build's pictures folder: play with two hearts lost and the glass
// filling, then the game-over dialog.
TEST(EndlessScreens, HeartsGlassAndTheDialog) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(6);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  RegisterScene();
  ASSERT_NE(h.LoadScene(SceneName()), nullptr);
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 0.9);
  TapOn(h, "TutorialOkButton");
  Wait(h, 2);
  CutABomb(h, -5);
  CutABomb(h, 5);
  for (int i = 0; i < 20; ++i) Slicer()->JuiceCaneUpdate(77);
  Wait(h, 0.5);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 3);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 1);
  EXPECT_TRUE(testing_support::Screenshot("fruitslice_endless_00_play.png"));
  for (int i = 0; i < 3; ++i) CutABomb(h, -2.0f + 2 * i);
  Wait(h, 2.8);
  EXPECT_TRUE(DialogShown());
  EXPECT_TRUE(testing_support::Screenshot("fruitslice_endless_01_game_over.png"));
  engine::Log::SetEcho(true);
}

}  // namespace
