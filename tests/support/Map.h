#pragma once
// The map for tests: a game's island tapped as a child taps it. Header only; a test using it links
// the lobby's map (shell_map, or a module above it).
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/map/MapGameSelectionUI.h"
#include "shell/map/ViewMap.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace testing_support {

// The loaded scene of a game mode, or null.
inline engine::Scene* SceneOf(Games::GameName game) {
  return engine::SceneManager::GetSceneByName(Games::ToString(game));
}

// Scrolls the map to the game's island unless it is the one shown, taps the island's picture and
// runs until the game's scene is loaded (2.2 s: the loading view, then the load). The scene, or
// null with a test failure.
inline engine::Scene* TapIsland(Harness& h, Games::GameName game) {
  auto* map = Games::Lobby::ViewMap::instance.get();
  EXPECT_NE(map, nullptr) << "no map";
  if (!map) return nullptr;
  if (map->currentGameToShow != static_cast<int>(game)) {
    map->NavigateFromScrollerClicked(game);
    h.Seconds(0.7);
  }
  auto* island = map->currentGame ? map->currentGame->Get<Games::Lobby::MapGameSelectionUI>() : nullptr;
  EXPECT_NE(island, nullptr) << "no island shown";
  if (!island) return nullptr;
  EXPECT_EQ(island->gameName, game) << "the island shown is another game's";
  if (island->gameName != game) return nullptr;
  Tap(h, ScreenPointOf(island->node()->Find("GameImage")));
  EXPECT_EQ(Games::GameManager::instance->currentGameName, game);
  h.Seconds(2.2);
  engine::Scene* scene = SceneOf(game);
  EXPECT_NE(scene, nullptr) << "the game's scene did not load";
  return scene;
}

}  // namespace testing_support
