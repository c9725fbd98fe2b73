#pragma once
// The station operations both popcorn controllers share, on the fields they have by the same
// names: the hint hand, the making of station clones, the row of boxes, the machine's button and
// the bob of a customer.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "games/popcorn/common/PopcornPieces.h"

namespace Games::Popcorn {

// The hint hand turned by `turn` degrees about the view axis (on top of its turn so far), then
// moving from `from` to `to` in `seconds` and fading out, again and again.
template <class Ctrl>
void HandHint(Ctrl* m, engine::Vec3 from, engine::Vec3 to, float seconds, float turn) {
  engine::ui::Image* hand = m->tutorial.get();
  if (!hand) return;
  if (turn != 0) {
    engine::Node* n = hand->node();
    const engine::Vec3 e = n->localEulerAngles();
    n->SetLocalEulerAngles({e.x, e.y, e.z + turn});
  }
  Kit::DragHint({hand, m->TutorialSequence, 0.5f, seconds}, from, to);
}

template <class Ctrl>
void StopHandHint(Ctrl* m) {
  Kit::StopHint({m->tutorial.get(), m->TutorialSequence});
}

// A clone of `templ` under the station parent, at the world point of `at` (where the template
// stands when null), scale 1.
template <class Ctrl>
engine::Node* MakeStation(Ctrl* m, engine::Node* templ, const engine::Node* at) {
  if (!templ) return nullptr;
  engine::Node* made = engine::Node::Clone(*templ, m->dragbleParent.get());
  if (at) Kit::PlaceWorld(made, Kit::WorldPos(at));
  made->SetLocalScale({1, 1, 1});
  return made;
}

// The drags of the row's boxes on or off.
template <class Box, class Ctrl>
void SwitchRowDrags(Ctrl* m, bool on) {
  if (engine::Node* row = m->PopcornBoxs.get())
    for (Box* box : row->template GetAllInChildren<Box>(true)) Kit::SetDragOf(box, on);
}

// A fresh row of the three boxes, their drags off until the customer is there.
template <class Box, class Ctrl>
void CreatePopcornBox(Ctrl* m) {
  engine::Node* row = m->popcornBoxsObject.get();
  if (!row) return;
  engine::Node* made = engine::Node::Clone(*row, m->dragbleParent.get());
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale({1, 1, 1});
  m->PopcornBoxs = made;
  SwitchRowDrags<Box>(m, false);
}

// The cheese hand's copy, where its scene object stands.
template <class Ctrl>
void CreateCheeseTutorial(Ctrl* m) {
  engine::Node* templ = m->cheeseTutorial.get();
  if (!templ) return;
  engine::Node* made = engine::Node::Clone(*templ, m->dragbleParent.get(), true);
  made->SetLocalScale({1, 1, 1});
  m->cheeseTutorialHand = made;
}

// A fresh piece slides to `to` in `seconds`; `arrived` runs at the end of the slide.
inline void SlideIn(engine::Node* piece, const engine::Node* to, float seconds, std::function<void()> arrived) {
  if (!piece || !to) return;
  const engine::Vec3 p = Kit::WorldPos(to);
  engine::Tween::Move(piece, {p.x, p.y, piece->position().z}, seconds).OnComplete(std::move(arrived));
}

// The machine's button: it answers only in phase 3, once per box. The machine pops for the length
// of its animation, then the next phase is set up. The button hint goes with `hideHint`.
template <class Ctrl>
void PressMachine(Ctrl* m, bool hideHint) {
  if (m->currentPhase != 3) return;
  if (auto* b = m->popcornBtn.get()) {
    if (!b->interactable) return;
    b->interactable = false;
  }
  if (auto* s = Sounds()) s->PopcornMachineCornSound();
  if (hideHint)
    if (auto* g = m->tapTutorial.get()) g->alpha = 0;
  float length = 0;
  if (auto* a = m->machineAnim.get()) {
    a->Play("Tap");
    length = a->GetCurrentStateInfo(0).length;
  }
  Timer::Schedule(m, length, [m] {
    if (auto* p = m->machineDoneParticle.get()) p->Play();
    Advance<Ctrl>(false);
  });
}

// Everything that waits for its phase is hidden: the hands, the button's hint, the filled boxes,
// the toppings on a box and the animations of the dip, the grating and the shaking; the machine's
// button cannot be pressed.
template <class Ctrl>
void HideStations(Ctrl* m) {
  auto hide = [](engine::Node* n) {
    if (n) n->SetActive(false);
  };
  if (auto* hand = m->tutorial.get()) hand->SetEnabled(false);
  if (auto* g = m->tapTutorial.get()) g->alpha = 0;
  hide(m->cheeseTutorial.get());
  if (auto* b = m->popcornBtn.get()) b->interactable = false;
  for (engine::Node* n : {m->largePopcornBox.get(), m->mediumPopcornBox.get(), m->smallPopcornBox.get()}) hide(n);
  for (auto* img : {m->chatMasala.get(), m->cheeseMasala.get()})
    if (img) img->SetEnabled(false);
  hide(m->ScoopOneAnimation.get());
  for (auto* a : {m->cheeseAnim.get(), m->masalaBottleAnim.get()})
    if (a) hide(a->node());
}

// A customer's bob: up 3 units and down 3 units, 0.3 s each, again and again.
inline void CustomerBob(engine::Node* part, engine::Sequence& sequence) {
  if (!part) return;
  sequence.Kill();
  sequence = engine::Sequence::Create();
  sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace Games::Popcorn
