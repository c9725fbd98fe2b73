#pragma once
// The pause menu of the coffee counter: the shell's menu core with the counter's click sound on
// pause and resume; the back key closes the newest popup and resumes a paused game.
#include "shell/menus/MenuCore.h"

namespace Games::CoffeeMakerMiniGame {

class MenuManager : public Games::Lobby::MenuManagerBase {
  ENGINE_COMPONENT(MenuManager)
 public:
  inline static bool gamePaused = false;

  MenuManager() : MenuManagerBase(Games::GameName::CoffeeMakerFun) {}
  MenuManager(const MenuManager&) = default;

 protected:
  bool& PausedFlag() override { return gamePaused; }
  void PauseSound() override;
  void ResumeSound() override;
};

// The panels of the counter's menus are the shell's.
using Manu = Games::Lobby::MenuPanel;

}  // namespace Games::CoffeeMakerMiniGame
