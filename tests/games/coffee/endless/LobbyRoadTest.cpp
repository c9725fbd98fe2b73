// The counter inside the real lobby: its tile in the endless-games menu starts it behind the loading
// view and the blink, the tutorial customer comes without an intro, a serve scores, the last life
// ends play, the dialog keeps the best score, the rewarded video revives, and Home from the pause
// popup leads back to the map without play starting again on the way.
#include <gtest/gtest.h>

#include "support/LobbyRoad.h"

#include "CounterPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Preferences.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/services/AdManager.h"
#include "shell/services/AdNetwork.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"

namespace coffee_counter_test {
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
    RegisterScene();
    network = testing_support::InstallQuickRewardedVideo();
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::CoffeeMakerFun,
                                   GameName::FastFoodMaker}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheTile() {
    ASSERT_NE(testing_support::TapEndlessTile(h, GameName::CoffeeMakerFun), nullptr);
    ASSERT_NE(Counter(), nullptr);
    ASSERT_NE(Main(), nullptr) << "the counter's own scene, not the coming-soon card";
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
  }
};

TEST_F(CounterLobbyRoad, FromTheTileToGameOverBestScoreReviveAndHome) {
  engine::Random::Seed(8);
  StartFromTheTile();
  // No intro: the tutorial customer comes 0.5 s after the reveal.
  ASSERT_TRUE(WaitFor(h, [] { return TutorialCharacterAnim::Instance.get() != nullptr; }, 2));
  // Patient enough for one serve on the left; then everyone is in a hurry.
  Main()->leftCustomerObj->Get<LeftCustomer>()->delayCustomerLives = 2.6f;
  Main()->rightCustomerObj->Get<RightCustomer>()->delayCustomerLives = 0.3f;
  using testing_support::ExpectGoodLayout;
  PlayTutorial(h, [](const std::string& moment) { ExpectGoodLayout("CoffeeMakerFun, the tutorial: " + moment); });
  ServeCorrectly(h, true, [](const std::string& moment) { ExpectGoodLayout("CoffeeMakerFun, " + moment); });
  ASSERT_EQ(Main()->score, 5);
  Main()->leftCustomerObj->Get<LeftCustomer>()->delayCustomerLives = 0.3f;

  ASSERT_TRUE(WaitFor(h, [] { return Main()->lives < 0; }, 40));
  auto* dialog = GameOverMiniGameCoffee::instance.get();
  ASSERT_TRUE(WaitFor(h, [dialog] { return dialog->gameOverPopup->isVisible; }, 4));
  Wait(h, 0.8);
  ExpectGoodLayout("CoffeeMakerFun, the game-over dialog");
  EXPECT_EQ(dialog->currentText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreCoffeeMakerMiniGame", 0), 5);

  // The revive button shows the rewarded video; its reward revives the counter.
  Main()->leftCustomerObj->Get<LeftCustomer>()->delayCustomerLives = 60;
  Main()->rightCustomerObj->Get<RightCustomer>()->delayCustomerLives = 60;
  Press(h, "ReviveButton");
  h.Seconds(1.2);
  ASSERT_TRUE(network->WaitIdle());
  h.Frames(2);
  ASSERT_TRUE(network->WaitIdle());
  Wait(h, 0.6);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->score, 5);
  ASSERT_TRUE(WaitServable(h, true));

  // A pause, then Home from the pause popup: the map, with play time running again, and no new
  // tutorial on the way out.
  Press(h, "PauseButton");
  Wait(h, 0.3);
  ExpectGoodLayout("CoffeeMakerFun, the pause popup");
  Press(h, "PauseHomeButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  for (int i = 0; i < 90 && Counter(); ++i) {
    h.Frame();
    if (Counter()) {
      EXPECT_EQ(TutorialCharacterAnim::Instance.get(), nullptr);
    }
  }
  h.Seconds(1.0);
  EXPECT_EQ(Counter(), nullptr);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

}  // namespace
}  // namespace coffee_counter_test
