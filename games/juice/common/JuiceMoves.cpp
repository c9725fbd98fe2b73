/*
 * Chains short tweens for the stations' items and plays the sounds of their steps. Each move hands
 * on through a completion callback; with a null item it returns at once and the callback never
 * runs.
 */
#include "games/juice/common/JuiceMoves.h"

#include "engine/tween/Tween.h"
#include "shell/sound/SoundController.h"

namespace Games::Juice {

void Tilt(engine::Node* item, std::function<void()> poured) {
  if (!item) return;
  engine::Tween::Rotate(item, {0, 0, 50}, 1).OnComplete(std::move(poured));
}

// The carry starts only after the turn has finished, so with turnSeconds 0.5 atHome runs after
// about 1.5 s.
void UprightAndHome(engine::Node* item, engine::Vec3 home, float turnSeconds, std::function<void()> atHome) {
  if (!item) return;
  // Bound to the item: nothing runs once it is gone.
  engine::Tween::Rotate(item, {0, 0, 0}, turnSeconds).OnComplete([item, home, atHome = std::move(atHome)] {
    // Keeps the item's own depth: home {3, 4, 9} with the item at z 2 ends at {3, 4, 2}.
    engine::Tween::Move(item, {home.x, home.y, item->position().z}, 1).OnComplete(atHome);
  });
}

void CarryTo(engine::Node* item, engine::Vec3 to, std::function<void()> there) {
  if (!item) return;
  engine::Tween::Move(item, {to.x, to.y, item->position().z}, 1).OnComplete(std::move(there));
}

namespace Sound {

namespace {
Games::Lobby::SoundController* Facade() { return Games::Lobby::SoundController::instance.get(); }
}  // namespace

void Happy() {
  if (auto* s = Facade()) s->PlayRandomHappySound();
}

void Success() {
  if (auto* s = Facade()) s->SuccessSound();
}

void Done() {
  if (auto* s = Facade()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

void Milk() {
  if (auto* s = Facade()) s->CoffeeMilkSound();
}

void Unhappy() {
  if (auto* s = Facade()) {
    s->WrongSound();
    s->PlayRandomSadSound();
  }
}

void Coins() {
  if (auto* s = Facade()) s->CoinCollectSound();
}

}  // namespace Sound

}  // namespace Games::Juice
