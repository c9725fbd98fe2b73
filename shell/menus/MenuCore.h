#pragma once
// The pause and popup menus of the game scenes, once for all of them.
//
// MenuPanel sits on each menu or popup panel; its animator's bool parameter "IsOpen" plays the
// panel's open and close animations, on the unscaled clock, so a pause popup opens while the game
// is frozen. The panel stretches over its parent.
//
// MenuManagerBase opens and closes the panels, pauses and resumes the game, answers the back key
// and leaves the scene:
//  - ShowMenu: one menu open at a time. ShowPopUpMenu / ClosePopUpMenu: popups open over each other;
//    a closing popup is switched off `hideDelay` seconds of game time after its close starts. A
//    popup already closing is not closed again, and one opened again while closing stays on.
//  - PauseGame: time scale 0 with the pause popup open; UnpauseGame: the popup closes, time scale 1.
//  - HomeButton / ReloadScene: the game is unpaused (time scale 1), then the map goes home or
//    replays the own game; without the lobby nothing happens.
//  - The back key (switch `backKey`): closes the newest open popup (the last active child of
//    `popups`) and, with ClosePopupAndResume, resumes a paused game. A press the menu acts on is
//    taken (BackKey), so the lobby does not ask "Go home?" on the same press.
// What differs per game are the switches and the virtual hooks:
//
//   class MenuManager : public Games::Lobby::MenuManagerBase {
//     ENGINE_COMPONENT(MenuManager)
//    public:
//     inline static bool gamePaused = false;
//     MenuManager() : MenuManagerBase(Games::GameName::fruitSliceeFun) { switches.backKey = BackKeyUse::Ignore; }
//    protected:
//     bool& PausedFlag() override { return gamePaused; }
//     void Paused() override { slicer->SetEnabled(false); }
//     void Resumed() override { slicer->SetEnabled(true); }
//   };
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

class MenuPanel : public engine::Component {
  ENGINE_COMPONENT(MenuPanel)
  ENGINE_OPS(MenuPanel, engine::Component, {"ResetObject", &MenuPanel::ResetObject})

 public:
  static constexpr const char* kIsOpenParameter = "IsOpen";

  engine::Ref<engine::anim::Animator> _animtor;  // the panel's animator, taken on creation

  // The animator's "IsOpen" (a flag of the panel's own without an animator).
  bool IsOpen() const;
  void SetIsOpen(bool open);
  // Switches the panel off.
  void ResetObject();
  // Switches off the active scene object of that name, when there is one.
  static void DisableObject(const std::string& gameObjectName);

 protected:
  void OnCreate() override;

 private:
  bool open_ = false;
};

class MenuManagerBase : public engine::Component {
  ENGINE_OPS(MenuManagerBase, engine::Component, {"PauseGame", &MenuManagerBase::PauseGame},
             {"UnpauseGame", &MenuManagerBase::UnpauseGame}, {"HomeButton", &MenuManagerBase::HomeButton},
             {"ReloadScene", &MenuManagerBase::ReloadScene})

 public:
  // What the back key does in the scene.
  enum class BackKeyUse {
    Ignore,               // nothing: the lobby's handler has the press
    ClosePopup,           // closes the newest open popup
    ClosePopupAndResume,  // the same, and resumes a paused game
  };
  struct Switches {
    BackKeyUse backKey = BackKeyUse::ClosePopupAndResume;
    bool entrySound = true;        // the popup entry sound on ShowPopUpMenu
    bool exitSound = true;         // the popup exit sound on ClosePopUpMenu
    float hideDelay = 1.2f;        // seconds of game time from a popup's close to its switch-off
    float popupContentShift = 50;  // first frame: each popup's content moves down by this
  };

  // The game mode whose scene this is (the leave buttons' argument).
  const Games::GameName ownGame;
  Switches switches;

  // ---- settings of the game scene
  std::vector<engine::Ref<engine::Node>> disabledObjects;  // switched off on creation; may be empty
  engine::Ref<engine::Node> pausePopUp;
  engine::Ref<engine::Node> popups;  // its children are the popups, the last one topmost

  // ---- state
  engine::Ref<MenuPanel> currentMenu;
  engine::Ref<MenuPanel> currentPopUpMenu;

  MenuManagerBase(const MenuManagerBase&) = default;

  void ShowMenu(engine::Node* menu);
  void CloseMenu(engine::Node* menu);
  void ShowPopUpMenu(engine::Node* menu);
  void ClosePopUpMenu(engine::Node* menu);
  void PauseGame();
  void UnpauseGame();
  void HomeButton();
  void ReloadScene();
  static void EnableObject(engine::Node* gameObject);
  static void DisableObject(engine::Node* gameObject);
  static void ToggleObject(engine::Node* go);
  static void ShowMessage(const std::string& message);
  static void AppQuit();

  bool gamePaused() { return PausedFlag(); }
  // The popup is closing (its switch-off is pending).
  bool IsClosing(const engine::Node* menu) const;

 protected:
  explicit MenuManagerBase(Games::GameName ownGame) : ownGame(ownGame) {}

  // The game's paused flag (a static of the game's own namespace); a flag of the manager's own
  // by default.
  virtual bool& PausedFlag() { return paused_; }
  // The click of the pause and resume buttons (the game's own button sound).
  virtual void PauseSound() {}
  virtual void ResumeSound() {}
  // After the pause has set the time scale to 0 / after the resume has set it to 1.
  virtual void Paused() {}
  virtual void Resumed() {}
  // A popup's close has started (the game may start play here, for a tutorial popup).
  virtual void PopupClosing(engine::Node* /*menu*/) {}

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine HidePopUp(engine::Ref<engine::Node> menu);
  void BackKeyPressed();
  bool paused_ = false;
  std::vector<engine::Ref<engine::Node>> closing_;
};

}  // namespace Games::Lobby
