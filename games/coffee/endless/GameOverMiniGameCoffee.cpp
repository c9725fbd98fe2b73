/*
 * Reads the running score from CoffeeManager, 0 without one, and on a revive resets its state
 * before starting play again.
 */
#include "games/coffee/endless/GameOverMiniGameCoffee.h"

#include "games/coffee/endless/CoffeeManager.h"

int GameOverMiniGameCoffee::CurrentScore() const {
  auto* m = Games::CoffeeMakerMiniGame::CoffeeManager::Instance.get();
  return m ? m->score : 0;
}

void GameOverMiniGameCoffee::ApplyRevive() {
  auto* m = Games::CoffeeMakerMiniGame::CoffeeManager::Instance.get();
  if (!m) return;
  m->ResetRevive();
  m->ResetData();
  m->GameStart();
}
