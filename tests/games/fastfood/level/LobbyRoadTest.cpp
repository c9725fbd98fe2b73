// The level inside the real lobby: the island on the map starts it behind the loading view and the
// blink, the intro starts play, the four customers are served, the unlocks reach the lobby's store
// and map, and the popup's Home and Next buttons lead back to the map or on to the next game.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/LobbyRoad.h"
#include "support/Map.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/DirectStart.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewLoading.h"
#include "support/LayoutMoment.h"

namespace fastfood_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;

using testing_support::Shown;

using testing_support::SceneOf;

struct LobbyRoad : ::testing::Test {
  Harness h;
  int juiceLoads = 0;

  void SetUp() override {
    engine::Log::SetEcho(false);
    RegisterScene();
    // The game after this one in the unlock list, as a bare scene that counts its loads.
    engine::SceneManager::Register(Games::ToString(GameName::JuiceMaker), [this](engine::Scene&) {
      ++juiceLoads;
      engine::Node::Create("JuiceStandIn");
    });
    // The chain played up to this level.
    ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                   GameName::PopcornMaker, GameName::CoffeeMaker, GameName::FastFoodMaker}), nullptr);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  ViewMap& map() { return *ViewMap::instance; }
  Games::Lobby::GameHandler& store() { return *Games::Lobby::GameHandler::instance; }

  // Taps the fast-food island and runs until the level's intro can be closed.
  void StartFromTheIsland() {
    ASSERT_NE(testing_support::TapIsland(h, GameName::FastFoodMaker), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::FastFoodMaker));
    // Hidden until the blink is black, 1.2 s after the load; then it fades in.
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 0);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
    EXPECT_FALSE(Shown(Games::Lobby::ViewLoading::instance.get()));
    h.Seconds(1.0);
  }

  void PlayToThePopup() {
    using testing_support::ExpectGoodLayout;
    ExpectGoodLayout("fast-food level from the map, the intro");
    TapOn(h, "DoneButton", Level());
    h.Seconds(0.6 + 1.2 + 1.1);
    ExpectGoodLayout("fast-food level from the map, after the intro");
    PlayFries(h);
    ExpectGoodLayout("fast-food level from the map, the fries ready");
    ServeDish(h);
    WaitForNextCustomer(h);
    ExpectGoodLayout("fast-food level from the map, the hot-dog order");
    PlayHotDog(h);
    ExpectGoodLayout("fast-food level from the map, the hot dog ready");
    ServeDish(h);
    WaitForNextCustomer(h);
    ExpectGoodLayout("fast-food level from the map, the sandwich order");
    PlaySandwich(h);
    ExpectGoodLayout("fast-food level from the map, the sandwich ready");
    ServeDish(h);
    WaitForNextCustomer(h);
    ExpectGoodLayout("fast-food level from the map, the burger order");
    PlayBurger(h);
    ExpectGoodLayout("fast-food level from the map, the burger ready");
    ServeDish(h);
    h.Seconds(4 * 0.5 + 2 + 0.5 + 2.5 + 0.8);
    ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
    ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
    ExpectGoodLayout("fast-food level from the map, the end popup");
  }
};

TEST_F(LobbyRoad, IslandPlayThenHomeShowsTheMapAndAnnouncesTheEndlessMode) {
  ASSERT_FALSE(store().IsGameUnlocked(GameName::FastFoodMakerFun));
  StartFromTheIsland();
  PlayToThePopup();
  EXPECT_TRUE(store().IsGameUnlocked(GameName::JuiceMaker));
  EXPECT_TRUE(store().IsGameUnlocked(GameName::FastFoodMakerFun));
  EXPECT_TRUE(map().isMiniGameUnlocked);

  TapOn(h, "HomeButton", Level());
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Games::Lobby::kLobbySceneName);
  EXPECT_TRUE(Shown(&map()));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::FastFoodMaker), nullptr);
  // The unlock notice with the fast-food endless picture.
  ASSERT_NE(Games::Lobby::NotificationManager::instance.get(), nullptr);
  EXPECT_TRUE(map().notificationManager->isVisible);
}

// Started by name (the app's --scene), the level leaves the map's music behind as a tap on its
// island does.
TEST_F(LobbyRoad, StartedByNameTheMapMusicFadesOut) {
  auto music = [] {
    auto* sounds = Games::Lobby::SoundManager::instance.get();
    return sounds ? sounds->GetSound(Games::Lobby::SoundManager::PoolType::Music, Games::Lobby::SoundType::MainSound)
                  : nullptr;
  };
  ASSERT_NE(music(), nullptr);
  ASSERT_TRUE(music()->IsPlaying());
  ASSERT_TRUE(Games::Lobby::StartGameDirectly("FastFoodMaker"));
  EXPECT_TRUE(music()->IsFadingOut());
  h.Seconds(4);
  ASSERT_NE(SceneOf(GameName::FastFoodMaker), nullptr);
  EXPECT_FALSE(music()->IsPlaying());
}

// The egg's and the cheese's loops stop when the level is left during their tap animation.
class LobbyRoadLoops : public LobbyRoad, public ::testing::WithParamInterface<StuffItemType> {};

TEST_P(LobbyRoadLoops, FillingLoopStopsWhenTheLevelIsLeftDuringItsTap) {
  StartFromTheIsland();
  TapOn(h, "DoneButton", Level());
  h.Seconds(0.6 + 1.2 + 1.1);
  Customer()->type = MainItemType::Sandwich;
  StuffItems* filling = nullptr;
  for (engine::Node* root : SceneOf(GameName::FastFoodMaker)->rootNodes())
    for (StuffItems* s : root->GetAllInChildren<StuffItems>(true))
      if (s->model.type == GetParam() && !s->isDragabble) filling = s;
  ASSERT_NE(filling, nullptr);
  filling->TapOnStuff();
  const auto type = GetParam() == StuffItemType::Egg ? Games::Lobby::SoundType::FastFoodEgg
                                                     : Games::Lobby::SoundType::FastFoodCheese;
  auto playing = [&] {
    auto* sounds = Games::Lobby::SoundManager::instance.get();
    Games::Lobby::Sound* loop = sounds ? sounds->GetSound(Games::Lobby::SoundManager::PoolType::UI, type) : nullptr;
    return loop && loop->IsPlaying();
  };
  h.Seconds(0.3);
  ASSERT_TRUE(playing());
  Main()->GoHome();
  h.Seconds(2.5);
  EXPECT_EQ(SceneOf(GameName::FastFoodMaker), nullptr);
  EXPECT_FALSE(playing());
}

INSTANTIATE_TEST_SUITE_P(Fillings, LobbyRoadLoops, ::testing::Values(StuffItemType::Egg, StuffItemType::Cheese),
                         [](const auto& info) { return info.param == StuffItemType::Egg ? "Egg" : "Cheese"; });

TEST_F(LobbyRoad, NextLeavesTheFinishedLevelForTheFollowingGame) {
  StartFromTheIsland();
  PlayToThePopup();
  TapOn(h, "NextButton", Level());
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::JuiceMaker);
  h.Seconds(2.5);
  EXPECT_EQ(juiceLoads, 1);
  EXPECT_NE(SceneOf(GameName::JuiceMaker), nullptr);
  EXPECT_EQ(SceneOf(GameName::FastFoodMaker), nullptr);
}

}  // namespace
}  // namespace fastfood_test
