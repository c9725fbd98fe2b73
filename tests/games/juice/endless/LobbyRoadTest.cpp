// The endless counter inside the real lobby: its tile in the endless-games menu starts it behind the
// loading view and the blink, the guided dish and a right serve score, customers who wait too long
// cost the lives, the dialog keeps the best score, a rewarded video revives, and Home leads back to
// the map.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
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
#include "support/Lobby.h"
#include "support/LobbyRoad.h"

namespace juice_endless_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;
using Games::Lobby::ViewMiniGames;
using testing_support::Shown;

struct JuiceEndlessLobbyRoad : ::testing::Test {
  Harness h;
  std::shared_ptr<Games::Lobby::LocalAdNetwork> network;

  void SetUp() override {
    engine::Log::SetEcho(false);
    RegisterScene();
    network = testing_support::InstallQuickRewardedVideo();
    ASSERT_NE(testing_support::StartLobbyWith(
                  h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                      GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker, GameName::JuiceMaker,
                      GameName::JuiceMakerFun, GameName::CottonCandy}),
              nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheTile() {
    ASSERT_NE(testing_support::TapEndlessTile(h, GameName::JuiceMakerFun), nullptr);
    ASSERT_NE(Counter(), nullptr);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
  }
};

TEST_F(JuiceEndlessLobbyRoad, FromTheTileToGameOverBestScoreReviveAndHome) {
  StartFromTheTile();
  // The blink's reveal started play: the guided customer is on its way.
  for (int i = 0; i < 50 && !Live("FruitShelf(Clone)"); ++i) Wait(h, 0.1);
  ASSERT_TRUE(Main()->isTutorial);
  ASSERT_NE(Live("FruitShelf(Clone)"), nullptr);
  Wait(h, 0.2);
  PlayGuidedDish(h);
  MakeDish(h, LeftOrder());
  ServeLeft(h);
  ASSERT_EQ(Main()->score, 5);

  // Nobody else is served: the customers run out of patience one after the other (two wait at a
  // time, so three lives go within three patience times).
  for (int i = 0; i < 3 * TimeOutAfterBubble() && Main()->lives >= 0; ++i) Wait(h, 1);
  ASSERT_EQ(Main()->lives, -1);
  Wait(h, 0.5 + 2.5 + 0.5);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  ExpectGoodLayout("the game-over dialog in the lobby");
  EXPECT_EQ(Dialog()->currentText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreJuiceMakerMiniGame", 0), 5);

  // The revive button shows the rewarded video; its reward revives the game on the next frame.
  testing_support::TapOn(h, "ReviveButton", Counter());
  h.Seconds(1.2);
  ASSERT_TRUE(network->WaitIdle());
  h.Frames(2);
  ASSERT_TRUE(network->WaitIdle());
  Wait(h, 0.6);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->score, 5);
  EXPECT_FALSE(Main()->_IsGameOver);
  Wait(h, 3);
  EXPECT_TRUE(Main()->_IsFirstCustomer);

  // Home from the dialog of the next game over leads back to the map.
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Wait(h, 0.5 + 2.5 + 0.5);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  testing_support::TapOn(h, "HomeButton", Counter());
  h.Seconds(2.5);
  EXPECT_EQ(Counter(), nullptr);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

}  // namespace
}  // namespace juice_endless_test
