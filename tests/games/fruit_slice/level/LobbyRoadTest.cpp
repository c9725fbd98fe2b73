// The level inside the real lobby: the island on the map starts it behind the loading view and the
// blink, the intro and the tutorial start play, five glasses win it, the unlocks reach the
// lobby's store and map, and Home leads back to the map with the lobby's physics in force again.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Map.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"

namespace fruitslice_test {
namespace {

using Games::GameName;
using Games::Lobby::ViewMap;

using testing_support::SceneOf;

TEST(FruitSliceLobbyRoad, IslandPlayToTheWinThenHome) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(21);
  RegisterScene();
  ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice}), nullptr);
  const float lobbyGravity = engine::PhysicsWorld::gravity().y;
  ViewMap& map = *ViewMap::instance;
  auto& store = *Games::Lobby::GameHandler::instance;
  ASSERT_FALSE(store.IsGameUnlocked(GameName::fruitSliceeFun));

  ASSERT_NE(testing_support::TapIsland(h, GameName::FruitSlice), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneOf(GameName::FruitSlice));
  EXPECT_FLOAT_EQ(engine::PhysicsWorld::gravity().y, -9.81f);
  EXPECT_FLOAT_EQ(Manager()->canvas->alpha, 0);
  h.Seconds(2.6);
  EXPECT_FLOAT_EQ(Manager()->canvas->alpha, 1);
  testing_support::ExpectGoodLayout("FruitSlice after the intro");

  TapOn(h, "DoneButton");
  Wait(h, 0.9);
  testing_support::ExpectGoodLayout("FruitSlice with the tutorial popup");
  TapOn(h, "TutorialOkButton");
  Wait(h, 1.5);
  testing_support::ExpectGoodLayout("FruitSlice in play");
  FillTheGlasses(h);
  ASSERT_EQ(SpriteSlicer2DDemoManager::animCounter, 5);
  testing_support::ExpectGoodLayout("FruitSlice with five glasses");
  Wait(h, 3 + 2.7);
  ASSERT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  testing_support::ExpectGoodLayout("FruitSlice with the level-complete popup");
  EXPECT_TRUE(store.IsGameUnlocked(GameName::CandyCollect));
  EXPECT_TRUE(store.IsGameUnlocked(GameName::fruitSliceeFun));
  EXPECT_TRUE(map.isMiniGameUnlocked);

  // Replay: a new copy of the level plays again from its intro.
  testing_support::Tap(h, testing_support::ScreenPointOf(GameOverCleanUp::instance->node()->FindDeep("ReplayButton")),
                       2);
  for (int i = 0; i < 60 * 8 && !(Manager() && Manager()->canvas && Manager()->canvas->alpha >= 1); ++i) h.Frame();
  Wait(h, 2.7);
  TapOn(h, "DoneButton");
  Wait(h, 0.9);
  TapOn(h, "TutorialOkButton");
  ASSERT_NE(Slicer(), nullptr);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 5);
  EXPECT_TRUE(CutAFruit(h));
  Wait(h, 1.2);
  EXPECT_GT(Slicer()->juiceImage->fillAmount, 0.0f);

  TapOn(h, "PauseButton");
  TapOn(h, "PauseHomeButton");
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_TRUE(Shown(&map));
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::FruitSlice), nullptr);
  EXPECT_FLOAT_EQ(engine::PhysicsWorld::gravity().y, lobbyGravity);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace fruitslice_test
