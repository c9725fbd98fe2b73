// The endless mode inside the real lobby: its tile in the endless-games menu starts it behind the
// loading view and the blink, play starts without an intro, five bombs end it with the dialog, and
// the dialog's Home leads back to the map.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"

namespace fruitslice_endless_test {
namespace {

using Games::GameName;

TEST(FruitSliceEndlessLobbyRoad, TileToGameOverReplayThenHome) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(8);
  RegisterScene();
  ASSERT_NE(testing_support::StartLobbyWith(
                h, {GameName::CleanUp, GameName::ToyShop, GameName::FruitSlice, GameName::fruitSliceeFun}),
            nullptr);
  ASSERT_NE(testing_support::TapEndlessTile(h, GameName::fruitSliceeFun), nullptr);
  h.Seconds(1.6);
  ASSERT_NE(engine::SceneManager::GetSceneByName(SceneName()), nullptr);
  EXPECT_FLOAT_EQ(FruitMiniGameManager::instance->canvas->alpha, 1);
  // Play started on the blink: the tutorial comes up and holds it.
  for (int i = 0; i < 120 && engine::Time::timeScale() != 0.0f; ++i) h.Frame();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  testing_support::ExpectGoodLayout("fruitSliceeFun with the tutorial popup");
  TapOn(h, "TutorialOkButton");
  h.Frames(2);
  testing_support::ExpectGoodLayout("fruitSliceeFun in play");
  for (int i = 0; i < 5; ++i) CutABomb(h, -4.0f + 2 * i);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 0);
  Wait(h, 2.7);
  ASSERT_TRUE(DialogShown());
  testing_support::ExpectGoodLayout("fruitSliceeFun with the game-over dialog");

  // Replay: a new copy starts with five hearts and no glasses.
  testing_support::Tap(h, testing_support::ScreenPointOf(Dialog()->node()->FindDeep("ReplayButton")), 2);
  for (int i = 0; i < 60 * 10 && engine::Time::timeScale() != 0.0f; ++i) h.Frame();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 5);
  EXPECT_EQ(SpriteSlicer2DDemoManager::score, 0);
  TapOn(h, "TutorialOkButton");
  h.Frames(2);
  CutABomb(h);
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 4);
  for (int i = 0; i < 4; ++i) CutABomb(h, -4.0f + 2 * i);
  Wait(h, 2.7);
  ASSERT_TRUE(DialogShown());

  testing_support::Tap(h, testing_support::ScreenPointOf(Dialog()->node()->FindDeep("HomeButton")), 2);
  h.Seconds(2.0);
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(SceneName()), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace fruitslice_endless_test
