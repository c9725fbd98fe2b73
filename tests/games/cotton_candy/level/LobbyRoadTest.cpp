// The level inside the real lobby, from an unlock list that has reached the cotton-candy island:
// the island starts it behind the loading view and the blink, the candy is made, decorated and
// eaten, the coffee level and the cotton-candy endless mode are stored unlocked at the last bite,
// and Home leads back to the map, which announces the endless mode.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"
#include "support/Map.h"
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
#include "shell/views/ViewPopups.h"

namespace cotton_test {
namespace {

using Games::GameName;
using testing_support::StoredUnlocked;
using Games::Lobby::ViewMap;

using testing_support::SceneOf;

// The lobby with an unlock list that has reached the cotton-candy island, on the map.
void OpenTheLobby(Harness& h) {
  RegisterScene();
  ASSERT_NE(testing_support::StartLobbyWith(h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice,
                                                GameName::CandyCollect, GameName::PopcornMaker, GameName::FastFoodMaker,
                                                GameName::JuiceMaker, GameName::CottonCandy}),
            nullptr);
}

TEST(CottonLobbyRoad, TheIslandToTheEatenCandyUnlocksCoffeeAndTheEndlessModeAndHomeShowsTheMap) {
  Harness h;
  engine::Log::SetEcho(false);
  HeadlessScreen screen(h);
  ASSERT_TRUE(screen.ok());
  OpenTheLobby(h);
  ViewMap& map = *ViewMap::instance;
  ASSERT_FALSE(Games::Lobby::GameHandler::instance->IsGameUnlocked(GameName::cottonCandyFun));

  ASSERT_NE(testing_support::TapIsland(h, GameName::CottonCandy), nullptr);
  EXPECT_FLOAT_EQ(Manager()->canvas->alpha, 0);
  h.Seconds(1.6);
  EXPECT_FLOAT_EQ(Manager()->canvas->alpha, 1);
  h.Seconds(1.0);

  using testing_support::ExpectGoodLayout;
  ExpectGoodLayout("CottonCandy, the intro");
  // A star, the first stick, the magic flavour.
  FinishIntro(h);
  ExpectGoodLayout("CottonCandy, the shapes");
  ChooseShape(h, 3);
  ExpectGoodLayout("CottonCandy, the sticks");
  ChooseStick(h, 1);
  ExpectGoodLayout("CottonCandy, the flavours");
  ChooseFlavour(h, 4);
  ExpectGoodLayout("CottonCandy, the machine");
  SwitchOn(h);
  ExpectGoodLayout("CottonCandy, the stick");
  SpinTheCandy(h);
  ASSERT_EQ(Play()->GamePhase, 10);
  ExpectGoodLayout("CottonCandy, decorating");
  for (int group = 1; group <= 6; ++group) {
    Decorate(h, group, 0);
    ExpectGoodLayout("CottonCandy, decorating with group " + std::to_string(group));
  }
  PressNext(h);
  ExpectGoodLayout("CottonCandy, the wrapped candy");
  Unwrap(h);
  ExpectGoodLayout("CottonCandy, eating");
  EatItAll(h);
  ASSERT_TRUE(Manager()->levelCompleted);
  EXPECT_TRUE(StoredUnlocked(GameName::CoffeeMaker));
  EXPECT_TRUE(StoredUnlocked(GameName::cottonCandyFun));
  EXPECT_TRUE(map.isMiniGameUnlocked);

  h.Seconds(2.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  ExpectGoodLayout("CottonCandy, the level-complete popup");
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

// Home in the top bar during play asks first: the "Go home?" question comes over the candy being
// decorated, and No leaves the child with the candy as it was.
TEST(CottonLobbyRoad, HomeDuringPlayAsksFirstAndNoKeepsTheCandy) {
  Harness h;
  engine::Log::SetEcho(false);
  HeadlessScreen screen(h);
  ASSERT_TRUE(screen.ok());
  OpenTheLobby(h);
  ASSERT_NE(testing_support::TapIsland(h, GameName::CottonCandy), nullptr);
  h.Seconds(2.6);
  MakeTheCandy(h);
  ASSERT_EQ(Play()->GamePhase, 10);
  Decorate(h, 1, 0);
  ASSERT_NE(DecorationsMenuScript::Instance.get(), nullptr) << "still in the level";
  const size_t placed = DecorationsMenuScript::Instance->decorationsGroup1.size();
  ASSERT_EQ(placed, 1u);

  testing_support::TapOn(h, "ButtonHome", SceneOf(GameName::CottonCandy));
  h.Seconds(1.0);
  auto* question = Games::Lobby::ViewPopups::instance->ExitToHomePopUpMenu.get();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->isVisible);
  EXPECT_NE(SceneOf(GameName::CottonCandy), nullptr);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::CottonCandy);
  testing_support::ExpectGoodLayout("CottonCandy, the question of Home");

  testing_support::TapOn(h, "NoButton");
  h.Seconds(1.0);
  EXPECT_FALSE(question->isVisible);
  ASSERT_NE(SceneOf(GameName::CottonCandy), nullptr);
  EXPECT_EQ(Play()->GamePhase, 10);
  EXPECT_EQ(DecorationsMenuScript::Instance->decorationsGroup1.size(), placed);
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace cotton_test
