/*
 * Holds and releases touches through the one registered blocker, doing nothing when there is none,
 * and keeps a single level transition alive.
 */
#include "games/cotton_candy/level/BlockClicks.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace Games::CottonCandyShop {

void BlockClicks::HoldInput(float seconds) {
  if (auto* b = Instance.get()) {
    b->SetBlockAll(true);
    b->SetBlockAllDelay(seconds, false);
  }
}

void BlockClicks::Block() {
  if (auto* b = Instance.get()) b->SetBlockAll(true);
}

void LevelTransition::OnCreate() {
  // The second test lets the registered object itself pass; a copy returns before it can overwrite
  // Instance.
  if (Instance && Instance.get() != this) {
    engine::Destroy(node());
    return;
  }
  Instance = this;
}

void LevelTransition::OnStart() { engine::SceneManager::KeepAcrossScenes(node()); }

void LevelTransition::ShowScene() { BlockClicks::HoldInput(1); }

}  // namespace Games::CottonCandyShop
