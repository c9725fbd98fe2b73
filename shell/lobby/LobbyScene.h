#pragma once
// The lobby scene "Lobby": the first scene of the game, loaded once and kept for the whole run.
//
// It holds the global state and the unlock store, every lobby view (map, endless-games menu, title
// menu, levels sub-menu, loading view, blink, exit questions), the lobby's popups, the view
// controller that starts it, the pooled sound, the ads, analytics, remote flag and session
// services, and the back-key handler. The game scenes are loaded on top of it.
#include "engine/core/Scene.h"

namespace Games::Lobby {

inline constexpr const char* kLobbySceneName = "Lobby";

// Builds the lobby's objects into the scene being loaded.
void BuildLobby(engine::Scene& scene);

// Registers the scene "Lobby" with the scene manager (once is enough; again does no harm).
void RegisterLobbyScene();

}  // namespace Games::Lobby
