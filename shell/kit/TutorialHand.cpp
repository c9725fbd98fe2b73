/*
 * Drives a tutorial hand with looping tween sequences and keeps a list of the hands that have a
 * hint, with the point each one presses. Both hints start through one shared step that ends the
 * old sequence, resets the hand and records it; stopping hides the hand and drops its record. The
 * sequence is held by reference, so although the hand settings are passed by value, the caller's
 * own sequence is replaced and killed.
 */
#include "shell/kit/TutorialHand.h"

#include "engine/core/Node.h"
#include "engine/ui/Tweens.h"

namespace Games::Kit {

namespace {

struct HintRecord {
  engine::Ref<engine::ui::Image> hand;
  engine::Vec3 press;
};
std::vector<HintRecord>& Hints() {
  static std::vector<HintRecord> hints;
  return hints;
}
// Also drops records whose image is gone, so passing null only prunes those.
void Forget(const engine::ui::Image* hand) {
  auto& hints = Hints();
  std::erase_if(hints, [hand](const HintRecord& r) { return !r.hand || r.hand.get() == hand; });
}
// Forgetting first keeps one record for each hand.
void Remember(engine::ui::Image* hand, engine::Vec3 press) {
  Forget(hand);
  Hints().push_back({hand, press});
}

// Shows the hand at `at` for a new hint; false when there is no hand or the running hint stays.
bool BeginHint(TutorialHand& h, engine::Vec3 at, HintStart start) {
  if (!h.hand) return false;
  if (start == HintStart::KeepRunning && h.sequence.IsActive()) return false;
  // Killed before the hand is placed, so the old tween can't go on moving or fading it.
  h.sequence.Kill();
  h.hand->SetEnabled(true);
  // Brings back the full opacity that a fade cut short may have lowered.
  h.hand->color = engine::Color::White();
  engine::Node* n = h.hand->node();
  n->SetPosition({at.x, at.y, n->position().z});
  Remember(h.hand, at);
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
  Forget(h.hand);
  h.sequence.Kill();
}

std::vector<ShownHint> ShownHints() {
  // Pruned first, because the loop below uses each hand without a null check.
  Forget(nullptr);
  std::vector<ShownHint> out;
  for (const HintRecord& r : Hints())
    if (engine::ui::Image* hand = r.hand.get(); hand->enabled() && hand->node()->activeInHierarchy())
      out.push_back({hand, r.press});
  return out;
}

engine::Sequence Bob(engine::Node* node, float height, float seconds) {
  engine::Sequence s = engine::Sequence::Create();
  if (!node) return s;
  const engine::Vec3 p = node->localPosition();
  // Half the time goes up and the yoyo loop plays it back: from y 10 with height 20 and 2 seconds,
  // it reaches 30 after 1 second and 10 after 2.
  s.Append(engine::Tween::LocalMoveY(node, p.y + height, seconds * 0.5f).SetEase(engine::Ease::InOutSine))
      .SetLoops(-1, engine::LoopType::Yoyo);
  return s;
}

}  // namespace Games::Kit
