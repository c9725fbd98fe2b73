// The level inside the real lobby, from an unlock list that has reached the cotton-candy island:
// the island starts it behind the loading view and the blink, the candy is made, decorated and
// eaten, the coffee level and the cotton-candy endless mode are stored unlocked at the last bite,
// and Home leads back to the map, which announces the endless mode.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Map.h"
#include "support/Lobby.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Json.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace cotton_test {
namespace {

using Games::GameName;
using testing_support::StoredUnlocked;
using Games::Lobby::ViewMap;

using testing_support::SceneOf;

TEST(CottonLobbyRoad, TheIslandToTheEatenCandyUnlocksCoffeeAndTheEndlessModeAndHomeShowsTheMap) {
  Harness h;
  engine::Log::SetEcho(false);
  HeadlessScreen screen(h);
  ASSERT_TRUE(screen.ok());
  RegisterScene();
  Games::Lobby::RegisterLobbyScene();
  testing_support::AcceptPrivacy();
  engine::Preferences::SetString(
      Games::Lobby::GameHandler::savedGameNamePreference,
      testing_support::ListWith({GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::CandyCollect,
                                 GameName::PopcornMaker, GameName::FastFoodMaker, GameName::JuiceMaker,
                                 GameName::CottonCandy}));
  ASSERT_NE(h.LoadScene(Games::Lobby::kLobbySceneName, engine::LoadMode::Single), nullptr);
  h.Seconds(1.5);
  ViewMap& map = *ViewMap::instance;
  ASSERT_FALSE(Games::Lobby::GameHandler::instance->IsGameUnlocked(GameName::cottonCandyFun));

  ASSERT_NE(testing_support::TapIsland(h, GameName::CottonCandy), nullptr);
  EXPECT_FLOAT_EQ(Manager()->canvas->alpha, 0);
  h.Seconds(1.6);
  EXPECT_FLOAT_EQ(Manager()->canvas->alpha, 1);
  h.Seconds(1.0);

  MakeTheCandy(h, 3, 1, 4);  // a star, the first stick, the magic flavour
  ASSERT_EQ(Play()->GamePhase, 10);
  Decorate(h, 2, 0);
  PressNext(h);
  Unwrap(h);
  EatItAll(h);
  ASSERT_TRUE(Manager()->levelCompleted);
  EXPECT_TRUE(StoredUnlocked(GameName::CoffeeMaker));
  EXPECT_TRUE(StoredUnlocked(GameName::cottonCandyFun));
  EXPECT_TRUE(map.isMiniGameUnlocked);

  h.Seconds(2.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  testing_support::TapOn(h, "HomeButton", SceneOf(GameName::CottonCandy));
  h.Seconds(0.3);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  h.Seconds(1.8);
  EXPECT_EQ(SceneOf(GameName::CottonCandy), nullptr);
  EXPECT_TRUE(testing_support::Shown(&map));
  EXPECT_TRUE(map.notificationManager->isVisible);
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace cotton_test
