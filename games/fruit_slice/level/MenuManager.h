#pragma once
// The level's popup and pause menu (the shared menu with the level's paused flag).
#include "games/fruit_slice/common/FruitMenus.h"

namespace Games::FruitSlice {

class MenuManager : public MenuManagerCore {
  ENGINE_COMPONENT(MenuManager)

 public:
  // True while a popup holds the game (the tutorial, the pause).
  inline static bool gamePaused = false;

  MenuManager() : MenuManagerCore(Games::GameName::FruitSlice) {}
  MenuManager(const MenuManager&) = default;

 protected:
  bool& PausedFlag() override { return gamePaused; }
};

}  // namespace Games::FruitSlice
