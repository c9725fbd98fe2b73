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

// A folder that outlives several harnesses, for tests over more than one launch.
class SharedFolder {
 public:
  SharedFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("snack-catalogue-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~SharedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One run of the game over a given preferences folder.
struct Launch {
  testing_support::Harness h;
  explicit Launch(const std::filesystem::path& folder) {
    engine::Preferences::Open(folder);
    engine::SecurePreferences::Open(folder);
  }
};

}  // namespace catalogue_test
