/*
 * Passes a scroll bar tap to the current map, if there is one.
 */
#include "shell/map/MapScroller.h"

#include "shell/map/ViewMap.h"

namespace Games::Lobby {

void MapScroller::GameSelected() {
  if (auto* map = ViewMap::instance.get()) map->NavigateFromScrollerClicked(currentGameName);
}

}  // namespace Games::Lobby
