#pragma once
// Game modes whose game is not in this build yet still have a scene, so that an island or a tile
// never leaves the player on the loading view: a friendly "coming soon" card with the game's
// picture and a big Home button that goes back to the map.
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

// Registers a "coming soon" scene under the name of every game mode that has no scene yet.
// Call it after every game has registered its own scenes.
void RegisterComingSoonScenes();

}  // namespace Games::Lobby
