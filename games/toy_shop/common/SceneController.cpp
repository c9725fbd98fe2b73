/*
 * Keeps one view shown at a time: ChangeView hides the remembered view before showing the next,
 * and null leaves none shown.
 */
#include "games/toy_shop/common/SceneController.h"

namespace Games::ToyShop {

void SceneController::OnStart() {
  for (auto* view : {viewGamePlay.get(), viewGameOver.get()})
    if (view) view->Hide();
  ChangeView(debugView ? debugView.get() : viewGamePlay.get());
}

void SceneController::ChangeView(Games::GameOver::UIView* view) {
  if (auto* current = currentView.get()) current->Hide();
  currentView = view;
  if (view) view->Show();
}

}  // namespace Games::ToyShop
