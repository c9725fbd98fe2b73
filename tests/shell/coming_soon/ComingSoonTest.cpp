// A game mode without a scene of its own opens the "coming soon" card, whose Home button brings
// the player back to the map: no island leaves a child on the loading view.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/GameManager.h"
#include "shell/lobby/ComingSoonScene.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/ViewMap.h"
#include "shell/views/ViewLoading.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Touch.h"

using Games::GameName;

namespace {

using testing_support::Shown;

TEST(ComingSoon, IslandWithoutAGameOpensTheCardAndHomeReturnsToTheMap) {
  testing_support::Harness h;
  engine::DisplayOptions options;
  options.headless = true;
  options.width = 1920;
  options.height = 1080;
  engine::Display display(options);
  engine::Log::SetEcho(false);
  // Both sets of scenes have to be registered before the lobby loads, since the island opens its
  // scene by name.
  Games::Lobby::RegisterLobbyScene();
  Games::Lobby::RegisterComingSoonScenes();
  testing_support::AcceptPrivacy();
  ASSERT_NE(h.LoadScene("Lobby", engine::LoadMode::Single), nullptr);
  h.Frame();
  auto& map = *Games::Lobby::ViewMap::instance;
  ASSERT_NE(map.currentGame.get(), nullptr);
  map.currentGame->Get<Games::Lobby::MapGameSelectionUI>()->SelectGame();  // the Clean Up island
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::CleanUp);

  h.Seconds(4);  // load at 2 s, blink, reveal
  // The card is loaded under the game's own scene name, so the rest of the flow treats it like a
  // finished game.
  auto* scene = engine::SceneManager::GetSceneByName("CleanUp");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), scene);
  EXPECT_FALSE(Shown(Games::Lobby::ViewLoading::instance.get())) << "the loading view gives way to the card";
  ASSERT_NE(engine::FindNode("ComingSoon"), nullptr);
  EXPECT_TRUE(testing_support::Screenshot("coming_soon.png"));

  testing_support::Tap(h, "ComingSoonHome");
  h.Seconds(1);
  // Home has to undo the whole visit: the current game is cleared, the card's scene is unloaded,
  // the lobby is active again and the map is visible.
  EXPECT_EQ(Games::GameManager::instance->currentGameName, GameName::None);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("CleanUp"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
  EXPECT_TRUE(Shown(&map));
  // Input state and log echo belong to the process, not to this test, so both are put back for the
  // tests that follow.
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

TEST(ComingSoon, GamesWithTheirOwnSceneKeepIt) {
  testing_support::Harness h;
  int built = 0;
  // The game registers its own scene before the cards are registered. One build on loading shows
  // that the later call left this entry in place rather than overwriting it with a card.
  engine::SceneManager::Register("FastFoodMaker", [&](engine::Scene&) { ++built; });
  Games::Lobby::RegisterComingSoonScenes();
  ASSERT_NE(h.LoadScene("FastFoodMaker"), nullptr);
  EXPECT_EQ(built, 1);
  // A mode nobody registered gets a card, while None, which is no game mode, gets no scene.
  EXPECT_TRUE(engine::SceneManager::IsRegistered("JuiceMakerFun"));
  EXPECT_FALSE(engine::SceneManager::IsRegistered("None"));
}

}  // namespace
