/*
 * Plays out the end of an order: the filled box is dragged onto the customer, who cheers and walks
 * out, and then the next customer comes or the level ends. CustomerServePopcorn::OnDrag accepts
 * the box and schedules DelayPopcornAnim, which hides it and starts the leave routine of whichever
 * customer the controller's flags name. The leave routines share WalkOut and run over several
 * waits, so they look the controller up again after waiting and test the customer's Ref before
 * using it.
 */
#include "games/popcorn/level/PopcornCustomers.h"

#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/popcorn/level/CustomerPopUpManger.h"
#include "shell/kit/TutorialHand.h"

namespace Games::PopcornRecipe {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

namespace {

CustomerPopUpManger* Main() { return CustomerPopUpManger::Instance.get(); }

// Without a controller the time is 0, so a routine goes on with no pause.
float SwipeTime() {
  auto* m = Main();
  return m ? m->customerSwipeAnim : 0;
}

float ScoopTime() {
  auto* m = Main();
  return m ? m->scoopAnim : 0;
}

// The customer being served, named by the controller's flags.
PopcornCustomer* Served() {
  auto* m = Main();
  if (!m) return nullptr;
  if (m->IsFirstCustomer) return CharacterAnim::Instance.get();
  if (m->IsSecondCustomer) return SecondCharacterAnim::Instance.get();
  if (m->IsThirdCustomer) return ::ThirdCharacterAnim::Instance.get();
  return nullptr;
}

}  // namespace

// ---- what every customer does

engine::Routine PopcornCustomer::WalkOut(Node* customer) {
  // The waits below may outlast the node, so a Ref is kept and tested again before the move.
  engine::Ref<Node> self(customer);
  co_await engine::Wait(ScoopTime());
  FadeBubble(0);
  DelayFourTutorial();
  co_await engine::Wait(ScoopTime());
  // The move is started but not awaited, so callers wait SwipeTime() before they destroy the node.
  // With the scene's 0.5 and 1.2 the bubble fades at 0.5 s, the walk starts at 1.0 s and ends at
  // 2.2 s.
  if (auto* m = Main(); m && self.get()) engine::Tween::Move(self.get(), PosOf(m->customerBasePos.get()), SwipeTime());
}

namespace {

// The leave of the first and the second customer: out, removed, then the next one and the reset.
engine::Routine LeaveAndBringNext(PopcornCustomer* c, engine::Ref<Node> customer, void (CustomerPopUpManger::*next)()) {
  // With the scene's times the old customer is destroyed at about 2.2 s and the next one is
  // created at about 2.7 s.
  co_await c->WalkOut(customer.get());
  co_await engine::Wait(SwipeTime());
  if (customer.get()) engine::Destroy(customer);
  co_await engine::Wait(ScoopTime());
  if (auto* m = Main()) {
    (m->*next)();
    m->ResetData();
  }
}

}  // namespace

engine::Routine CharacterAnim::PopupCloseAnimaion() {
  auto* m = Main();
  return LeaveAndBringNext(this, m ? m->FirstCustomerObject : engine::Ref<Node>(), &CustomerPopUpManger::CreateSecondCustomer);
}

engine::Routine SecondCharacterAnim::PopupCloseAnimaion() {
  auto* m = Main();
  return LeaveAndBringNext(this, m ? m->SecondCustomerObject : engine::Ref<Node>(), &CustomerPopUpManger::CreateThirdCustomer);
}

// ---- the served box

void CustomerServePopcorn::DelayServeTutorial() {
  Kit::SetDrag(quickDrag.get(), true);
  Kit::SetDragOf(this, true);
  auto* m = Main();
  auto* t = TargetObjects::Instance.get();
  if (m && t) m->DragHint(node()->position(), Kit::WorldPos(t->customerServeTarget.get()), 1.5f, 0);
}

void CustomerServePopcorn::OnDragStart(const DragGesture&) {
  engine::Log::Write("drag start");
  ObjFirstPos = node()->position().xy();
  _IsDragStart = true;
  Kit::OverrideSorting(node(), true, 5);
}

void CustomerServePopcorn::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = TargetObjects::Instance.get();
  if (!m || !t) return;
  const engine::ui::RectLayout* target = t->customerServeTarget.get();
  // The box is taken as soon as the touch is over the customer during the drag, not on release.
  if (!Kit::TouchOver(g, target)) {
    wrongPos = true;
    return;
  }
  engine::Log::Write("Item collected");
  Kit::Snap(node(), target, true);
  m->DoneSound();
  Kit::OverrideSorting(node(), false);
  if (PopcornCustomer* c = Served())
    if (auto* rig = c->Rig()) rig->HappyAnim();
  engine::Tween::Scale(node(), 0.6f, m->scoopAnim);
  Kit::PlayAt(m->doneParticle.get(), Kit::WorldPos(target->node()));
  // The name has to match the entry in the class's ENGINE_OPS. One second leaves room for the 0.5
  // s shrink above before the box is hidden.
  Invoke("DelayPopcornAnim", 1);
  // With dragging left on, another OnDrag over the customer would serve the box a second time.
  Kit::SetDrag(quickDrag.get(), false);
  m->StopHint();
}

void CustomerServePopcorn::OnDragEnd(const DragGesture&) {
  Kit::OverrideSorting(node(), false);
  if (wrongPos) Kit::GoHome(node(), ObjFirstPos);
}

void CustomerServePopcorn::DelayPopcornAnim() {
  // Only the alpha changes; the node stays active, and the leave routine is started on this
  // component.
  if (auto* g = node()->Get<engine::ui::Group>()) g->alpha = 0;
  auto* m = Main();
  if (!m) return;
  if (m->IsFirstCustomer) {
    if (auto* c = CharacterAnim::Instance.get()) StartRoutine(c->PopupCloseAnimaion());
  } else if (m->IsSecondCustomer) {
    if (auto* c = SecondCharacterAnim::Instance.get()) StartRoutine(c->PopupCloseAnimaion());
  } else if (m->IsThirdCustomer) {
    if (auto* c = ::ThirdCharacterAnim::Instance.get()) StartRoutine(c->PopupCloseAnimaion());
  }
}

}  // namespace Games::PopcornRecipe

// ---- the third customer and the end of the level

engine::Routine ThirdCharacterAnim::PopupCloseAnimaion() {
  using Games::PopcornRecipe::CustomerPopUpManger;
  auto* m = CustomerPopUpManger::Instance.get();
  engine::Ref<engine::Node> customer = m ? m->ThirdCustomerObject : engine::Ref<engine::Node>();
  co_await WalkOut(customer.get());
  // The controller may have gone during the walk-out, so the earlier pointer is not reused.
  m = CustomerPopUpManger::Instance.get();
  if (m) {
    if (auto* p = m->gameOver.get()) p->Play();
    Games::Lobby::GameSceneController::PlayEndSound();
    DelayGameOver();
    // The chain's unlocks (coffee and the own endless mode) the first time; the notice picture on
    // every finish.
    m->UnlockAfterLevel();
  }
  // The end of the level is already under way here; the node is kept until the walk that WalkOut
  // started is over.
  co_await engine::Wait(m ? m->customerSwipeAnim : 0);
  if (customer.get()) engine::Destroy(customer);
}

void ThirdCharacterAnim::DelayGameOver() {
  if (auto* m = Games::PopcornRecipe::CustomerPopUpManger::Instance.get()) m->ShowLevelComplete();
}
