/*
 * Gives the game-over dialog the run's score, and carries out a revive by clearing the stations
 * and starting play again.
 */
#include "games/fastfood/endless/GameOverMiniGameFood.h"

#include "engine/render/Particles.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"

namespace Games::FastFoodMiniGame {

int GameOverMiniGameFood::CurrentScore() const {
  auto* m = Main();
  return m ? m->score : 0;
}

// ResetRevive destroys both customers, so it has to run before GameStart, which makes a new one at
// once. A station without an instance is skipped.
void GameOverMiniGameFood::ApplyRevive() {
  auto* m = Main();
  if (!m) return;
  m->ResetRevive();
  if (auto* fries = FrechFriesManager::Instance.get()) fries->ResetFries();
  if (auto* hotDog = HotDogManager::Instance.get()) hotDog->ResetHotDog();
  if (auto* sandwich = SandwichManager::Instance.get()) sandwich->ResetSandwich();
  if (auto* burger = MinGameBurgerManager::Instance.get()) burger->ResetData();
  if (auto* serve = CustomerServe::Instance.get()) serve->ResetItems();
  m->GameStart();
}

}  // namespace Games::FastFoodMiniGame
