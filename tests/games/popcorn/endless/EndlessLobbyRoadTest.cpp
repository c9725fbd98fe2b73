// The endless counter inside the real lobby: its tile in the endless-games menu starts it behind
// the loading view and the blink, the tutorial customer comes, a serve scores, the lost lives end
// play, the dialog stores the best score, a rewarded video revives, and Home leads back to the map.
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
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"

namespace popcorn_endless_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;
using Games::Lobby::ViewMiniGames;
using testing_support::Shown;

struct PopcornEndlessLobbyRoad : ::testing::Test {
  Harness h;
  std::shared_ptr<Games::Lobby::LocalAdNetwork> network;

  void SetUp() override {
    engine::Log::SetEcho(false);
    RegisterScene();
    network = testing_support::InstallQuickRewardedVideo();
    // What finishing the popcorn level leaves unlocked.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::popcornMakerFun}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheTile() {
    ASSERT_NE(testing_support::TapEndlessTile(h, GameName::popcornMakerFun), nullptr);
    ASSERT_NE(Counter(), nullptr);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
    // The tutorial customer comes with the reveal.
    Wait(h, 0.5 + 1.2 + 1.3 - 0.4);
    ASSERT_NE(Main()->TutorialObject.get(), nullptr);
  }
};

TEST_F(PopcornEndlessLobbyRoad, FromTheTileToGameOverBestScoreReviveAndHome) {
  StartFromTheTile();
  testing_support::ExpectGoodLayout("popcorn counter from its tile, the tutorial customer");
  PlayTutorial(h);
  testing_support::ExpectGoodLayout("popcorn counter from its tile, after the tutorial");
  const Order o = OrderOf(true);
  ASSERT_GE(o.box, 0);
  MakeBox(h, o.box, o.topping);
  testing_support::ExpectGoodLayout("popcorn counter from its tile, a box ready");
  ServeTo(h, true);
  ASSERT_EQ(Main()->score, 5);

  // The next customers lose their patience at once.
  Main()->leftCustomer->Get<LeftCharacterAnim>()->delayCustomerLives = 0.3f;
  Main()->rightCustomer->Get<RightCharacterAnim>()->delayCustomerLives = 0.3f;
  // Patience waits are long: a coarser step shows the same.
  for (int i = 0; i < 200 && Main()->lives >= 0; ++i) h.Seconds(0.5, 1.0 / 15);
  ASSERT_EQ(Main()->lives, -1);
  Wait(h, 3.2);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  testing_support::ExpectGoodLayout("popcorn counter from its tile, the game-over dialog");
  EXPECT_EQ(Dialog()->currentText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScorePopcornMakerMiniGame", 0), 5);

  // The revive button shows the rewarded video; when it has played, its reward revives the game.
  Main()->leftCustomer->Get<LeftCharacterAnim>()->delayCustomerLives = 30;
  Main()->rightCustomer->Get<RightCharacterAnim>()->delayCustomerLives = 30;
  Press(h, "ReviveButton");
  h.Seconds(1.2);
  ASSERT_TRUE(network->WaitIdle());
  h.Frames(2);
  ASSERT_TRUE(network->WaitIdle());
  Wait(h, 0.6);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->score, 5);
  EXPECT_FALSE(Dialog()->gameOverPopup->isVisible);
  EXPECT_NE(Main()->LeftCustomerObject.get(), nullptr);

  // Home from a second game over's dialog: the map (not the endless-games menu).
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Wait(h, 3.2);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  Press(h, "HomeButton");
  h.Seconds(2.5);
  EXPECT_EQ(Counter(), nullptr);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

}  // namespace
}  // namespace popcorn_endless_test
