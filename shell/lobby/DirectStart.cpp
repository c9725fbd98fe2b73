/*
 * Finds the game mode whose name equals the given text and sends it through the map as a click,
 * giving up if there is no map.
 */
#include "shell/lobby/DirectStart.h"

#include "shell/catalogue/GameManager.h"
#include "shell/catalogue/GameName.h"
#include "shell/map/ViewMap.h"
#include "shell/sound/SoundController.h"

namespace Games::Lobby {

bool StartGameDirectly(std::string_view sceneName) {
  auto* map = ViewMap::instance.get();
  if (!map) return false;
  for (GameName g : AllGameNames) {
    if (g == GameName::None || g == GameName::MiniGame || ToString(g) != sceneName) continue;
    // Set before the click, so the map's handling already finds the new current game.
    if (auto* state = GameManager::instance.get()) state->currentGameName = g;
    map->GameClicked(g);
    // As a tap on the island: the map's music fades out.
    if (auto* sound = SoundController::instance.get()) sound->StopMainMusic();
    return true;
  }
  return false;
}

}  // namespace Games::Lobby
