#pragma once
// One item of the map's scroll bar of games: a tap turns the map to its game.
#include "engine/core/Component.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

class MapScroller : public engine::Component {
  ENGINE_COMPONENT(MapScroller)
  ENGINE_OPS(MapScroller, engine::Component, {"GameSelected", &MapScroller::GameSelected})

 public:
  Games::GameName currentGameName = Games::GameName::CleanUp;
  // The scroll bar's value that brings this item into view, 0..1.
  float scrollOffset = 0;

  void GameSelected();
};

}  // namespace Games::Lobby
