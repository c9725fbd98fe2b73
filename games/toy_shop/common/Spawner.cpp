/*
 * Runs one endless wait-and-spawn routine per spawner; a new start stops the old routine first, so
 * two never spawn side by side.
 */
#include "games/toy_shop/common/Spawner.h"

namespace Games::ToyShop {

void SpawnerBase::StartSpawning(engine::Component* hintOwner) {
  StopMoving();
  spawner_ = StartRoutine(StartMoving());
  if (auto* a = basketAnimation.get()) a->StartRoutine(a->Wait());
  if (auto* a = menuAnimation.get()) a->StartRoutine(a->Wait());
  if (hintOwner) hintOwner->Invoke("DelayTextTutorial", 1.0f);
}

engine::Routine SpawnerBase::StartMoving() {
  for (;;) {
    // Read anew each round, so a changed interval counts from the next wait.
    co_await engine::Wait(timeInterval);
    Spawn();
  }
}

void SpawnerBase::StopMoving() {
  if (spawner_.valid()) StopRoutine(spawner_);
  spawner_ = {};
}

}  // namespace Games::ToyShop
