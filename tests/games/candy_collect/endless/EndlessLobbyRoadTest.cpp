// The endless mode inside the real lobby: its tile in the endless-games menu starts it behind the
// loading view and the blink, the start popup opens, catches count, the fifth wrong glass ends play,
// the dialog keeps the best score, a reward revives, and Home leads back to the map without the
// start popup coming back or the score being reset on the way.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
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

namespace candy_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;
using Games::Lobby::ViewMiniGames;
using testing_support::Shown;

engine::Scene* EndlessScene() { return engine::SceneManager::GetSceneByName(Games::CandyCollectMiniGame::SceneName()); }

struct CandyEndlessLobbyRoad : ::testing::Test {
  Harness h;
  std::shared_ptr<Games::Lobby::LocalAdNetwork> network;

  void SetUp() override {
    engine::Log::SetEcho(false);
    Games::CandyCollectMiniGame::RegisterScene();
    // The rewarded video of our own ad service, with a short countdown.
    Games::Lobby::LocalAdNetwork::Settings ads;
    ads.rewardedLoadSeconds = 0.5;
    ads.rewardedShowSeconds = 1.0;
    network = std::make_shared<Games::Lobby::LocalAdNetwork>(ads);
    Games::Lobby::AdNetwork::Install(network);
    LoadLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                      GameName::candyCollectFun, GameName::PopcornMaker});
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
    Games::Lobby::AdNetwork::Install(nullptr);
  }

  ViewMap& map() { return *ViewMap::instance; }

  void StartFromTheTile() {
    testing_support::Tap(h, testing_support::ScreenPointOf(map().miniGameButton.get()));
    h.Seconds(1.6);
    Games::Lobby::MiniGameSelector* tile = nullptr;
    for (auto& ref : ViewMiniGames::instance->miniGameSelectorList)
      if (ref && ref->gameName == GameName::candyCollectFun) tile = ref.get();
    ASSERT_NE(tile, nullptr);
    testing_support::Tap(h, testing_support::ScreenPointOf(tile->node()));
    EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::candyCollectFun);
    h.Seconds(2.2);
    ASSERT_NE(EndlessScene(), nullptr);
    EXPECT_FLOAT_EQ(Controller()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Controller()->canvas->alpha, 1);
    h.Seconds(0.6);
  }

  void MissUntil(int hearts) {
    while (Hearts() > hearts) {
      if (!DropIntoNextGlass(h, 1, true)) return;
      if (Hearts() > hearts) WaitOutGrace(h);
    }
  }
};

TEST_F(CandyEndlessLobbyRoad, FromTheTileToGameOverBestScoreReviveAndHome) {
  StartFromTheTile();
  ASSERT_NE(LiveEndless("TapToStart"), nullptr);
  testing_support::ExpectGoodLayout("candyCollectFun with the start popup");
  CloseStartPopup(h);
  DropIntoNextGlass(h, 3);
  DropIntoNextGlass(h, 2);
  ASSERT_EQ(Endless()->ScoreSet, 5);
  testing_support::ExpectGoodLayout("candyCollectFun in play");

  MissUntil(0);
  Wait(h, 2.6);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  testing_support::ExpectGoodLayout("candyCollectFun with the game-over dialog");
  EXPECT_EQ(Dialog()->currentText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreCandyCollectMiniGame", 0), 5);

  // The revive button shows the rewarded video; when it has played, its reward revives the game.
  TapIn(h, "ReviveButton");
  EXPECT_EQ(Hearts(), 0);
  h.Seconds(1.2);
  ASSERT_TRUE(network->WaitIdle());
  h.Frames(2);
  ASSERT_TRUE(network->WaitIdle());
  Wait(h, 0.6);
  EXPECT_EQ(Hearts(), 5);
  DropIntoNextGlass(h, 1);
  EXPECT_EQ(Endless()->ScoreSet, 6);

  // A pause, then Home from the pause popup: the map, with play time running again.
  TapIn(h, "PauseButton");
  Wait(h, 0.5);
  testing_support::ExpectGoodLayout("candyCollectFun with the pause popup");
  TapIn(h, "PauseHomeButton");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // On the way home the blink reaches black with the scene still there: no popup, no reset.
  for (int i = 0; i < 30 && EndlessScene(); ++i) {
    h.Frame();
    if (!EndlessScene()) break;
    EXPECT_EQ(LiveEndless("TapToStart"), nullptr);
    EXPECT_EQ(Endless()->_scoreText->text, "6");
  }
  h.Seconds(2.0);
  EXPECT_EQ(EndlessScene(), nullptr);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map()));
}

}  // namespace
}  // namespace candy_test
