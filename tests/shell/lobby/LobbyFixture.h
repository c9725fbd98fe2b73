#pragma once
// The real lobby scene with stand-in game scenes: every game mode's scene is a canvas with a
// canvas group and a StandInGame controller (the contract base) that records what reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/Json.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/SavedGames.h"
#include "shell/game/GameSceneController.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewLoading.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace lobby_test {

using Games::GameName;
using Games::Lobby::GameSceneController;

// What the stand-in controllers saw, across every copy of every stand-in scene.
struct Record {
  int created = 0;
  std::vector<double> reveals;        // times of the reveal handler
  std::vector<GameName> revealedBy;   // whose reveal handler ran
  int introCompletes = 0;
  std::vector<float> alphaAtCreation;
};
inline Record record;

class StandInGame : public GameSceneController {
  ENGINE_COMPONENT(StandInGame)
 public:
  inline static engine::Ref<StandInGame> instance;
  StandInGame(GameName game, Mode mode) : GameSceneController(game, mode) {}

 protected:
  void RegisterInstance() override {
    instance = engine::Ref<StandInGame>(this);
    ++record.created;
  }
  void OnCreate() override {
    GameSceneController::OnCreate();
    record.alphaAtCreation.push_back(canvas ? canvas->alpha : -1);
  }
  void Reveal() override {
    GameSceneController::Reveal();
    record.reveals.push_back(engine::Time::time());
    record.revealedBy.push_back(ownGame);
  }
  void IntroCompleted() override { ++record.introCompletes; }
};

// Registers a stand-in scene for every game mode (level modes with the intro subscription).
inline void RegisterStandInScenes() {
  for (GameName g : Games::AllGameNames) {
    const int v = static_cast<int>(g);
    if (g == GameName::None || g == GameName::MiniGame) continue;
    const auto mode = v >= 0 ? GameSceneController::Mode::Level : GameSceneController::Mode::Endless;
    engine::SceneManager::Register(Games::ToString(g), [g, mode](engine::Scene&) {
      engine::Node* root = engine::Node::Create("GameCanvas");
      root->Add<engine::ui::RectLayout>();
      root->Add<engine::ui::Canvas>();
      auto* group = root->Add<engine::ui::Group>();
      auto* controller = root->Add<StandInGame>(g, mode);
      controller->canvas = engine::Ref<engine::ui::Group>(group);
    });
  }
}

inline std::string Stored() {
  return engine::Preferences::GetString(Games::Lobby::GameHandler::savedGameNamePreference);
}

using testing_support::AcceptPrivacy;
using testing_support::ListWith;
using testing_support::Shown;

struct LobbyTest : ::testing::Test {
  testing_support::Harness h;
  std::vector<const void*> owners;

  void SetUp() override {
    record = {};
    engine::Log::SetEcho(false);
    Games::Lobby::RegisterLobbyScene();
    RegisterStandInScenes();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  // Launches the lobby (with a stored list when given) and runs its first frame.
  void Launch(const std::string& storedList = {}) {
    if (!storedList.empty())
      engine::Preferences::SetString(Games::Lobby::GameHandler::savedGameNamePreference, storedList);
    ASSERT_NE(h.LoadScene("Lobby", engine::LoadMode::Single), nullptr);
    h.Frame();
  }

  Games::Lobby::ViewMap& map() { return *Games::Lobby::ViewMap::instance; }
  Games::GameManager& state() { return *Games::GameManager::instance; }
  Games::Lobby::ViewLoading& loading() { return *Games::Lobby::ViewLoading::instance; }

  engine::Scene* GameScene(GameName g) { return engine::SceneManager::GetSceneByName(Games::ToString(g)); }
  bool IsActive(GameName g) {
    auto* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == Games::ToString(g);
  }

  // Steps until `done` holds; the seconds it took, or -1 after `limit`.
  double Until(const std::function<bool()>& done, double limit = 6) {
    const double start = engine::Time::time();
    while (!done()) {
      if (engine::Time::time() - start > limit) return -1;
      h.Frame();
    }
    return engine::Time::time() - start;
  }

  // Starts a game from the lobby as the island does and runs until its reveal is over.
  void PlayFromMap(GameName g) {
    state().currentGameName = g;
    map().GameClicked(g);
    ASSERT_GE(Until([&] { return GameScene(g) != nullptr; }), 0);
    h.Seconds(1.7);
  }
};

}  // namespace lobby_test
