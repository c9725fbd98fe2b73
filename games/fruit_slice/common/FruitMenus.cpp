/*
 * Supplies the open and close animation of the popups and turns the menu's pause events into
 * switching the slicing controller off and on. A closing popup also switches the thrower on, but
 * only once the controller reports the tutorial done.
 */
#include "games/fruit_slice/common/FruitMenus.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::FruitSlice {

namespace anim = engine::anim;

std::shared_ptr<anim::AnimatorController> PopupPanelAnimation() {
  auto open = std::make_shared<anim::AnimationClip>("Open");
  open->AddCurve("Tint", "scale").Key(0, {1, 1, 1});
  open->AddCurve("Panel", "scale").Key(0, {0.6f, 0.6f, 1}).Key(0.18f, {1.06f, 1.06f, 1}).Key(0.28f, {1, 1, 1});
  auto closed = std::make_shared<anim::AnimationClip>("Closed");
  // The dimming is at zero scale from its first key, while the panel takes 0.2 s to shrink.
  closed->AddCurve("Tint", "scale").Key(0, {0, 0, 1});
  closed->AddCurve("Panel", "scale").Key(0, {1, 1, 1}).Key(0.2f, {0, 0, 1});
  auto c = std::make_shared<anim::AnimatorController>();
  c->AddBool(Games::Lobby::MenuPanel::kIsOpenParameter);
  auto& layer = c->AddLayer("Base");
  layer.AddState("Closed", closed);
  layer.AddState("Open", open);
  layer.AddTransition("Closed", "Open").WhenBool(Games::Lobby::MenuPanel::kIsOpenParameter, true);
  layer.AddTransition("Open", "Closed").WhenBool(Games::Lobby::MenuPanel::kIsOpenParameter, false);
  return c;
}

void MenuManagerCore::ButtonSound() {
  if (auto* menu = Games::Lobby::ViewMainMenu::instance.get()) menu->ButtonSound();
}

void MenuManagerCore::Paused() {
  if (FruitSliceController) FruitSliceController->SetEnabled(false);
}

void MenuManagerCore::Resumed() {
  if (FruitSliceController) FruitSliceController->SetEnabled(true);
}

void MenuManagerCore::PopupClosing(engine::Node*) {
  SlicingControllerBase* slicer = FruitSliceController.get();
  // Before the tutorial is done, a closing popup must not start the throwing.
  if (slicer && slicer->isTutorialDone && slicer->fruitSpawner) slicer->fruitSpawner->SetEnabled(true);
}

void MenuManagerCore::CloseTutorial() {
  ButtonSound();
  // This method does not call UnpauseGame, so it sets back the flag, the time scale and the
  // controller itself.
  PausedFlag() = false;
  ClosePopUpMenu(tutorialPopUp.get());
  engine::Time::SetTimeScale(1);
  Resumed();
}

}  // namespace Games::FruitSlice
