// The level inside the real lobby: the toy-shop island starts it behind the loading view and the
// blink, the intro starts play, the truck is shopped for and built, the unlocks (fruit slice and
// the toy-shop endless mode) reach the lobby's store and map, and the dialog's Home, Next and
// Replay buttons lead back to the map, on to the next game or into the level again.
#include <gtest/gtest.h>

#include "ToyShopPlay.h"
#include "support/LayoutMoment.h"
#include "support/LobbyRoad.h"
#include "support/Map.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Group.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewLoading.h"

namespace toyshop_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;

bool Shown(const engine::Component* view) {
  auto* cam = view ? view->node()->Get<engine::Camera>() : nullptr;
  return cam && cam->enabled();
}

using testing_support::SceneOf;

struct LobbyRoad : ::testing::Test {
  Harness h;
  int fruitSliceLoads = 0;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(21);
    RegisterScene();
    // The game after this one in the unlock list, as a bare scene that counts its loads.
    engine::SceneManager::Register(Games::ToString(GameName::FruitSlice), [this](engine::Scene&) {
      ++fruitSliceLoads;
      engine::Node::Create("FruitSliceStandIn");
    });
    // Clean-up finished: the toy shop is open.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }
  Games::Lobby::GameHandler& store() { return *Games::Lobby::GameHandler::instance; }

  // Taps the toy-shop island and runs until the level's intro can be closed.
  void StartFromTheIsland() {
    ASSERT_NE(testing_support::TapIsland(h, GameName::ToyShop), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::ToyShop));
    // Hidden until the blink is black; then it fades in.
    EXPECT_FLOAT_EQ(ViewController::instance->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(ViewController::instance->canvas->alpha, 1);
    EXPECT_FALSE(Shown(Games::Lobby::ViewLoading::instance.get()));
  }

  void PlayToTheDialog() {
    OnlyToy(ViewGamePlay::kTruckToy);
    Wait(h, 2.7);
    testing_support::ExpectGoodLayout("ToyShop after the intro");
    testing_support::Tap(h, At("DoneButton"), 2);
    Wait(h, 0.5 + 1.2);
    testing_support::ExpectGoodLayout("ToyShop with the toy in the cloud");
    Wait(h, 3.3 + 1 + 0.1);
    Wait(h, 4);
    testing_support::ExpectGoodLayout("ToyShop shopping on the belt");
    ShopTheOrder(h);
    Wait(h, 1.2);
    testing_support::ExpectGoodLayout("ToyShop with the assembly panel open");
    for (Node* part : LooseParts()) {
      DragPartToOutline(h, part);
      Wait(h, 0.1);
    }
    Wait(h, 0.5 + 3.5 + 0.3);
    ASSERT_TRUE(ViewGameOver::instance->gameOverPopUp->isVisible);
    testing_support::ExpectGoodLayout("ToyShop with the end popup");
  }
};

TEST_F(LobbyRoad, IslandPlayThenHomeShowsTheMapAndAnnouncesTheEndlessMode) {
  ASSERT_FALSE(store().IsGameUnlocked(GameName::ToyCollectFun));
  StartFromTheIsland();
  PlayToTheDialog();
  EXPECT_TRUE(store().IsGameUnlocked(GameName::FruitSlice));
  EXPECT_TRUE(store().IsGameUnlocked(GameName::ToyCollectFun));
  EXPECT_TRUE(map().isMiniGameUnlocked);
  EXPECT_TRUE(engine::Log::Contains("sdfsdfsd"));

  testing_support::Tap(h, At("HomeButton"), 2);
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Games::Lobby::kLobbySceneName);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::ToyShop), nullptr);
  EXPECT_TRUE(map().notificationManager->isVisible);
}

TEST_F(LobbyRoad, NextLeavesTheFinishedLevelForFruitSlice) {
  StartFromTheIsland();
  PlayToTheDialog();
  testing_support::Tap(h, At("NextButton"), 2);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::FruitSlice);
  h.Seconds(2.5);
  EXPECT_EQ(fruitSliceLoads, 1);
  EXPECT_EQ(SceneOf(GameName::ToyShop), nullptr);
}

TEST_F(LobbyRoad, ReplayBuildsTheLevelAgainAndASecondFinishUnlocksNothing) {
  StartFromTheIsland();
  PlayToTheDialog();
  testing_support::Tap(h, At("ReplayButton"), 2);
  // A second tap on the guarded button within a second does nothing.
  testing_support::Tap(h, At("ReplayButton"), 2);
  h.Seconds(1.0);
  EXPECT_EQ(engine::Log::Count("reloading"), 1);
  h.Seconds(3.0);
  ASSERT_NE(SceneOf(GameName::ToyShop), nullptr);
  ASSERT_NE(ViewGamePlay::instance.get(), nullptr);
  EXPECT_FALSE(ViewGamePlay::instance->ended());
  map().isMiniGameUnlocked = false;
  PlayToTheDialog();
  EXPECT_FALSE(map().isMiniGameUnlocked) << "already unlocked: no notice again";
}

}  // namespace
}  // namespace toyshop_test
