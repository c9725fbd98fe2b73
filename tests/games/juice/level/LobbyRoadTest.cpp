// The level inside the real lobby: the island on the map starts it behind the loading view and the
// blink, the intro starts play, the three customers are served, the unlocks reach the stored list
// and the map, and the popup's Home and Next buttons lead back to the map or on to the next game.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Map.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewLoading.h"

namespace juice_test {
namespace {

using Games::GameName;
using testing_support::StoredUnlocked;
using Games::Lobby::ViewMap;
using testing_support::Shown;

using testing_support::SceneOf;

struct JuiceLobbyRoad : ::testing::Test {
  Harness h;
  int cottonCandyLoads = 0;

  void SetUp() override {
    engine::Log::SetEcho(false);
    RegisterScene();
    // The game after this one in the unlock list, as a bare scene that counts its loads.
    engine::SceneManager::Register(Games::ToString(GameName::CottonCandy), [this](engine::Scene&) {
      ++cottonCandyLoads;
      engine::Node::Create("CottonCandyStandIn");
    });
    // The chain played up to this level.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker,
                                   GameName::JuiceMaker}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheIsland() {
    ASSERT_NE(testing_support::TapIsland(h, GameName::JuiceMaker), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::JuiceMaker));
    // Hidden until the blink is black; then it fades in.
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
    EXPECT_FALSE(Shown(Games::Lobby::ViewLoading::instance.get()));
    h.Seconds(1.0);
  }

  void PlayToThePopup() {
    Press(h, "DoneButton");
    Wait(h, 0.5 + 2 + 0.6 + 0.7);
    const int customers = Main()->totalCustomer;
    for (int customer = 1; customer <= customers; ++customer) {
      MakeJuice(h);
      Serve(h);
      if (customer < customers) WaitForNextCustomer(h);
    }
    Wait(h, 2.6 + 2 + 2.6 + 0.3);
    ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
    ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
    ExpectGoodLayout("the level-complete popup in the lobby");
  }
};

TEST_F(JuiceLobbyRoad, IslandPlayThenHomeShowsTheMapAndAnnouncesTheEndlessMode) {
  ASSERT_FALSE(StoredUnlocked(GameName::JuiceMakerFun));
  StartFromTheIsland();
  PlayToThePopup();
  EXPECT_TRUE(StoredUnlocked(GameName::JuiceMakerFun));
  EXPECT_TRUE(StoredUnlocked(GameName::CottonCandy));
  EXPECT_TRUE(map().isMiniGameUnlocked);

  Press(h, "HomeButton");
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Games::Lobby::kLobbySceneName);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::JuiceMaker), nullptr);
  ASSERT_NE(Games::Lobby::NotificationManager::instance.get(), nullptr);
  EXPECT_TRUE(map().notificationManager->isVisible);
}

TEST_F(JuiceLobbyRoad, NextLeavesTheFinishedLevelForCottonCandy) {
  StartFromTheIsland();
  // One customer is enough to reach the popup here.
  Main()->totalCustomer = 1;
  PlayToThePopup();
  Press(h, "NextButton");
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::CottonCandy);
  h.Seconds(2.5);
  EXPECT_EQ(cottonCandyLoads, 1);
  EXPECT_NE(SceneOf(GameName::CottonCandy), nullptr);
  EXPECT_EQ(SceneOf(GameName::JuiceMaker), nullptr);
}

}  // namespace
}  // namespace juice_test
