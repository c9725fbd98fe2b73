#pragma once
// The clean-up scene's popups, on the shell's menu core: the menu manager that opens and closes
// them (the tutorial popup of the first part among them) and the panel component that drives each
// one's open and close animation through its animator's "IsOpen" parameter.
//
// The back key closes the popup opened last that is still showing (one action per press: the
// lobby does not ask "Go home?" on the same press); it never quits the app and never pauses the
// game. Scene loads asked for by a button go through the lobby's scene flow (home or replay),
// never in place of the lobby.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/menus/MenuCore.h"

namespace Games::CleanUp {

class Menu : public Games::Lobby::MenuPanel {
  ENGINE_COMPONENT(Menu)
 public:
  Menu() = default;
  Menu(const Menu&) = default;
};

class MenuManager : public Games::Lobby::MenuManagerBase {
  ENGINE_COMPONENT(MenuManager)
  ENGINE_OPS(MenuManager, Games::Lobby::MenuManagerBase, {"Play_ButtonClick", &MenuManager::Play_ButtonClick},
             {"OpenPrivacyPolicyLink", &MenuManager::OpenPrivacyPolicyLink})

 public:
  // Delay of LoadSceneWithDelay.
  static constexpr float kLoadDelay = 1.0f;
  // Time from ClosePopUpMenu until the popup is switched off (its close animation).
  static constexpr float kHideDelay = 1.2f;

  MenuManager();
  MenuManager(const MenuManager&) = default;

  // ---- setting of the scene (`popups`, whose children are the popups, is the base's)
  engine::Ref<engine::Node> tutorial;  // the tutorial popup

  // One second later: "Lobby" goes home and this scene's own name replays it, both through the
  // lobby's scene flow (nothing without the lobby); other names are logged and left alone.
  engine::Routine LoadSceneWithDelay(std::string levelName);
  void Play_ButtonClick() {}
  void OpenPrivacyPolicyLink() {}

 protected:
  void OnStart() override;
  void PopupClosing(engine::Node* menu) override;
};

}  // namespace Games::CleanUp
