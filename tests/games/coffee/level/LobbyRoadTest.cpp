// The level inside the real lobby: the island on the map starts it behind the loading view and the
// blink, the intro starts play, the customers are served, the unlocks reach the stored list and the
// map, and the popup's Home, Replay and Next buttons lead back to the map, into the level again or
// on to the next game.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/LayoutMoment.h"
#include "support/Map.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"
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
#include "shell/views/ViewLoading.h"

namespace coffee_test {
namespace {

using Games::GameName;
using testing_support::StoredUnlocked;
using Games::Lobby::ViewMap;
using testing_support::Shown;

using testing_support::SceneOf;

struct LobbyRoad : ::testing::Test {
  Harness h;
  int nextLoads = 0;

  void SetUp() override {
    engine::Log::SetEcho(false);
    RegisterScene();
    // The game after this one in the unlock chain, as a bare scene that counts its loads.
    engine::SceneManager::Register(Games::ToString(GameName::FastFoodMaker), [this](engine::Scene&) {
      ++nextLoads;
      engine::Node::Create("FastFoodStandIn");
    });
    // The chain played up to this level.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::CoffeeMaker}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }

  // Taps the coffee island and runs until the level's intro can be closed.
  void StartFromTheIsland() {
    ASSERT_NE(testing_support::TapIsland(h, GameName::CoffeeMaker), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::CoffeeMaker));
    // Hidden until the blink is black; then it fades in.
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
    EXPECT_FALSE(Shown(Games::Lobby::ViewLoading::instance.get()));
    h.Seconds(1.0);
  }

  // `customers`: a shorter level than the scene's (0: the scene's own count). `at`: at each moment
  // of the first customer's play.
  void PlayToThePopup(int customers = 0, const Moment& at = {}) {
    if (customers > 0) Main()->totalCustomer = customers;
    Press(h, "DoneButton");
    for (int i = 0; i < Main()->totalCustomer; ++i) ServeOneCustomer(h, i == 0 ? at : Moment{});
    ASSERT_TRUE(WaitFor(h, [] { return GameOverCleanUp::instance && GameOverCleanUp::instance->gameOverPopup->isVisible; },
                        1 + 0.9 + 2 + 2.5 + 1));
    // The popup's buttons come in after it.
    Wait(h, 0.8);
  }
};

TEST_F(LobbyRoad, IslandPlayThenHomeShowsTheMapAndAnnouncesTheEndlessMode) {
  ASSERT_FALSE(StoredUnlocked(GameName::CoffeeMakerFun));
  StartFromTheIsland();
  using testing_support::ExpectGoodLayout;
  ExpectGoodLayout("CoffeeMaker, the intro");
  PlayToThePopup(0, [](const std::string& moment) { ExpectGoodLayout("CoffeeMaker, " + moment); });
  ExpectGoodLayout("CoffeeMaker, the level-complete popup");
  EXPECT_TRUE(StoredUnlocked(GameName::FastFoodMaker));
  EXPECT_TRUE(StoredUnlocked(GameName::CoffeeMakerFun));
  EXPECT_TRUE(map().isMiniGameUnlocked);

  Press(h, "HomeButton");
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Games::Lobby::kLobbySceneName);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::CoffeeMaker), nullptr);
  ASSERT_NE(Games::Lobby::NotificationManager::instance.get(), nullptr);
  EXPECT_TRUE(map().notificationManager->isVisible);
}

TEST_F(LobbyRoad, NextLeavesTheFinishedLevelForTheFollowingGame) {
  StartFromTheIsland();
  PlayToThePopup(1);
  Press(h, "NextButton");
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::FastFoodMaker);
  h.Seconds(2.5);
  EXPECT_EQ(nextLoads, 1);
  EXPECT_NE(SceneOf(GameName::FastFoodMaker), nullptr);
  EXPECT_EQ(SceneOf(GameName::CoffeeMaker), nullptr);
}

// The replay is a fresh level: every cup kind can be ordered again and the customers count anew.
TEST_F(LobbyRoad, ReplayStartsTheLevelAfresh) {
  StartFromTheIsland();
  PlayToThePopup(1);
  const size_t kindsLeft = Main()->popupCup.size();
  Press(h, "ReplayButton");
  h.Seconds(4.5);
  ASSERT_NE(SceneOf(GameName::CoffeeMaker), nullptr);
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->customerCount, 0);
  EXPECT_FALSE(Main()->_IsGameOver);
  EXPECT_GT(Main()->popupCup.size(), kindsLeft);
  FinishIntro(h);
  ASSERT_TRUE(WaitForOrder(h));
}

}  // namespace
}  // namespace coffee_test
