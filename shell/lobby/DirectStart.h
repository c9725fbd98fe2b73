#pragma once
// Starting a game mode straight from the command line (`--scene NAME`): the lobby's own road, as if
// its island or tile had been tapped.
#include <string_view>

namespace Games::Lobby {

// Once the lobby is up: sets the current game and starts the mode's scene through the map (load
// behind the loading view, blink, reveal). False when the name is no game mode or the map is not
// there yet.
bool StartGameDirectly(std::string_view sceneName);

}  // namespace Games::Lobby
