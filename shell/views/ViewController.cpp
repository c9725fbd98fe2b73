/*
 * Switches the lobby between views, with currentView as the one to hide on the next change.
 */
#include "shell/views/ViewController.h"

#include "engine/core/Input.h"
#include "engine/render/Platform.h"

namespace Games::Lobby {

void ViewController::OnCreate() {
  instance = engine::Ref<ViewController>(this);
  engine::Platform::KeepScreenAwake(true);
}

void ViewController::OnStart() {
  engine::Input::SetMultiTouchEnabled(false);
  // ChangeView hides only currentView, which covers none of the other views, so they are turned
  // off here first.
  for (auto* view : {viewLoading.get(), viewWelcome.get(), viewMainMenu.get(), viewMap.get(), viewGameOver.get(),
                     viweSubmenu.get()})
    if (view) view->Hide();
  ChangeView(debugView ? debugView.get() : viewMap.get());
}

// A null target hides the current view and leaves none current.
void ViewController::ChangeView(UIView* targetView) {
  if (auto* current = currentView.get()) current->Hide();
  currentView = engine::Ref<UIView>(targetView);
  if (targetView) targetView->Show();
}

}  // namespace Games::Lobby
