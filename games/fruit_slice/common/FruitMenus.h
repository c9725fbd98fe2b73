#pragma once
// The popup and pause menu of the fruit-slice scenes on the shell's menu core: the tutorial and
// pause popups over the play; while one holds the game the slicing controller is off, and once
// the tutorial has been shown, closing a popup lets the thrower run. The back key closes the
// newest popup and resumes the game. Each mode's MenuManager derives from MenuManagerCore with
// its own paused flag.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "shell/catalogue/GameName.h"
#include "shell/menus/MenuCore.h"

namespace Games::FruitSlice {

class SlicingControllerBase;

// The look of a popup panel's "IsOpen": the panel pops in, and on closing it and its dimming
// shrink away at once (so that they no longer catch touches while the popup is switched off).
std::shared_ptr<engine::anim::AnimatorController> PopupPanelAnimation();

class MenuManagerCore : public Games::Lobby::MenuManagerBase {
  ENGINE_OPS(MenuManagerCore, Games::Lobby::MenuManagerBase, {"CloseTutorial", &MenuManagerCore::CloseTutorial})

 public:
  MenuManagerCore(const MenuManagerCore&) = default;

  // ---- settings of the scene
  engine::Ref<engine::Node> tutorialPopUp;
  engine::Ref<SlicingControllerBase> FruitSliceController;

  // The tutorial popup's button: the popup closes and play starts.
  void CloseTutorial();

 protected:
  // The popups are laid out for where they stand: no shift of their content.
  explicit MenuManagerCore(Games::GameName ownGame) : MenuManagerBase(ownGame) { switches.popupContentShift = 0; }

  bool& PausedFlag() override = 0;

  void PauseSound() override { ButtonSound(); }
  void ResumeSound() override { ButtonSound(); }
  void Paused() override;
  void Resumed() override;
  void PopupClosing(engine::Node* menu) override;

 private:
  static void ButtonSound();
};

}  // namespace Games::FruitSlice
