/*
 * Plays the counter's click through CoffeeManager on both pause and resume, and stays silent when
 * there is no manager.
 */
#include "games/coffee/endless/MenuManager.h"

#include "games/coffee/endless/CoffeeManager.h"

namespace Games::CoffeeMakerMiniGame {

void MenuManager::PauseSound() {
  if (auto* m = CoffeeManager::Instance.get()) m->ButtonSound();
}

void MenuManager::ResumeSound() {
  if (auto* m = CoffeeManager::Instance.get()) m->ButtonSound();
}

}  // namespace Games::CoffeeMakerMiniGame
