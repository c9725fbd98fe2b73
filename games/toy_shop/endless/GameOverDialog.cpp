/*
 * Links the shell's game-over dialog to the spawner and the play view, each found through its
 * static instance and skipped when absent.
 */
#include "games/toy_shop/endless/GameOverDialog.h"

#include "games/toy_shop/endless/ToyCollectFun.h"

namespace Games::ToyCollectMiniGame {

void ViewGameOver::Show() {
  if (auto* gm = GameManager::instance.get()) {
    gm->StopMoving();
    gm->gameState = GameState::InMenu;
  }
  EndlessGameOver::Show();
}

int ViewGameOver::CurrentScore() const {
  auto* view = ViewGamePlay::instance.get();
  return view ? view->ScoreInt : 0;
}

void ViewGameOver::ApplyRevive() {
  // SetData waits 0.5 s before it spawns, so the resets below are done before a new part appears.
  if (auto* gm = GameManager::instance.get()) StartRoutine(gm->SetData());
  if (auto* view = ViewGamePlay::instance.get()) {
    view->ResetRevive();
    view->Reset();
  }
}

}  // namespace Games::ToyCollectMiniGame
