// The counter inside the real lobby: its tile in the endless-games menu starts it behind the
// loading view and the blink, the tutorial customer is served, a correct serve scores, wrong serves
// cost the three lives, the dialog keeps the best score, the rewarded video revives the counter,
// and Home leads back to the map.
#include <gtest/gtest.h>

#include "CounterPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Preferences.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/services/AdManager.h"
#include "shell/services/AdNetwork.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"

namespace counter_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;
using Games::Lobby::ViewMiniGames;
using testing_support::Shown;

struct CounterLobbyRoad : ::testing::Test {
  Harness h;
  std::shared_ptr<Games::Lobby::LocalAdNetwork> network;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(9);
    RegisterScene();
    network = testing_support::InstallQuickRewardedVideo();
    // The chain played up to the fast-food level, which was finished once.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker,
                                   GameName::FastFoodMakerFun, GameName::JuiceMaker}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheTile() {
    ASSERT_NE(testing_support::TapEndlessTile(h, GameName::FastFoodMakerFun), nullptr);
    ASSERT_NE(Counter(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), Counter());
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    // The blink reaches black 1.2 s after the load: the canvas fades in, play starts 0.5 s later.
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
    Wait(h, 0.2);
  }
};

TEST_F(CounterLobbyRoad, FromTheTileToGameOverBestScoreReviveAndHome) {
  using testing_support::ExpectGoodLayout;
  StartFromTheTile();
  ASSERT_TRUE(Main()->isTutorial);
  ASSERT_NE(LeftCustomerAnim::Instance.get(), nullptr);
  ExpectGoodLayout("fast-food counter from its tile, the tutorial customer coming");
  PlayTutorial(h);
  ASSERT_FALSE(Main()->isTutorial);
  WaitUntilServable(h);
  ExpectGoodLayout("fast-food counter from its tile, after the tutorial");
  PlayOrder(h, OrderOf(true));
  ExpectGoodLayout("fast-food counter from its tile, a dish ready");
  Serve(h, TargetOf(true));
  ASSERT_EQ(Main()->score, 5);
  WaitForNextDish(h);

  // The next left order, dropped on the right customer again and again: a life each time.
  Wait(h, 3.0);
  ASSERT_TRUE(Main()->_isFirstCustomer);
  ASSERT_TRUE(Main()->_IsSecondCustomer);
  PlayOrder(h, OrderOf(true));
  ASSERT_EQ(Dish()->dishResult, DishResult::LeftCustomer);
  for (int lost = 1; lost <= 3; ++lost) {
    Serve(h, TargetOf(false));
    EXPECT_EQ(Main()->lives, lost == 3 ? -1 : 3 - lost);
    if (lost < 3) Wait(h, 2.0 + 0.6);
    if (lost == 1) ExpectGoodLayout("fast-food counter from its tile, the dish back after a wrong serve");
  }
  Wait(h, 0.5 + 2.5 + 0.6);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  ExpectGoodLayout("fast-food counter from its tile, the game-over dialog");
  EXPECT_EQ(Dialog()->currentText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreFastFoodMiniGame", 0), 5);

  // The revive button shows the rewarded video; when it has played, its reward revives the game.
  TapAt(h, "ReviveButton");
  EXPECT_EQ(Main()->lives, -1);
  h.Seconds(1.2);
  ASSERT_TRUE(network->WaitIdle());
  h.Frames(2);
  ASSERT_TRUE(network->WaitIdle());
  Wait(h, 0.6);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->score, 5);
  EXPECT_FALSE(Main()->isTutorial);
  Wait(h, 1.3 + 1.5);
  PlayOrder(h, OrderOf(true));
  Serve(h, TargetOf(true));
  EXPECT_EQ(Main()->score, 10);

  // Home from the counter: the map, the counter unloaded.
  Main()->HomeButton();
  h.Seconds(3.0);
  EXPECT_EQ(Counter(), nullptr);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace counter_test
