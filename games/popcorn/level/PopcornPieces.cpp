/*
 * Turns drags into the steps of making popcorn: a box onto the stand, corn scooped and poured into
 * the machine, popcorn scooped and poured into the box, then a topping. An OnDrag handler tests
 * the touch against its station while the finger is still moving, and an accepted piece plays its
 * effects and calls Advance, at once or after a delay. The box and the topping are checked against
 * the order's indices, the scoops and the topping against currentPhase. The controller, the
 * targets and the topping set are shared single instances, fetched on use and tested for null.
 */
#include "games/popcorn/level/PopcornPieces.h"

#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/popcorn/level/CustomerPopUpManger.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::PopcornRecipe {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;
using Kit::StationDrop;

namespace {

CustomerPopUpManger* Main() { return CustomerPopUpManger::Instance.get(); }
TargetObjects* Targets() { return TargetObjects::Instance.get(); }
Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }

void CornSound() {
  if (auto* s = Sounds()) s->PopcornCornSound();
}

engine::ParticleSystem* Done() {
  auto* m = Main();
  return m ? m->doneParticle.get() : nullptr;
}

void StopHint() {
  if (auto* m = Main()) m->StopHint();
}

// A drop onto `target` with the level's success burst there.
StationDrop Drop(const engine::ui::RectLayout* target, bool allowed = true) {
  // The scoops pass their phase check through `allowed`; the box leaves it true because it has
  // compared its index beforehand. A null target is tolerated here and gives WorldPos a null node.
  return StationDrop{.target = target,
                     .allowed = allowed,
                     .hidePicture = false,
                     .particles = Done(),
                     .particlesAt = Kit::WorldPos(target ? target->node() : nullptr)};
}

void SetSize(Node* n, int w, int h) {
  if (auto* r = n ? n->Get<engine::ui::RectLayout>() : nullptr)
    r->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
}

// Drag start of a scoop: remember home, draw it above the stations while carried.
template <class Scoop>
void ScoopDragStart(Scoop* s) {
  Kit::CarriedDragStart(s, 6);
  s->_IsDragStart = true;
}

template <class Scoop>
void ScoopDragEnd(Scoop* s) {
  // A scoop that was accepted is left where it is, and its _IsDragStart stays true; only a
  // misplaced one goes home and is reset.
  if (!s->wrongPos) return;
  Kit::CarriedDragEnd(s);
  s->_IsDragStart = false;
}

}  // namespace

// ---- the boxes of the row

void BoxDrag::OnStart() {
  DragPiece::OnStart();
  // No hint is started if the box has been picked up before this runs.
  if (!_IsDragStart) StartRoutine(DelayTutorial());
}

engine::Routine BoxDrag::DelayTutorial() {
  engine::Log::Write("first tutorial start:");
  auto* m = Main();
  // Waits as long as a customer's walk takes, 1.2 s in this level's scene. The controller is
  // fetched again afterwards because it may have gone meanwhile.
  co_await engine::Wait(m ? m->customerSwipeAnim : 0);
  m = Main();
  auto* t = Targets();
  // The boxes of the row each run this routine, but only the ordered one shows the hand: with
  // popcornIndex 1, that is the box with index 1.
  if (m && t && index == m->popcornIndex)
    m->DragHint(node()->position(), Kit::WorldPos(t->popcornBoxTargetPos.get()), 1, 0);
  // The whole row becomes draggable, wrong sizes included; OnDrag is what turns those down.
  if (Node* row = node()->parent())
    for (BoxDrag* box : row->GetAllInChildren<BoxDrag>(true)) Kit::SetDragOf(box, true);
}

// Undoes what OnDragStart did to the size, the picture and the sorting, so the two have to be
// changed together.
void BoxDrag::RowLook() {
  auto* m = Main();
  if (m) SetSize(node(), m->popcronBoxbaseWidth, m->popcornBoxbaseHeight);
  if (auto* img = largeBox.get()) img->sprite = originalImg;
  Kit::OverrideSorting(node(), false);
}

void BoxDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start popcorn box");
  if (auto* img = largeBox.get()) img->sprite = LargeImg;
  SetSize(node(), Targetwidth, Targetheight);
  Kit::OverrideSorting(node(), true, 5);
  ObjFirstPos = node()->position().xy();
  _IsDragStart = true;
}

void BoxDrag::OnDrag(const DragGesture& g) {
  // Lets OnDragEnd tell a real drag from a press without movement.
  _IsDrag = true;
  auto* m = Main();
  auto* t = Targets();
  if (!m || !t) return;
  const engine::ui::RectLayout* stand = t->popcornBoxTargetPos.get();
  const bool over = Kit::TouchOver(g, stand);
  if (!over) {
    // Stays set when a box of the wrong size later reaches the stand. With popcornIndex 2, box 0
    // gets the flag on its way, is ignored over the stand by the index test, and goes home on
    // release.
    wrongPos = true;
    return;
  }
  // Another size over the stand does nothing.
  if (index != m->popcornIndex) return;
  StationDrop step = Drop(stand);
  step.withRotation = true;
  step.sound = [m] { m->DoneSound(); };
  if (!Kit::DropOnStation(this, g, step)) return;
  engine::Log::Write("Item collected");
  SetSize(node(), Targetwidth, Targetheight);
  Advance();
}

void BoxDrag::OnDragEnd(const DragGesture&) {
  engine::Log::Write("drag end");
  // A press without movement never reached OnDrag, so this drag has not set wrongPos; the large
  // look from the drag start is undone here instead.
  if (_IsDragStart && !_IsDrag) {
    engine::Log::Write("in iff");
    RowLook();
  }
  // Clearing both flags lets the next press be judged afresh.
  if (wrongPos) {
    Kit::GoHome(node(), ObjFirstPos);
    RowLook();
    _IsDrag = false;
    _IsDragStart = false;
  }
}

// ---- the empty scoop dipped into the corn

void ScoopePhaseOneDrag::DelaySecondTutorial() {
  engine::Log::Write("second tutorial start:");
  auto* m = Main();
  auto* t = Targets();
  if (m && t) m->DragHint(node()->position(), Kit::WorldPos(t->scoopPhaseOneTarget.get()), 1, 10);
}

void ScoopePhaseOneDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start");
  ScoopDragStart(this);
}

void ScoopePhaseOneDrag::OnDragEnd(const DragGesture&) { ScoopDragEnd(this); }

void ScoopePhaseOneDrag::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = Targets();
  if (!m || !t) return;
  // The empty scoop counts only in phase 1; DropOnStation gets that condition together with the
  // target.
  StationDrop step = Drop(t->scoopPhaseOneTarget.get(), m->currentPhase == 1);
  step.sound = [m] {
    CornSound();
    m->RandomHappySound();
  };
  step.stopHint = [] { StopHint(); };
  if (!Kit::DropOnStation(this, g, step)) return;
  Kit::OverrideSorting(node(), false);
  // Only the picture is switched off, while a separate animated object shows the dip. The node
  // itself stays active.
  if (auto* img = scoopImg.get()) img->SetEnabled(false);
  float length = 0;
  if (Node* dip = m->ScoopOneAnimation.get()) {
    dip->SetActive(true);
    // The length is read after the dip object is activated. Without an object or an animator it
    // stays 0, and the step ends with no wait for an animation.
    if (auto* a = dip->Get<engine::anim::Animator>()) length = a->GetCurrentStateInfo(0).length;
  }
  // Runs after the dip, so the controller is looked up again instead of capturing m. Advance is
  // called even if the controller or the picture is gone, so the step still ends.
  Timer::Schedule(this, length, [this] {
    if (auto* main = Main())
      if (Node* dip = main->ScoopOneAnimation.get()) dip->SetActive(false);
    if (auto* img = scoopImg.get()) img->sprite = scoopCorn;
    Advance();
  });
}

// ---- the corn poured into the machine

void ScoopPhaseTwoDrag::OnStart() {
  DragPiece::OnStart();
  DelayThirdTutorial();
}

void ScoopPhaseTwoDrag::DelayThirdTutorial() {
  engine::Log::Write("second tutorial start:");
  auto* m = Main();
  auto* t = Targets();
  if (m && t) m->DragHint(node()->position(), Kit::WorldPos(t->scoopPhaseTwoTarget.get()), 1.5f, 10);
}

void ScoopPhaseTwoDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start");
  ScoopDragStart(this);
}

void ScoopPhaseTwoDrag::OnDragEnd(const DragGesture&) {
  // Also guards the sorting line below, so that an accepted scoop is not raised again.
  if (!wrongPos) return;
  ScoopDragEnd(this);
  // Unlike the other scoops, this one gets sorting order 6 again after it has been sent home.
  Kit::OverrideSorting(node(), true, 6);
}

void ScoopPhaseTwoDrag::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = Targets();
  if (!m || !t) return;
  StationDrop step = Drop(t->scoopPhaseTwoTarget.get(), m->currentPhase == 2);
  step.sound = [m] {
    CornSound();
    m->RandomHappySound();
  };
  step.stopHint = [] { StopHint(); };
  if (!Kit::DropOnStation(this, g, step)) return;
  engine::Log::Write("Item collected");
  if (auto* img = corn.get()) engine::ui::TweenFillAmount(img, 0, 1);
  if (auto* p = m->cornPhaseTwo.get()) p->Play();
  // Advance is held back for 1.5 s so that the emptying scoop and the particles can be seen first.
  StartRoutine(DelayNextLevel());
}

engine::Routine ScoopPhaseTwoDrag::DelayNextLevel() {
  co_await engine::Wait(1.5);
  if (auto* m = Main()) m->SuccessSound();
  Advance();
}

// ---- the empty scoop filled at the machine

void ScoopePhaseFourDrag::DelayFourTutorial() {
  engine::Log::Write("four tutorial start:");
  auto* m = Main();
  auto* t = Targets();
  if (m && t) m->DragHint(node()->position(), Kit::WorldPos(t->scoopPhaseFouraTrget.get()), 1.5f, 10);
}

void ScoopePhaseFourDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start");
  ScoopDragStart(this);
}

void ScoopePhaseFourDrag::OnDragEnd(const DragGesture&) { ScoopDragEnd(this); }

void ScoopePhaseFourDrag::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = Targets();
  if (!m || !t) return;
  StationDrop step = Drop(t->scoopPhaseFouraTrget.get(), m->currentPhase == 4);
  step.sound = [m] {
    CornSound();
    m->RandomHappySound();
  };
  if (!Kit::DropOnStation(this, g, step)) return;
  engine::Log::Write("Item collected");
  // There is no pouring animation to wait for here, so the picture changes and the step ends at
  // once.
  if (auto* img = scoopImg.get()) img->sprite = scoopCorn;
  Advance();
}

// ---- the popcorn poured into the box

void ScoopePhaseFiveDrag::OnStart() {
  DragPiece::OnStart();
  DelayFourTutorial();
}

void ScoopePhaseFiveDrag::DelayFourTutorial() {
  auto* m = Main();
  auto* t = Targets();
  if (m && t) m->DragHint(node()->position(), Kit::WorldPos(t->scoopPhaseFiveTarget.get()), 1.5f, -20);
}

void ScoopePhaseFiveDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start");
  ScoopDragStart(this);
}

void ScoopePhaseFiveDrag::OnDragEnd(const DragGesture&) { ScoopDragEnd(this); }

void ScoopePhaseFiveDrag::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = Targets();
  if (!m || !t) return;
  StationDrop step = Drop(t->scoopPhaseFiveTarget.get(), m->currentPhase == 5);
  step.sound = [] { CornSound(); };
  step.stopHint = [] { StopHint(); };
  if (!Kit::DropOnStation(this, g, step)) return;
  engine::Log::Write("Item collected");
  if (auto* img = corn.get()) engine::ui::TweenFillAmount(img, 0, 2);
  // Box 0 has particles of its own and an extra sound. If those particles are missing, the sound
  // still plays and cornPhaseFive is not used in their place; boxes 1 and 2 use cornPhaseFive.
  if (m->popcornIndex == 0) {
    engine::Log::Write("RedPopcornBoxParrticle:");
    if (auto* p = m->RedPopcornBoxParrticle.get()) p->Play();
    m->DoneSound();
  } else if (auto* p = m->cornPhaseFive.get()) {
    p->Play();
  }
  StartRoutine(DelayNextLevel());
}

engine::Routine ScoopePhaseFiveDrag::DelayNextLevel() {
  co_await engine::Wait(1.5);
  if (auto* m = Main()) {
    m->SuccessSound();
    // Called before Advance, so the box's opening is requested before the step ends.
    m->DelayPopcornBoxOpen();
  }
  Advance();
}

// ---- the topping set

void PopcornItemsParent::OnStart() {
  // The cheese starts locked so that the grater has to be placed first. This must run before the
  // items' own OnStart, which frees the cheese again when the order's index is 0.
  if (Node* c = cheese.get()) Kit::SetDragOf(c->Get<PopcornItemsDrag>(), false);
}

void PopcornItemsDrag::OnStart() {
  DragPiece::OnStart();
  StartRoutine(DelayFiveTutorial());
  auto* m = Main();
  auto* set = PopcornItemsParent::Instance.get();
  // With order 0 the cheese may be moved, but OnDrag ignores it over the spot because its index is
  // 1.
  if (m && set && m->popcornItemsIndex == 0)
    if (Node* c = set->cheese.get()) Kit::SetDragOf(c->Get<PopcornItemsDrag>(), true);
}

engine::Routine PopcornItemsDrag::DelayFiveTutorial() {
  co_await engine::Wait(2.0);
  auto* m = Main();
  auto* t = Targets();
  // The items each run this after 2 s. For order 0 the item with index 0 uses the common hand; for
  // order 1 both cheese and grater pass this test, and the node check below lets only the grater
  // show the hint.
  if (!m || !t || index != m->popcornItemsIndex) co_return;
  if (index == 0) {
    m->DragHint(node()->position(), Kit::WorldPos(t->popcornItemsTarget.get()), 1.5f, -20);
    co_return;
  }
  // One cheese hand shows one way at a time: the grater first, the cheese once the grater is placed.
  auto* set = PopcornItemsParent::Instance.get();
  if (set && node() == set->cheeseGrater.get()) CheeseHint();
}

void PopcornItemsDrag::CheeseHint() {
  auto* m = Main();
  auto* t = Targets();
  if (!m || !t) return;
  Node* hand = m->cheeseTutorialHand.get();
  auto* img = hand ? hand->Get<engine::ui::Image>() : nullptr;
  // Also covers the time after grating has begun, when the hand has been destroyed.
  if (!img) return;
  // The hand is shared, but the sequence belongs to this piece, so whoever stops the hint must use
  // the sequence of the piece that started it.
  Kit::DragHint({img, mySequence, 0.5f, 1.5f, engine::Ease::OutQuad}, node()->position(),
                Kit::WorldPos(t->popcornItemsTarget.get()));
}

void PopcornItemsDrag::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start");
  ObjFirstPos = node()->position().xy();
}

void PopcornItemsDrag::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = Targets();
  auto* set = PopcornItemsParent::Instance.get();
  if (!m || !t || !set) return;
  // The drop is tested against this spot, while the hints lead to popcornItemsTarget; moving one
  // without the other would make the hand point to the wrong place.
  const engine::ui::RectLayout* spot = t->popcornItemsAnimPos.get();
  if (!Kit::TouchOver(g, spot)) {
    wrongPos = true;
    return;
  }
  // The wrong topping, or the right one outside phase 6, is ignored. A wrongPos set on the way
  // there still sends it home on release.
  if (index != m->popcornItemsIndex || m->currentPhase != 6) return;
  // Has to come before the standsThere tests, which recognise a placed piece by its exact x and y;
  // otherwise the piece just dropped would not count.
  Kit::Snap(node(), spot, true);
  Node* cheese = set->cheese.get();
  Node* grater = set->cheeseGrater.get();
  // Placing the grater is what unlocks the cheese.
  if (cheese) Kit::SetDragOf(cheese->Get<PopcornItemsDrag>(), true);
  Kit::SetDrag(quickDrag.get(), false);
  mySequence.Kill();
  if (index == 1) {
    m->SuccessSound();
    const Vec3 at = Kit::WorldPos(spot->node());
    auto standsThere = [&at](Node* n) { return n && n->position().xy() == at.xy(); };
    // Cheese takes two drops. After the grater's drop only the grater is at the spot, so the hint
    // moves on to the cheese and the method returns. After the cheese's drop both are there and
    // the grating starts.
    if (!standsThere(cheese) || !standsThere(grater)) {
      // The grater is placed: now the hand shows the cheese.
      if (cheese && node() == grater) {
        if (auto* c = cheese->Get<PopcornItemsDrag>()) {
          // The grater's hint is stopped first because the cheese's hint uses the same hand
          // picture.
          if (Node* hand = m->cheeseTutorialHand.get())
            if (auto* img = hand->Get<engine::ui::Image>()) Kit::StopHint({img, mySequence});
          c->CheeseHint();
        }
      }
      return;
    }
    if (auto* s = Sounds()) s->PopcornCheeseSound();
    engine::Log::Write("kill tutoril");
    // Both pieces' sequences drive the shared hand, so they are killed before it is destroyed
    // below.
    if (Node* c = cheese ? cheese : nullptr)
      if (auto* item = c->Get<PopcornItemsDrag>()) item->mySequence.Kill();
    if (Node* gr = grater)
      if (auto* item = gr->Get<PopcornItemsDrag>()) item->mySequence.Kill();
    if (Node* tmpl = m->cheeseTutorial.get()) tmpl->SetActive(false);
    if (m->cheeseTutorialHand.get()) engine::Destroy(m->cheeseTutorialHand);
    if (grater) grater->SetActive(false);
    node()->SetActive(false);
    if (auto* a = m->cheeseAnim.get()) {
      a->node()->SetActive(true);
      a->Play("Tap");
    }
    // The name must match the ENGINE_OPS entry. This piece's node is already inactive here, so the
    // end of the step relies on Invoke still firing for it.
    Invoke("DelayCheeseMasalaOPen", 2);
    return;
  }
  // From here on the order is index 0, the masala: a single drop is enough and no second piece is
  // awaited.
  engine::Log::Write("chat tutorial:: ");
  if (auto* s = Sounds()) s->PopcornMasalaSound();
  m->StopHint();
  node()->SetActive(false);
  if (auto* a = m->masalaBottleAnim.get()) {
    a->node()->SetActive(true);
    a->Play("Loop");
  }
  Invoke("DelayChatMasalOpen", 2);
}

void PopcornItemsDrag::DelayCheeseMasalaOPen() {
  auto* m = Main();
  // Without a controller the method ends before Advance, so the phase is not finished.
  if (!m) return;
  if (auto* s = Sounds()) s->StopPopcornCheeseMusic();
  m->DoneSound();
  if (auto* a = m->cheeseAnim.get()) a->node()->SetActive(false);
  if (auto* img = m->cheeseMasala.get()) {
    img->SetEnabled(true);
    Kit::PlayAt(m->doneParticle.get(), img->node()->position());
    // As a child of the customer's box, the cheese moves along when that box is moved.
    if (Node* serve = m->customerPopcornBox.get()) img->node()->SetParent(serve);
  }
  Advance();
}

void PopcornItemsDrag::DelayChatMasalOpen() {
  auto* m = Main();
  if (!m) return;
  if (auto* s = Sounds()) s->StopPopcornMasalaMusic();
  m->DoneSound();
  if (auto* a = m->masalaBottleAnim.get()) a->node()->SetActive(false);
  if (auto* img = m->chatMasala.get()) {
    img->SetEnabled(true);
    // The masala joins the customer's box in the same way, so it goes with the box to the
    // customer.
    if (Node* serve = m->customerPopcornBox.get()) img->node()->SetParent(serve);
    Kit::PlayAt(m->doneParticle.get(), img->node()->position());
  }
  Advance();
}

}  // namespace Games::PopcornRecipe
