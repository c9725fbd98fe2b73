/*
 * Holds back touches through one full-screen layer and swaps a picture's sprite with a fade. The
 * blocker finds its layer by name when first needed and keeps the reference; delayed changes run
 * as routines on the blocker itself.
 */
#include "games/cotton_candy/common/Shared.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Games::CottonCandyCommon {

void InputBlocker::OnCreate() {
  RegisterInstance();
  FindLayer();
}

void InputBlocker::FindLayer() {
  if (BlockAll) return;
  if (engine::Node* n = engine::FindNode("BlockAll")) BlockAll = n->Get<engine::ui::Group>();
}

void InputBlocker::SetBlockAll(bool blockRays) {
  FindLayer();
  if (auto* g = BlockAll.get()) g->catchesTouches = blockRays;
}

void InputBlocker::SetBlockAllDelay(float time, bool blockRays) {
  // Without this stop, an earlier pending change would still fire and could let touches through
  // too early.
  StopAllRoutines();
  StartRoutine(SetAfter(time, blockRays));
}

engine::Routine InputBlocker::SetAfter(float time, bool blockRays) {
  FindLayer();
  co_await engine::Wait(time);
  SetBlockAll(blockRays);
}

engine::Routine CrossFade(engine::Ref<engine::ui::Image> image, std::shared_ptr<engine::Sprite> sprite) {
  if (!image) co_return;
  float a = image->color.a;
  image->SetEnabled(true);
  while (a > 0) {
    co_await engine::EndOfFrame();
    // The picture may be destroyed during the frame's wait, so the reference is tested again after
    // each one.
    if (!image) co_return;
    a -= 5 * engine::Time::deltaTime();
    image->color = {1, 1, 1, std::max(0.0f, a)};
  }
  image->sprite = std::move(sprite);
  while (a < 1) {
    co_await engine::EndOfFrame();
    if (!image) co_return;
    a += 2 * engine::Time::deltaTime();
    image->color = {1, 1, 1, std::min(1.0f, a)};
  }
  image->color = engine::Color::White();
}

std::vector<bool> EvenFlags(int length) {
  std::vector<bool> v(static_cast<size_t>(length), false);
  // A length of 5 gives true, false, true, false, true.
  for (int i = 0; i < length; i += 2) v[static_cast<size_t>(i)] = true;
  return v;
}

}  // namespace Games::CottonCandyCommon
