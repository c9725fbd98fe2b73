/*
 * Shows and hides the view together with its inner popup, the view first and the popup animated.
 */
#include "shell/views/GameOverCleanUp.h"

void GameOverCleanUp::OnCreate() {
  instance = engine::Ref<GameOverCleanUp>(this);
  UIView::OnCreate();
}

void GameOverCleanUp::Show() {
  UIView::Show();
  if (auto* popup = gameOverPopup.get()) popup->Show(true);
}

void GameOverCleanUp::Hide() {
  UIView::Hide();
  if (auto* popup = gameOverPopup.get()) popup->Hide(true);
}
