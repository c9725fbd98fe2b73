/*
 * Runs the customers at the counter and the box dragged to them. A side customer walks in, shows
 * its order, loses patience and leaves when served or out of patience; a new one then takes its
 * place. While dragged, the box compares its sprites with the customer's order and plays the right
 * or wrong outcome; let go over the open dustbin, it is thrown away. Both meet in the controller,
 * which holds the orders, the box's contents, the lives and the flags for which side can be
 * served. A customer's slot decides whether it may still leave or be replaced.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/popcorn/endless/PopcornMiniGame.h"
#include "shell/kit/Counter.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::PopcornRecipeMiniGame {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

namespace {

CustomerPopUpManger* Main() { return CustomerPopUpManger::Instance.get(); }
TargetObjects* Anchors() { return TargetObjects::Instance.get(); }

// The walking time of a customer. Without a controller it is 0, so waits built on it do not hold
// anything up.
float Swipe() {
  auto* m = Main();
  return m ? m->customerSwipeAnim : 0;
}

void FadeTo(engine::ui::Image* img, float alpha, float seconds) {
  if (img) engine::ui::TweenAlpha(img, alpha, seconds);
}

float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- the left and the right customer

void SideCustomer::OnStart() {
  _DoneCustomerProgess = false;
  StartRoutine(PopupAnimaion());
  DelayFourTutorial();
  if (auto* m = Main()) Kit::ReadyCoins((IsLeft() ? m->leftCustomerCoinImg : m->rightCustomerCoinImg).get());
}

// The first wait is as long as the walk in, so the bubble opens only once the customer stands at
// its place. Patience starts together with the bubble, before the customer can be served.
engine::Routine SideCustomer::PopupAnimaion() {
  co_await engine::Wait(Swipe());
  auto* m = Main();
  // The left customer's arrival ends the game-over state: a revive creates it through GameStart,
  // and until it has walked in the flag still holds back replacements.
  if (m && IsLeft()) m->_IsGameOver = false;
  if (m) m->CloudSound();
  Sequence.Kill();
  // The fade may finish after the customer is destroyed, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<SideCustomer> self(this);
  if (auto* bubble = popUpImg.get())
    engine::ui::TweenAlpha(bubble, 1, popupAnim).OnComplete([self] {
      SideCustomer* c = self.get();
      if (!c) return;
      Kit::FadePatience(c->healthPanel.get(), 1, c->popupAnim);
      c->StartRoutine(c->DelayCustomerOn());
    });
  FadeOrder(1);
  if (Node* panel = healthPanel.get()) FadeTo(panel->Get<engine::ui::Image>(), 0, popupAnim);
  StartRoutine(CustomerProgress());
}

engine::Routine SideCustomer::DelayCustomerOn() {
  co_await engine::Wait(1.0);
  auto* m = Main();
  // The customer may have begun to leave during the wait. Setting the flag then would open the
  // side for serving again after the close has cleared it.
  if (!m || !slot.Waiting()) co_return;
  (IsLeft() ? m->_IsFirstCustomer : m->_IsSEcondCustomer) = true;
}

engine::Routine SideCustomer::CustomerProgress() {
  // A customer who has been served (or is leaving) no longer loses patience.
  return Kit::RunPatience(
      healthPanel, {0.5f, delayCustomerLives, delayHeartAnim}, [this] { return slot.Waiting(); },
      [this] { StartRoutine(RemoveCustomerLiveAll()); });
}

// Patience that runs out costs a life 2 s after the customer starts to leave. Leave() stands
// second in the condition because it changes the slot and must not be asked while patience
// remains.
engine::Routine SideCustomer::RemoveCustomerLiveAll() {
  // Out of patience when an earlier heart has finished dimming (the last one has only just begun).
  if (Kit::PatienceRanOut(healthPanel.get()) && slot.Leave()) {
    StartRoutine(PopupCloseAnimaion());
    _DoneCustomerProgess = true;
  }
  co_await engine::Wait(2.0);
  StartRoutine(RegenerateCharacter());
  removeLives();
}

// Only a leave caused by lost patience sets the flag, so a served customer costs no life here.
void SideCustomer::removeLives() {
  if (!_DoneCustomerProgess) return;
  if (auto* m = Main()) m->LivesDrecreseText();
  if (auto* rig = Rig()) rig->AngryAnim();
}

engine::Routine SideCustomer::PopupCloseAnimaion() {
  // The leave itself (the slot has said yes to it). May run on the controller (the game over):
  // every step checks that the customer is still there.
  engine::Ref<SideCustomer> self(this);
  // The controller is looked up again after each wait, since it may have gone in the meantime.
  auto* m = Main();
  co_await engine::Wait(m ? m->delayPopupClose : 0);
  if (!self.get()) co_return;
  if (auto* bubble = popUpImg.get())
    engine::ui::TweenAlpha(bubble, 0, popupAnim).OnComplete([self] {
      SideCustomer* c = self.get();
      if (!c) return;
      Kit::FadePatience(c->healthPanel.get(), 0, c->popupAnim);
      if (Node* panel = c->healthPanel.get())
        if (auto* g = panel->Get<engine::ui::Group>()) g->alpha = 0;
    });
  FadeOrder(0);
  m = Main();
  if (m) {
    (IsLeft() ? m->_IsFirstCustomer : m->_IsSEcondCustomer) = false;
    (IsLeft() ? m->LeftCustomerItems : m->RightCustomerItems).clear();
    // A box made for this customer may be wanted by nobody now.
    m->OpenDustbinIfUnwanted();
  }
  // Gives the bubble time to fade before the figure walks back to its base.
  co_await engine::Wait(1.0);
  if (!self.get()) co_return;
  DelayFourTutorial();
  m = Main();
  auto* t = Anchors();
  if (m && t) {
    Node* base = (IsLeft() ? t->customerBasePos : t->rightCustomerBasePos).get();
    engine::Tween::Move(node(), Kit::WorldPos(base), m->customerSwipeAnim);
    // After a game over the customer still walks off, but the place stays empty until the play is
    // revived.
    if (!m->_IsGameOver) StartRoutine(RegenerateCharacter());
  }
}

// Both the close and RemoveCustomerLiveAll may start this for the same customer; slot.Replace()
// has to agree before a new one is made.
engine::Routine SideCustomer::RegenerateCharacter() {
  co_await engine::Wait(delayRegenaratetime);
  auto* m = Main();
  // Checked after the wait, because the game can end during it. With the scene's values, a
  // customer out of patience starts this wait 1.5 s after it begins to leave, costs its life at
  // 2.0 s and would be replaced at 3.5 s; if that life was the last, nobody new comes.
  if (!m || m->_IsGameOver || !slot.Replace()) co_return;
  engine::Destroy(node());
  if (IsLeft()) {
    engine::Log::Write("child:");
    m->CreateFirstCustomer();
  } else {
    m->CreateSecondCustomer();
  }
}

void SideCustomer::MoveCustomer() {
  if (slot.Leave()) StartRoutine(PopupCloseAnimaion());
}

// ---- the tutorial customer

void TutorialCharacterAnim::OnStart() {
  StartRoutine(PopupAnimaion());
  DelayFourTutorial();
}

// Ends the tutorial and starts the real play. It is run by the serve box, not by this customer, so
// it can go on after the customer's object is destroyed below.
engine::Routine TutorialCharacterAnim::PopupCloseAnimaion() {
  engine::Ref<TutorialCharacterAnim> self(this);
  auto* m = Main();
  co_await engine::Wait(m ? m->delayPopupClose : 0);
  if (!self.get()) co_return;
  FadeTo(popUpImg.get(), 0, popupAnim);
  FadeOrder(0);
  m = Main();
  co_await engine::Wait(m ? m->scoopAnim : 0);
  if (!self.get()) co_return;
  DelayFourTutorial();
  m = Main();
  auto* t = Anchors();
  if (m && t && m->TutorialObject.get()) engine::Tween::Move(m->TutorialObject.get(), Kit::WorldPos(t->customerBasePos.get()), Swipe());
  co_await engine::Wait(Swipe());
  // From here on nothing of this customer may be used, only the controller.
  if (m && m->TutorialObject.get()) engine::Destroy(m->TutorialObject);
  m = Main();
  co_await engine::Wait(m ? m->scoopAnim : 0);
  m = Main();
  if (!m) co_return;
  // Brings the left customer now and the right one callSecondChar seconds later. ResetData then
  // clears the tutorial flag and the box's contents but leaves the new customer's order alone.
  m->GameStart();
  m->ResetData();
}

// ---- the serve box

void CustomerServePopcorn::DelayServeTutorial() {
  auto* m = Main();
  auto* t = Anchors();
  if (!m) return;
  if (Node* box = m->customerPopcornBox.get()) Kit::SetDragOf(box->Get<CustomerServePopcorn>(), true);
  if (t) m->DragHint(node()->position(), Kit::WorldPos(t->customerServeTarget.get()), 1.5f, 0);
}

void CustomerServePopcorn::OnDragStart(const DragGesture&) {
  // Remembered so that a box let go anywhere but over the dustbin can return to where it was
  // picked up.
  ObjFirstPos = node()->position().xy();
  _IsDragStart = true;
  Kit::OverrideSorting(node(), true, 5);
}

void CustomerServePopcorn::OnDragEnd(const DragGesture&) {
  _IsDragStart = false;
  Kit::OverrideSorting(node(), false);
  // Let go over the open dustbin, the box is thrown away; anywhere else it goes back. (It is thrown
  // only when let go: a box carried past the bin to a customer reaches the customer.)
  auto* m = Main();
  auto* t = Anchors();
  const engine::ui::RectLayout* bin = t ? t->dustbinPocornTarget.get() : nullptr;
  if (m && bin && Kit::DustbinCatches(m->leftDustBin.get(), node()->position(), bin->node(), 200)) {
    Kit::PlaceWorld(node(), Kit::WorldPos(bin->node()));
    // No second drag may begin while the box falls; ResetData follows about 2 s after it is let
    // go.
    Kit::SetDrag(quickDrag.get(), false);
    engine::Tween::Scale(node(), {0.4f, 0.4f, 1}, m->scoopAnim);
    engine::Tween::Rotate(node(), {0, 0, 30}, 1);
    StartRoutine(DelayDustbinCandyDown());
    return;
  }
  Kit::GoHome(node(), ObjFirstPos);
}

// Whether the box holds what was ordered: the same sprites (the box's, the topping's).
static bool Matches(const std::vector<std::shared_ptr<engine::Sprite>>& order,
                    const std::vector<std::shared_ptr<engine::Sprite>>& box) {
  return Kit::DishMatches(order, box);
}

namespace {

// The customer of a side while it waits to be served (none once it has begun to leave).
SideCustomer* WaitingCustomer(bool left) {
  SideCustomer* c = left ? static_cast<SideCustomer*>(LeftCharacterAnim::Instance.get())
                         : static_cast<SideCustomer*>(RightCharacterAnim::Instance.get());
  return c && c->slot.Waiting() ? c : nullptr;
}

}  // namespace

// Serving happens during the drag, as soon as the touch is over a customer, not when the box is
// let go. The left side is tried first, and a serve returns at once so that one movement cannot
// serve both.
void CustomerServePopcorn::OnDrag(const DragGesture& g) {
  auto* m = Main();
  auto* t = Anchors();
  if (!m || !t) return;
  const engine::ui::RectLayout* left = t->customerServeTarget.get();
  const engine::ui::RectLayout* right = t->rightCustomerTarget.get();
  // The tutorial takes the box without comparing it to an order, and gives neither score nor
  // coins.
  if (m->_IsTutorialCustomer) {
    if (!Kit::TouchOver(g, left)) return;
    Kit::Snap(node(), left, true);
    engine::Tween::Scale(node(), 0.6f, m->scoopAnim);
    m->DoneSound();
    if (auto* c = TutorialCharacterAnim::Instance.get())
      if (auto* rig = c->Rig()) rig->HappyAnim();
    Kit::PlayAt(m->doneParticle.get(), Kit::WorldPos(left ? left->node() : nullptr));
    Invoke("DelayPopcornTutorialAnim", 1);
    Kit::SetDrag(quickDrag.get(), false);
    m->StopHint();
    return;
  }
  const Vec3 here = node()->position();
  const float d1 = Distance(here, Kit::WorldPos(left ? left->node() : nullptr));
  const float d2 = Distance(here, Kit::WorldPos(right ? right->node() : nullptr));
  // A customer that has begun to leave (served, or out of patience) takes no box.
  if (m->_IsFirstCustomer && WaitingCustomer(true) && Kit::TouchOver(g, left)) {
    const bool match = Matches(m->LeftCustomerItems, m->servePopcorn);
    if (match) {
      ServeRight(true, left);
      return;
    }
    // A matching box is taken as soon as the touch is over the customer, but a wrong one must also
    // come within 100 units of the target's middle, so merely brushing past costs no life. An
    // offset of (60, 80) is a distance of exactly 100 and does not count yet.
    if (d1 < 100) {
      ServeWrong(true, left);
      return;
    }
  }
  if (m->_IsSEcondCustomer && WaitingCustomer(false) && Kit::TouchOver(g, right)) {
    const bool match = Matches(m->RightCustomerItems, m->servePopcorn);
    if (match) {
      ServeRight(false, right);
      return;
    }
    if (d2 < 100) {
      ServeWrong(false, right);
      return;
    }
  }
}

void CustomerServePopcorn::ServeRight(bool left, const engine::ui::RectLayout* target) {
  auto* m = Main();
  if (!left) engine::Log::Write("second right  ans : ");
  if (!left) m->AddScore();
  if (target) node()->SetRotation(target->node()->rotation());
  engine::Tween::Scale(node(), 0.6f, m->scoopAnim);
  m->DoneSound();
  // Fetched before Leave() below, because afterwards WaitingCustomer returns null for this side.
  SideCustomer* c = WaitingCustomer(left);
  if (c)
    if (auto* rig = c->Rig()) rig->HappyAnim();
  Kit::PlayAt(m->doneParticle.get(), Kit::WorldPos(target ? target->node() : nullptr));
  if (left) engine::Log::Write("first left ans : ");
  // Served: it waits no more (its patience stops) and leaves.
  if (c && c->slot.Leave()) c->StartRoutine(c->PopupCloseAnimaion());
  StartRoutine(DelayPopcornAnim());
  // Besides stopping another serve, this keeps OpenDustbinIfUnwanted from offering the dustbin:
  // the leaving customer calls it after delayPopupClose (0.5 s), while the served box is cleared
  // only after 1 s.
  Kit::SetDrag(quickDrag.get(), false);
  if (left) m->AddScore();
  StartRoutine(left ? LeftCustomerCoinOn() : RightCustomerCoinOn());
}

// The customer keeps waiting with the same order, and its slot is left untouched. The box is
// turned down and the dustbin comes up, so the player can throw the box away or try the other
// customer.
void CustomerServePopcorn::ServeWrong(bool left, const engine::ui::RectLayout* target) {
  auto* m = Main();
  if (target) node()->SetRotation(target->node()->rotation());
  engine::Tween::Scale(node(), 0.6f, m->scoopAnim);
  m->UnHappySound();
  SideCustomer* c = WaitingCustomer(left);
  if (c)
    if (auto* rig = c->Rig()) rig->AngryAnim();
  StartRoutine(left ? DelayLeftIdleWrong() : DelayRightIdleWrong());
  if (left) engine::Log::Write("open dustbin : ");
  m->LivesDrecreseText();
  m->MoveDustbin(true);
  // LivesDrecreseText must come before this test, as it starts GameOver, which sets the flag ahead
  // of its first wait. On the last life the box is not sent back, since the game over resets the
  // stations.
  if (!m->_IsGameOver) {
    StartRoutine(DelayDustbinMove());
    StartRoutine(DelaydustbinTutorial());
  }
  Kit::SetDrag(quickDrag.get(), false);
}

engine::Routine CustomerServePopcorn::DelayPopcornAnim() {
  co_await engine::Wait(1.0);
  // The box is hidden rather than destroyed, as this routine runs on it and still has to reset the
  // stations.
  if (auto* g = node()->Get<engine::ui::Group>()) g->alpha = 0;
  if (auto* m = Main()) m->ResetData();
}

namespace {

// Takes a Ref because the coins may be destroyed during the wait. An empty Ref, passed when there
// is no controller, simply ends the routine.
engine::Routine Coins(engine::Ref<Node> coins) {
  co_await engine::Wait(0.5);
  Node* n = coins.get();
  if (!n) co_return;
  n->SetActive(true);
  if (auto* m = Main()) m->CoinCollectSound();
  Kit::SendCoins(n);
}

}  // namespace

engine::Routine CustomerServePopcorn::LeftCustomerCoinOn() {
  auto* m = Main();
  return Coins(m ? m->leftCustomerCoinImg : engine::Ref<Node>());
}

engine::Routine CustomerServePopcorn::RightCustomerCoinOn() {
  auto* m = Main();
  return Coins(m ? m->rightCustomerCoinImg : engine::Ref<Node>());
}

engine::Routine CustomerServePopcorn::DelayLeftIdleWrong() {
  co_await engine::Wait(1.0);
  if (auto* c = LeftCharacterAnim::Instance.get())
    if (auto* rig = c->Rig()) rig->IdelAnim();
}

engine::Routine CustomerServePopcorn::DelayRightIdleWrong() {
  co_await engine::Wait(1.0);
  if (auto* c = RightCharacterAnim::Instance.get())
    if (auto* rig = c->Rig()) rig->IdelAnim();
}

// After a wrong serve the box rests for 1 s and travels back for 1 s; only then does it regain its
// size and its drag, which ServeWrong had switched off.
engine::Routine CustomerServePopcorn::DelayDustbinMove() {
  co_await engine::Wait(1.0);
  auto* t = Anchors();
  if (t && t->popcornBoxTargetPos.get()) {
    const Vec3 p = Kit::WorldPos(t->popcornBoxTargetPos->node());
    engine::Tween::Move(node(), {p.x, p.y, node()->position().z}, 1);
  }
  co_await engine::Wait(1.0);
  auto* m = Main();
  engine::Tween::Scale(node(), {1, 1, 1}, m ? m->scoopAnim : 0);
  Kit::SetDrag(quickDrag.get(), true);
}

engine::Routine CustomerServePopcorn::DelaydustbinTutorial() {
  // Matches the 2 s the box needs to get back, so the hint starts when the box can be dragged
  // again.
  co_await engine::Wait(2.0);
  auto* m = Main();
  auto* t = Anchors();
  engine::ui::Image* hand = m ? m->tutorial.get() : nullptr;
  if (!hand || !t) co_return;
  hand->SetEnabled(true);
  // The previous hint ended by fading the hand to alpha 0; without the full colour it would stay
  // invisible.
  hand->color = engine::Color::White();
  Node* n = hand->node();
  const Vec3 e = n->localEulerAngles();
  n->SetLocalEulerAngles({e.x, e.y, e.z + 10});
  const Vec3 from = Kit::WorldPos(t->popcornBoxTargetPos.get() ? t->popcornBoxTargetPos->node() : nullptr);
  const Vec3 to = Kit::WorldPos(t->dustbinPocornTarget.get() ? t->dustbinPocornTarget->node() : nullptr);
  // A hint still running would go on moving the hand, so it is stopped before the hand is placed
  // at the start.
  m->TutorialSequence.Kill();
  Kit::PlaceWorld(n, from);
  m->TutorialSequence = engine::Sequence::Create();
  m->TutorialSequence.Append(engine::Tween::Move(n, {to.x, to.y, n->position().z}, 1).SetEase(engine::Ease::Linear))
      .Append(engine::ui::TweenAlpha(hand, 0, 0.5f));
}

engine::Routine CustomerServePopcorn::DelayDustbinCandyDown() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->DustbinSound();
  co_await engine::Wait(1.0);
  engine::Tween::MoveY(node(), -120, 1);
  engine::Tween::Scale(node(), {0, 0, 1}, 0.3f);
  // Called by name: the string has to change together with the method. The delay equals the time
  // of the fall.
  Invoke("ResetdustbinCandy", 1);
}

void CustomerServePopcorn::ResetdustbinCandy() {
  auto* m = Main();
  // The stations start over; the dustbin goes with them.
  if (m) m->ResetData();
}

void CustomerServePopcorn::DelayPopcornTutorialAnim() {
  if (auto* g = node()->Get<engine::ui::Group>()) g->alpha = 0;
  // Started on the box because the close destroys the tutorial customer halfway and must still
  // reach GameStart. With the scene's values the left customer is created 3.7 s after the tutorial
  // serve: 1 + 0.5 + 0.5 + 1.2 + 0.5.
  if (auto* c = TutorialCharacterAnim::Instance.get()) StartRoutine(c->PopupCloseAnimaion());
}

}  // namespace Games::PopcornRecipeMiniGame
