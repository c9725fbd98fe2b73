#include "games/cotton_candy/level/BlockClicks.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace Games::CottonCandyShop {

void BlockClicks::OnCreate() {
  Instance = this;
  FindLayer();
}

void BlockClicks::FindLayer() {
  if (BlockAll) return;
  if (engine::Node* n = engine::FindNode("BlockAll")) BlockAll = n->Get<engine::ui::Group>();
}

void BlockClicks::SetBlockAll(bool blockRays) {
  FindLayer();
  if (auto* g = BlockAll.get()) g->catchesTouches = blockRays;
}

bool BlockClicks::blocking() const {
  const auto* g = BlockAll.get();
  return g && g->catchesTouches;
}

void BlockClicks::SetBlockAllDelay(float time, bool blockRays) {
  StopAllRoutines();
  StartRoutine(SetAfter(time, blockRays));
}

engine::Routine BlockClicks::SetAfter(float time, bool blockRays) {
  FindLayer();
  co_await engine::Wait(time);
  SetBlockAll(blockRays);
}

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
  if (Instance && Instance.get() != this) {
    engine::Destroy(node());
    return;
  }
  Instance = this;
}

void LevelTransition::OnStart() { engine::SceneManager::KeepAcrossScenes(node()); }

void LevelTransition::ShowScene() { BlockClicks::HoldInput(1); }

}  // namespace Games::CottonCandyShop

void CandyEatBlockClick::OnCreate() {
  Instance = this;
  FindLayer();
}
