#pragma once
// The station operations both popcorn controllers share, on the station state they both hold
// (games/popcorn/common/StationState.h) and the mode's piece classes: the row of boxes, the
// machine's button and the setting up of each phase.
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "shell/kit/DragPiece.h"
#include "shell/kit/Timer.h"
#include "games/popcorn/common/PopcornPieces.h"

namespace Games::Popcorn {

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

// Where a mode keeps the anchors that the fresh pieces are made at and slide to (the level on its
// controller, the endless mode on its anchor holder).
struct PhaseAnchors {
  const engine::Node* scoopBase = nullptr;   // where an empty scoop is made
  const engine::Node* scoopShown = nullptr;  // where it slides to, over the tub
  const engine::Node* itemsBase = nullptr;   // where the topping set is made
  const engine::Node* itemsShown = nullptr;  // where it slides to
};

// Sets up the phase the controller has just reached, with the mode's `Pieces` (Box, One, Four):
// 1 the empty scoop slides in over the tub, 2 the full scoop is made at the tub, 3 the machine's
// button can be pressed, 4 the empty scoop slides in again, 5 the machine empties and the full
// scoop is made at the outlet, 6 the topping set slides in, 7 the set goes (the mode then readies
// the served box).
// Only in the tutorial the hand shows the way of a scoop that has slid in and not been taken.
template <class Pieces, class Ctrl>
void SetUpPhase(Ctrl* m, const PhaseAnchors& at) {
  auto* t = Ctrl::Targets::Instance.get();
  auto destroy = [](engine::Ref<engine::Node>& n) {
    if (n.get()) engine::Destroy(n);
    n = nullptr;
  };
  // The hint of a scoop once it has slid in.
  auto slidIn = [](engine::Ref<engine::Node> scoop, auto hint) {
    return [scoop, hint] {
      auto* main = Ctrl::Instance.get();
      if (!scoop.get() || !main || !main->InTutorial()) return;
      hint(scoop.get());
    };
  };
  switch (m->currentPhase) {
    case 1: {
      SwitchRowDrags<typename Pieces::Box>(m, false);
      m->scoopPhaseOne = m->MakeStation(m->scoopPhaseOneObject.get(), at.scoopBase);
      m->SlideIn(m->scoopPhaseOne.get(), at.scoopShown, slidIn(m->scoopPhaseOne, [](engine::Node* n) {
        if (auto* s = n->Get<typename Pieces::One>(); s && !s->_IsDragStart) s->DelaySecondTutorial();
      }));
      break;
    }
    case 2:
      if (engine::Node* n = m->scoopPhaseTwoObject.get()) n->SetActive(true);
      destroy(m->scoopPhaseOne);
      m->scoopPhaseTwo = m->MakeStation(m->scoopPhaseTwoObject.get(),
                                        t && t->scoopPhaseOneTarget.get() ? t->scoopPhaseOneTarget->node() : nullptr);
      break;
    case 3: m->DleayPopcornBtnOn(m->InTutorial()); break;
    case 4: {
      if (auto* b = m->popcornBtn.get()) b->interactable = false;
      m->scoopPhaseFour = m->MakeStation(m->scoopPhaseFourObject.get(), at.scoopBase);
      m->SlideIn(m->scoopPhaseFour.get(), at.scoopShown, slidIn(m->scoopPhaseFour, [](engine::Node* n) {
        if (auto* s = n->Get<typename Pieces::Four>(); s && !s->_IsDragStart) s->DelayFourTutorial();
      }));
      break;
    }
    case 5:
      // The popcorn has gone into the scoop: the machine's dome empties.
      if (auto* a = m->machineAnim.get()) a->Play("Empty");
      destroy(m->scoopPhaseFour);
      m->scoopPhaseFive = m->MakeStation(m->scoopPhaseFiveObject.get(),
                                         t && t->scoopPhaseFouraTrget.get() ? t->scoopPhaseFouraTrget->node() : nullptr);
      break;
    case 6:
      m->popcornItems = m->MakeStation(m->popcornItemsObject.get(), at.itemsBase);
      if (engine::Node* set = m->popcornItems.get()) m->SlideIn(set, at.itemsShown, [] {});
      break;
    case 7: destroy(m->popcornItems); break;
    default: break;
  }
}

}  // namespace Games::Popcorn
