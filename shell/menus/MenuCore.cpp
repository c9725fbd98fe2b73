/*
 * Opens and closes menu and popup panels and ties pausing, resuming and leaving the scene to them.
 * Showing a popup activates its node and raises the panel's open flag; closing lowers the flag at
 * once and leaves the switch-off to a delayed routine. The list of closing popups links the two: a
 * close adds the popup, a reopening takes it out, and the routine switches off only what is still
 * listed. Pausing, resuming and leaving change the paused flag and the time scale together.
 */
#include "shell/menus/MenuCore.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Platform.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "shell/kit/BackKey.h"
#include "shell/sound/SoundController.h"
#include "shell/views/LobbyRequests.h"

namespace Games::Lobby {

// ---------------------------------------------------------------- the panel

void MenuPanel::OnCreate() {
  _animtor = engine::Ref<engine::anim::Animator>(node()->Get<engine::anim::Animator>());
  // The panels animate while the game is paused.
  if (auto* a = _animtor.get()) a->updateMode = engine::anim::AnimatorUpdateMode::UnscaledTime;
  if (auto* rect = node()->Get<engine::ui::RectLayout>()) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}

bool MenuPanel::IsOpen() const {
  if (auto* a = _animtor.get()) return a->GetBool(kIsOpenParameter);
  return open_;
}

void MenuPanel::SetIsOpen(bool open) {
  open_ = open;
  if (auto* a = _animtor.get()) a->SetBool(kIsOpenParameter, open);
  // A panel that has begun to close takes no more touches: what is under it (the play) answers at
  // once, not only when the close animation has ended.
  auto* group = node()->Get<engine::ui::Group>();
  // A panel opened without a group has no touch block to lift, so a group is added only at the
  // first close and reused from then on.
  if (!group && !open) group = node()->Add<engine::ui::Group>();
  if (group) group->catchesTouches = open;
}

void MenuPanel::ResetObject() { node()->SetActive(false); }

void MenuPanel::DisableObject(const std::string& gameObjectName) {
  if (engine::Node* n = engine::FindNode(gameObjectName); n && n->activeSelf()) n->SetActive(false);
}

// ---------------------------------------------------------------- the manager

namespace {

MenuPanel* PanelOf(engine::Node* menu) { return menu ? menu->Get<MenuPanel>() : nullptr; }

}  // namespace

void MenuManagerBase::OnCreate() {
  engine::Platform::SetTargetFrameRate(60);
  engine::Input::SetMultiTouchEnabled(false);
  for (auto& ref : disabledObjects)
    if (engine::Node* n = ref.get()) n->SetActive(false);
  BackKey::Reset();
}

// Finds each popup's content by position, as the first child of the popup's second child. With the
// default shift of 50, content at y 20 ends at y -30. Popups without that structure or without a
// layout stay as they are.
void MenuManagerBase::OnStart() {
  engine::Node* parent = popups.get();
  if (!parent || switches.popupContentShift == 0) return;
  for (const auto& popup : parent->children()) {
    engine::Node* second = popup->GetChild(1);
    engine::Node* content = second ? second->GetChild(0) : nullptr;
    auto* rect = content ? content->Get<engine::ui::RectLayout>() : nullptr;
    if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, -switches.popupContentShift});
  }
}

void MenuManagerBase::OnUpdate() {
  if (engine::Input::backPressed() && switches.backKey != BackKeyUse::Ignore) BackKeyPressed();
}

// Walks the children backwards, as the last one is topmost, and passes over hidden and closing
// popups. With A and B open, one press closes B, and a second press during B's hide delay already
// closes A. With no popup to close, the press is not taken.
void MenuManagerBase::BackKeyPressed() {
  if (engine::Node* parent = popups.get()) {
    const auto& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      engine::Node* popup = it->get();
      if (!popup->activeInHierarchy() || IsClosing(popup)) continue;
      BackKey::Take();
      ClosePopUpMenu(popup);
      // If the popup just closed is the pause popup, UnpauseGame's own ClosePopUpMenu call finds
      // it already closing and returns, so the exit sound and the hook do not run twice.
      if (switches.backKey == BackKeyUse::ClosePopupAndResume && PausedFlag()) UnpauseGame();
      engine::Log::Write("Exit");
      return;
    }
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  engine::Log::Write("interstitial/vieo scene name" + (active ? active->name() : std::string()));
  engine::Log::Write("Exit");
}

// Lowers the old menu's open flag but leaves its node active. A null menu closes the current one
// and opens nothing.
void MenuManagerBase::ShowMenu(engine::Node* menu) {
  if (auto* open = currentMenu.get()) open->SetIsOpen(false);
  if (!menu) return;
  menu->SetActive(true);
  currentMenu = engine::Ref<MenuPanel>(PanelOf(menu));
  if (auto* panel = currentMenu.get()) panel->SetIsOpen(true);
}

// Switches the node off at once, without the delay that popups get.
void MenuManagerBase::CloseMenu(engine::Node* menu) {
  if (!menu) return;
  if (auto* panel = PanelOf(menu)) panel->SetIsOpen(false);
  menu->SetActive(false);
}

bool MenuManagerBase::IsClosing(const engine::Node* menu) const {
  return std::any_of(closing_.begin(), closing_.end(), [menu](const auto& ref) { return ref.get() == menu; });
}

void MenuManagerBase::ShowPopUpMenu(engine::Node* menu) {
  if (switches.entrySound)
    if (auto* sound = SoundController::instance.get()) sound->PopupEntrySound();
  // A null menu has still played the entry sound by now.
  if (!menu) return;
  // Opened again while closing: it stays on.
  std::erase_if(closing_, [menu](const auto& ref) { return !ref || ref.get() == menu; });
  menu->SetActive(true);
  currentPopUpMenu = engine::Ref<MenuPanel>(PanelOf(menu));
  if (auto* panel = currentPopUpMenu.get()) panel->SetIsOpen(true);
}

// A null menu still plays the exit sound and reaches PopupClosing, so overrides must accept null.
void MenuManagerBase::ClosePopUpMenu(engine::Node* menu) {
  if (menu && IsClosing(menu)) return;
  engine::Log::Write("In close popup menu");
  if (switches.exitSound)
    if (auto* sound = SoundController::instance.get()) sound->PopupExitSound();
  PopupClosing(menu);
  if (!menu) return;
  closing_.emplace_back(menu);
  StartRoutine(HidePopUp(engine::Ref<engine::Node>(menu)));
}

// Holds a Ref across the wait, because the node may be destroyed before the delay ends.
engine::Routine MenuManagerBase::HidePopUp(engine::Ref<engine::Node> menu) {
  if (auto* panel = PanelOf(menu.get())) panel->SetIsOpen(false);
  co_await engine::Wait(switches.hideDelay);
  engine::Node* n = menu.get();
  if (!n || !IsClosing(n)) co_return;  // gone, or opened again meanwhile
  std::erase_if(closing_, [n](const auto& ref) { return !ref || ref.get() == n; });
  n->SetActive(false);
}

void MenuManagerBase::PauseGame() {
  PauseSound();
  PausedFlag() = true;
  ShowPopUpMenu(pausePopUp.get());
  engine::Time::SetTimeScale(0);
  Paused();
}

// The close starts while the time scale is still 0. Its delay counts game time, so it runs down
// only after the scale is back at 1.
void MenuManagerBase::UnpauseGame() {
  ResumeSound();
  PausedFlag() = false;
  ClosePopUpMenu(pausePopUp.get());
  engine::Time::SetTimeScale(1);
  Resumed();
}

void MenuManagerBase::HomeButton() {
  if (!LobbyRequests::goHome.HasSubscribers()) return;
  // Reset before the request goes out, so the paused state and the zero time scale do not carry
  // over to what comes next.
  PausedFlag() = false;
  engine::Time::SetTimeScale(1);
  LobbyRequests::goHome.Raise(ownGame, false);
}

void MenuManagerBase::ReloadScene() {
  if (!LobbyRequests::replay.HasSubscribers()) return;
  PausedFlag() = false;
  engine::Time::SetTimeScale(1);
  LobbyRequests::replay.Raise(ownGame);
}

void MenuManagerBase::EnableObject(engine::Node* gameObject) {
  if (gameObject && !gameObject->activeSelf()) gameObject->SetActive(true);
}

void MenuManagerBase::DisableObject(engine::Node* gameObject) {
  if (gameObject && gameObject->activeSelf()) gameObject->SetActive(false);
}

// Decides by visibility in the hierarchy: an object that is on under a hidden parent counts as off
// and so stays on.
void MenuManagerBase::ToggleObject(engine::Node* go) {
  if (go) go->SetActive(!go->activeInHierarchy());
}

void MenuManagerBase::ShowMessage(const std::string& message) { engine::Log::Write(message); }

void MenuManagerBase::AppQuit() { engine::Platform::Quit(); }

}  // namespace Games::Lobby
