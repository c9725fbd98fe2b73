/*
 * Wakes stars in turn from a routine and keeps one shared, endlessly looping button pulse.
 */
#include "shell/views/GameOverStarAnimationUI.h"

namespace Games::Lobby {
namespace {

void Wake(const engine::Ref<engine::anim::Animator>& star) {
  if (auto* a = star.get()) {
    a->node()->SetActive(true);
    a->SetEnabled(true);
  }
}

}  // namespace

engine::Routine GameOverStarAnimationUI::StarAnimation() {
  // Settings are read through a handle: the routine may run on the popup that owns the stars.
  engine::Ref<GameOverStarAnimationUI> self(this);
  // With the default settings the stars wake 1.0, 1.5 and 2.0 s after the start. The handle is
  // tested again after each wait, before a member is read.
  co_await engine::Wait(delay);
  if (!self) co_return;
  Wake(self->star1);
  co_await engine::Wait(self->waitOffset);
  if (!self) co_return;
  Wake(self->star2);
  co_await engine::Wait(self->waitOffset);
  if (!self) co_return;
  Wake(self->star3);
}

void CommonTween::ScaleButtonAnim(engine::Node* obj) {
  // This comes before the null test, so a null obj simply ends the running pulse.
  scaleSequence.Kill(true);
  if (!obj) return;
  engine::Sequence s = engine::Sequence::Create();
  // The last step returns to 1.0, so the next round starts without a jump.
  s.Append(engine::Tween::Scale(obj, 1.15f, 0.25f).SetDelay(1.0f))
      .Append(engine::Tween::Scale(obj, 1.0f, 0.25f))
      .Append(engine::Tween::Scale(obj, 1.15f, 0.15f))
      .Append(engine::Tween::Scale(obj, 1.0f, 0.25f))
      .SetLoops(-1);
  scaleSequence = s;
}

}  // namespace Games::Lobby
