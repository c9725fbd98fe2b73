/*
 * Links the endless game-over dialog to the running game: it takes the score from the board, or 0
 * without one, and passes a revive on to the scene controller.
 */
#include "games/candy_collect/endless/GameOverMiniGameCandyCollect.h"

#include "games/candy_collect/endless/CandyCollectMiniGame.h"
#include "games/candy_collect/endless/CandyMiniGameManager.h"

int GameOverMiniGameCandyCollect::CurrentScore() const {
  auto* board = Games::CandyCollectMiniGame::CandyCollectManager::Instance.get();
  return board ? board->ScoreSet : 0;
}

void GameOverMiniGameCandyCollect::ApplyRevive() {
  if (auto* controller = CandyMiniGameManager::instance.get()) controller->Revive();
}
