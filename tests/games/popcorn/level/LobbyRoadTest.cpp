// The level inside the real lobby, from the unlock list a finished candy collect leaves: the island
// on the map starts it behind the loading view and the blink, the intro starts play, the three
// customers are served, the unlocks are stored at once, and the popup's Home, Next and Replay
// buttons lead back to the map, on to the coffee game, or to the level again (which then unlocks
// nothing more).
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Group.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"
#include "support/Map.h"

namespace popcorn_test {
namespace {

using Games::GameName;
using testing_support::StoredUnlocked;
using Games::Lobby::ViewMap;
using testing_support::Shown;

using testing_support::SceneOf;

struct PopcornLobbyRoad : ::testing::Test {
  Harness h;
  int coffeeLoads = 0;

  void SetUp() override {
    engine::Log::SetEcho(false);
    RegisterScene();
    // The game after this one in the unlock list, as a bare scene that counts its loads.
    engine::SceneManager::Register(Games::ToString(GameName::CoffeeMaker), [this](engine::Scene&) {
      ++coffeeLoads;
      engine::Node::Create("CoffeeStandIn");
    });
    // What finishing candy collect leaves unlocked.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::ToyCollectFun, GameName::fruitSliceeFun,
                                   GameName::candyCollectFun}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheIsland() {
    ASSERT_NE(testing_support::TapIsland(h, GameName::PopcornMaker), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::PopcornMaker));
    // Hidden until the blink is black; then it fades in.
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
    h.Seconds(1.0);
  }

  void PlayToThePopup() {
    testing_support::ExpectGoodLayout("popcorn level from the map, the intro");
    Press(h, "DoneButton");
    Wait(h, 0.5 + 1.2 + 0.2);
    testing_support::ExpectGoodLayout("popcorn level from the map, after the intro");
    for (int i = 0; i < 3; ++i) {
      PlayOrder(h);
      testing_support::ExpectGoodLayout("popcorn level from the map, order " + std::to_string(i + 1) + " served");
      if (i < 2) WaitForNextCustomer(h);
    }
    Wait(h, 1 + 0.5 + 0.5 + 2.5 + 0.6);
    ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
    ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
    testing_support::ExpectGoodLayout("popcorn level from the map, the end popup");
  }
};

TEST_F(PopcornLobbyRoad, IslandPlayUnlocksCoffeeAndTheEndlessModeThenHomeShowsTheMapWithTheNotice) {
  ASSERT_FALSE(StoredUnlocked(GameName::popcornMakerFun));
  StartFromTheIsland();
  PlayToThePopup();
  EXPECT_TRUE(StoredUnlocked(GameName::CoffeeMaker));
  EXPECT_TRUE(StoredUnlocked(GameName::popcornMakerFun));
  EXPECT_TRUE(map().isMiniGameUnlocked);

  Press(h, "HomeButton");
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::PopcornMaker), nullptr);
  ASSERT_NE(Games::Lobby::NotificationManager::instance.get(), nullptr);
  EXPECT_TRUE(map().notificationManager->isVisible);
}

TEST_F(PopcornLobbyRoad, NextLeavesTheFinishedLevelForTheCoffeeGame) {
  StartFromTheIsland();
  PlayToThePopup();
  Press(h, "NextButton");
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::CoffeeMaker);
  h.Seconds(2.5);
  EXPECT_EQ(coffeeLoads, 1);
  EXPECT_EQ(SceneOf(GameName::PopcornMaker), nullptr);
}

// A replay of the finished level plays from its first customer again and, finished once more,
// unlocks nothing and leaves the map's notice flag as it was.
TEST_F(PopcornLobbyRoad, ReplayStartsOverAndASecondFinishUnlocksNothing) {
  StartFromTheIsland();
  PlayToThePopup();
  Press(h, "ReplayButton");
  h.Seconds(3.5);
  ASSERT_NE(SceneOf(GameName::PopcornMaker), nullptr);
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->currentPhase, 0);
  map().isMiniGameUnlocked = false;
  engine::Log::Clear();
  h.Seconds(1.0);
  PlayToThePopup();
  EXPECT_FALSE(engine::Log::Contains("un lock"));
  EXPECT_FALSE(map().isMiniGameUnlocked);
  EXPECT_TRUE(StoredUnlocked(GameName::popcornMakerFun));
}

}  // namespace
}  // namespace popcorn_test
