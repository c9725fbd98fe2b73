#pragma once
// A small lobby for the catalogue tests: the global-state object, a stand-in for the map view that
// records every tile refresh, and the unlock store, built as the scene "Lobby".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "support/Harness.h"
#include "support/SharedFolder.h"

namespace catalogue_test {

// Stands in for the map view: keeps the stored list as it was at each refresh.
struct FakeMap : engine::Component {
  ENGINE_COMPONENT(FakeMap)
 public:
  std::vector<std::string> storedAtRefresh;
};

inline std::string Stored() {
  return engine::Preferences::GetString(Games::Lobby::GameHandler::savedGameNamePreference);
}

struct Lobby {
  engine::Ref<Games::GameManager> manager;
  engine::Ref<Games::Lobby::GameHandler> handler;
  engine::Ref<FakeMap> map;
};

using Author = std::function<void(Games::GameManager&, Games::Lobby::GameHandler&)>;

// Builds and loads the lobby (creation hooks and the first frame have run when it returns).
inline Lobby LoadLobby(testing_support::Harness& h, const Author& author = {}) {
  Lobby lobby;
  engine::SceneManager::Register("Lobby", [&](engine::Scene&) {
    engine::Node* root = engine::Node::Create("Lobby");
    lobby.manager = engine::Node::Create("GameManager", root)->Add<Games::GameManager>();
    lobby.map = engine::Node::Create("ViewMap", root)->Add<FakeMap>();
    lobby.handler = engine::Node::Create("GameHandler", root)->Add<Games::Lobby::GameHandler>();
    lobby.handler->viewMap = lobby.map.get();
    if (author) author(*lobby.manager, *lobby.handler);
  });
  EXPECT_NE(h.LoadScene("Lobby"), nullptr);
  return lobby;
}

// Installs the map's refresh hook for the length of a test.
struct CatalogueTest : ::testing::Test {
  void SetUp() override {
    Games::Lobby::GameHandler::onRefreshTiles = [](engine::Component& c) {
      if (auto* map = dynamic_cast<FakeMap*>(&c)) map->storedAtRefresh.push_back(Stored());
    };
  }
  void TearDown() override {
    Games::Lobby::GameHandler::onRefreshTiles = nullptr;
    Games::GameManager::blinkTintAlpha = nullptr;
  }
};

using testing_support::Launch;
using testing_support::SharedFolder;

}  // namespace catalogue_test
