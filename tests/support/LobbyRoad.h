#pragma once
// The lobby a game's road test starts from: the real lobby scene on its first second with an unlock
// list stored and the privacy notice accepted before; our own ad service with a short rewarded
// video; and an endless mode's tile tapped in the endless-games menu. Header only; a test using it
// links the lobby (shell_lobby).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/store/Preferences.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/lobby/LobbyScene.h"
#include "shell/map/MiniGameSelector.h"
#include "shell/map/ViewMap.h"
#include "shell/map/ViewMiniGames.h"
#include "shell/services/AdNetwork.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Map.h"
#include "support/Touch.h"

namespace testing_support {

// The real lobby as a player who has opened these games finds it: the list stored, the privacy
// notice accepted before, the lobby loaded and run for its first 1.5 s. The lobby scene, or null
// with a test failure.
inline engine::Scene* StartLobbyWith(Harness& h, std::initializer_list<Games::GameName> unlocked) {
  Games::Lobby::RegisterLobbyScene();
  AcceptPrivacy();
  engine::Preferences::SetString(Games::Lobby::GameHandler::savedGameNamePreference, ListWith(unlocked));
  engine::Scene* lobby = h.LoadScene(Games::Lobby::kLobbySceneName, engine::LoadMode::Single);
  EXPECT_NE(lobby, nullptr) << "the lobby does not load";
  h.Seconds(1.5);
  return lobby;
}

// Our own ad service with a rewarded video that loads in 0.5 s and shows for 1 s; installed until
// the returned handle's test puts `nullptr` back (AdNetwork::Install(nullptr) in its tear-down).
inline std::shared_ptr<Games::Lobby::LocalAdNetwork> InstallQuickRewardedVideo() {
  Games::Lobby::LocalAdNetwork::Settings ads;
  ads.rewardedLoadSeconds = 0.5;
  ads.rewardedShowSeconds = 1.0;
  auto network = std::make_shared<Games::Lobby::LocalAdNetwork>(ads);
  Games::Lobby::AdNetwork::Install(network);
  return network;
}

// The map's endless-games button slides the menu in (1.6 s), the tile of `mode` is tapped and the
// mode's scene loads (2.2 s). The scene, or null with a test failure.
inline engine::Scene* TapEndlessTile(Harness& h, Games::GameName mode) {
  auto* map = Games::Lobby::ViewMap::instance.get();
  EXPECT_NE(map, nullptr) << "no map";
  if (!map) return nullptr;
  Tap(h, ScreenPointOf(map->miniGameButton.get()));
  h.Seconds(1.6);
  Games::Lobby::MiniGameSelector* tile = nullptr;
  if (auto* menu = Games::Lobby::ViewMiniGames::instance.get())
    for (auto& ref : menu->miniGameSelectorList)
      if (ref && ref->gameName == mode) tile = ref.get();
  EXPECT_NE(tile, nullptr) << "no tile for " << Games::ToString(mode);
  if (!tile) return nullptr;
  Tap(h, ScreenPointOf(tile->node()));
  EXPECT_EQ(Games::GameManager::instance->currentGameName, mode);
  h.Seconds(2.2);
  engine::Scene* scene = SceneOf(mode);
  EXPECT_NE(scene, nullptr) << "the mode's scene did not load";
  return scene;
}

}  // namespace testing_support
