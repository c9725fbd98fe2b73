/*
 * Answers the two exit questions and shows or hides the view around a popup; each answer also
 * hides the box banner.
 */
#include "shell/views/ViewPopups.h"

#include "engine/core/Log.h"
#include "engine/render/Platform.h"
#include "shell/catalogue/GameManager.h"
#include "shell/views/Neighbours.h"

namespace Games::Lobby {

void ViewPopups::OnCreate() {
  UIView::OnCreate();
  instance = engine::Ref<ViewPopups>(this);
}

// A null menu still turns the view on, with no popup in it.
void ViewPopups::ShowCustom(UIPopUPMenu* menu) {
  UIView::Show();
  if (menu) menu->Show(true);
}

void ViewPopups::HideCustom(UIPopUPMenu* menu) {
  if (menu) menu->Hide(false);
  views_detail::HideBoxBanner();
  UIView::Hide();
}

void ViewPopups::YesButtonExitToHomePopUpMenu() {
  engine::Log::Write("x");
  views_detail::HideBoxBanner();
  if (auto* popup = ExitToHomePopUpMenu.get()) popup->Hide(false);
  // Without a global state the request still goes out, with None as the game name.
  auto* gm = Games::GameManager::instance.get();
  LobbyRequests::goHome.Raise(gm ? gm->currentGameName : Games::GameName::None, false);
}

void ViewPopups::NoButtonExitToHomePopUpMenu() {
  engine::Log::Write("y");
  if (auto* popup = ExitToHomePopUpMenu.get()) popup->Hide(false);
  views_detail::HideBoxBanner();
}

void ViewPopups::YesButtonExitGamePopUpMenu() {
  views_detail::HideBoxBanner();
  engine::Platform::Quit();
}

void ViewPopups::NoButtonExitGamePopUpMenu() {
  if (auto* popup = ExitGamePopupMenu.get()) popup->Hide(false);
  views_detail::HideBoxBanner();
}

}  // namespace Games::Lobby
