#include "shell/kit/TutorialHand.h"

#include "engine/core/Node.h"
#include "engine/ui/Tweens.h"

namespace Games::Kit {

namespace {

// Shows the hand at `at` for a new hint; false when there is no hand or the running hint stays.
bool BeginHint(TutorialHand& h, engine::Vec3 at, HintStart start) {
  if (!h.hand) return false;
  if (start == HintStart::KeepRunning && h.sequence.IsActive()) return false;
  h.sequence.Kill();
  h.hand->SetEnabled(true);
  h.hand->color = engine::Color::White();
  engine::Node* n = h.hand->node();
  n->SetPosition({at.x, at.y, n->position().z});
  return true;
}

}  // namespace

void DragHint(TutorialHand h, engine::Vec3 from, engine::Vec3 to, HintStart start) {
  if (!BeginHint(h, from, start)) return;
  engine::Node* n = h.hand->node();
  h.sequence = engine::Sequence::Create();
  h.sequence.Append(engine::Tween::Move(n, {to.x, to.y, n->position().z}, h.move).SetEase(h.ease))
      .Append(engine::ui::TweenAlpha(h.hand, 0, h.fade))
      .SetLoops(-1, engine::LoopType::Restart);
}

void TapHint(TutorialHand h, engine::Vec3 at, HintStart start) {
  if (!BeginHint(h, at, start)) return;
  h.sequence = engine::Sequence::Create();
  h.sequence.Append(engine::ui::TweenAlpha(h.hand, 0, h.fade))
      .Append(engine::ui::TweenAlpha(h.hand, 1, h.fade))
      .SetLoops(-1, engine::LoopType::Restart);
}

void StopHint(TutorialHand h) {
  if (h.hand) h.hand->SetEnabled(false);
  h.sequence.Kill();
}

engine::Sequence Bob(engine::Node* node, float height, float seconds) {
  engine::Sequence s = engine::Sequence::Create();
  if (!node) return s;
  const engine::Vec3 p = node->localPosition();
  s.Append(engine::Tween::LocalMoveY(node, p.y + height, seconds * 0.5f).SetEase(engine::Ease::InOutSine))
      .SetLoops(-1, engine::LoopType::Yoyo);
  return s;
}

}  // namespace Games::Kit
