#pragma once
// A small lobby for the map tests: the global state, the unlock store (with a chosen stored list)
// and the map and endless-games views as the lobby authors them, without the view controller, so
// each test shows what it needs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/map/MapBuilder.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/NotificationManager.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/views/Builders.h"
#include "shell/views/UIErrorPopupMiniGame.h"
#include "support/Harness.h"
#include "support/Lobby.h"

namespace map_test {

using Games::GameName;
using Games::Lobby::GameHandler;
using Games::Lobby::ViewMap;
using Games::Lobby::ViewMiniGames;

using testing_support::ListWith;
using testing_support::Shown;

struct MapTest : ::testing::Test {
  testing_support::Harness h;

  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::SetEcho(true); }

  // Builds and loads the small lobby; its first frame has run when it returns.
  void Load(std::initializer_list<GameName> unlocked = {GameName::CleanUp}) {
    engine::Preferences::SetString(GameHandler::savedGameNamePreference, ListWith(unlocked));
    engine::SceneManager::Register("MapLobby", [](engine::Scene&) {
      engine::Node::Create("GameManager")->Add<Games::GameManager>();
      auto* handler = engine::Node::Create("GameHandler")->Add<GameHandler>();
      ViewMap* map = Games::Lobby::BuildViewMap(nullptr);
      ViewMiniGames* menu = Games::Lobby::BuildViewMiniGames(nullptr);
      Games::Lobby::UIView* layer = Games::Lobby::BuildLobbyPopupLayer(nullptr);
      auto* notice = Games::Lobby::BuildNotificationManager(layer->viewContent());
      map->miniGameSelectorList = menu->miniGameSelectorList;
      map->notification = notice;
      map->notificationManager = notice;
      map->unlockErrorPopupMenu =
          Games::Lobby::BuildMessagePopup(layer->viewContent(), "UnlockErrorPopup", "Locked", "lock", "Locked");
      map->uIErrorPopupMiniGame = Games::Lobby::BuildUIErrorPopupMiniGame(layer->viewContent());
      handler->viewMap = map;
      GameHandler::onRefreshTiles = [](engine::Component& c) {
        if (auto* m = dynamic_cast<ViewMap*>(&c)) m->SetUI();
      };
    });
    ASSERT_NE(h.LoadScene("MapLobby", engine::LoadMode::Single), nullptr);
    h.Frame();
  }

  ViewMap& map() { return *ViewMap::instance; }
  ViewMiniGames& menu() { return *ViewMiniGames::instance; }
  GameHandler& handler() { return *GameHandler::instance; }

  // The islands under the map's island parent (the one shown and any still leaving).
  int IslandCount() { return map().gameParent->childCount(); }
};

}  // namespace map_test
