// The level inside the real lobby: the island on the map starts it behind the loading view and the
// blink, the intro and the tutorial popup start play, 100 catches (with wrong glasses, a pause and
// the resume on the way) complete it, the unlocks reach the lobby's store and map at the 100th
// catch, and Home leads back to the map, also from the pause popup during the end wait.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Map.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Group.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace candy_test {
namespace {

using Games::GameName;
using testing_support::StoredUnlocked;
using Games::Lobby::ViewMap;
using testing_support::Shown;

using testing_support::SceneOf;

struct CandyLobbyRoad : ::testing::Test {
  Harness h;

  void SetUp() override {
    engine::Log::SetEcho(false);
    Games::CandyCollect::RegisterScene();
    // The chain played up to this level.
    LoadLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect});
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }
  Games::Lobby::GameHandler& store() { return *Games::Lobby::GameHandler::instance; }

  void StartFromTheIsland() {
    ASSERT_NE(testing_support::TapIsland(h, GameName::CandyCollect), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::CandyCollect));
    // Hidden until the blink is black; then it fades in.
    EXPECT_FLOAT_EQ(Level()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Level()->canvas->alpha, 1);
    h.Seconds(1.0);
  }

  void PauseAndTap(const std::string& button) {
    TapLevel(h, "PauseButton");
    Wait(h, 0.5);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    testing_support::ExpectGoodLayout("CandyCollect with the pause popup");
    TapLevel(h, button);
  }
};

TEST_F(CandyLobbyRoad, HundredCatchesFromTheIslandUnlockTheNextGamesAndHomeShowsTheMap) {
  ASSERT_FALSE(store().IsGameUnlocked(GameName::candyCollectFun));
  StartFromTheIsland();
  Wait(h, 2.7);
  testing_support::ExpectGoodLayout("CandyCollect after the intro");
  TapLevel(h, "DoneButton");
  Wait(h, 0.8);
  testing_support::ExpectGoodLayout("CandyCollect with the tutorial popup");
  CloseTutorial(h);
  EXPECT_EQ(Board()->_scoreText->text, "100");

  CatchUntil(h, 30);
  testing_support::ExpectGoodLayout("CandyCollect in play");
  // Wrong glasses cost nothing but the candy.
  DropIntoNextGlass(h, 2, true);
  DropIntoNextGlass(h, 1, true);
  EXPECT_EQ(CandyCollectManager::_score, 30);
  EXPECT_EQ(Board()->_scoreText->text, "70");
  EXPECT_TRUE(engine::Log::Contains("Wrong Glass !!!"));

  // A pause freezes the conveyor; Play resumes it.
  PauseAndTap("ResumeButton");
  const float x = Level()->scrollOneObj->position().x;
  Wait(h, 0.5);
  EXPECT_GT(Level()->scrollOneObj->position().x, x);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  CatchUntil(h, 100);
  ASSERT_EQ(CandyCollectManager::_score, 100);
  EXPECT_EQ(Board()->_scoreText->text, "0");
  // Every unlock at the 100th catch, stored at once.
  EXPECT_TRUE(StoredUnlocked(GameName::ToyShop));
  EXPECT_TRUE(StoredUnlocked(GameName::PopcornMaker));
  EXPECT_TRUE(StoredUnlocked(GameName::candyCollectFun));
  EXPECT_TRUE(map().isMiniGameUnlocked);
  EXPECT_FALSE(Level()->candyBtnObj->activeSelf());

  h.Seconds(2.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  testing_support::ExpectGoodLayout("CandyCollect with the level-complete popup");
  TapLevel(h, "HomeButton");
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::CandyCollect), nullptr);
  EXPECT_TRUE(map().notificationManager->isVisible);
}

TEST_F(CandyLobbyRoad, HomeFromThePausePopupDuringTheEndWaitKeepsEveryUnlockAndRunsTime) {
  StartFromTheIsland();
  StartPlay(h);
  SkipTo(2);
  CatchUntil(h, 100);
  ASSERT_EQ(CandyCollectManager::_score, 100);
  PauseAndTap("PauseHomeButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  h.Seconds(2.5);
  EXPECT_EQ(SceneOf(GameName::CandyCollect), nullptr);
  EXPECT_TRUE(Shown(&map()));
  EXPECT_TRUE(StoredUnlocked(GameName::PopcornMaker));
  EXPECT_TRUE(StoredUnlocked(GameName::candyCollectFun));
}

}  // namespace
}  // namespace candy_test
