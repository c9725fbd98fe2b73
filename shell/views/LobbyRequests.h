#pragma once
// What the lobby's views and the game scenes ask of the map and the endless-games menu. The
// requests are events: the map and the menu answer them while they are in the lobby, so neither
// the views nor the game-scene contract depend on them, and without a lobby a request does nothing.
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

struct LobbyRequests {
  // The map comes back into view (ViewMap::Show, ViewMap::Back).
  inline static engine::Event<> showMap;
  inline static engine::Event<> mapBack;
  // The endless-games menu opens (ViewMiniGames::OpenMiniGameView).
  inline static engine::Event<> openEndlessGames;
  // The scene flow a game scene calls: home (ViewMap::LobbyButton), replay (ViewMap::ReloadScene),
  // the next game (ViewMap::LoadNextGame) and its scene-loaded notification (ViewMap::OnSceneLoaded).
  inline static engine::Event<Games::GameName, bool> goHome;
  inline static engine::Event<Games::GameName> replay;
  inline static engine::Event<Games::GameName> nextGame;
  inline static engine::Event<engine::Scene*, engine::LoadMode> gameSceneLoaded;
  // A level's end unlocked an endless mode: the unlock notice shows the picture of the level's
  // endless mode (NotificationManager::SetImage) and the map announces it (isMiniGameUnlocked).
  inline static engine::Event<Games::GameName> noticePicture;
  inline static engine::Event<> endlessUnlocked;
};

}  // namespace Games::Lobby
