/*
 * Takes a counter customer from walking in to being replaced, in routines that alternate waits
 * with cloud and walk tweens. A left or right customer's patience starts while the bubble opens,
 * and its side takes cups a second after the bubble is whole. A serve and the end of patience then
 * compete for `slot.Leave()`, and the one that gets it starts the closing and the walk back. The
 * manager's order lists and side flags are shared with the cups' drag code, which judges serves by
 * them. The tutorial customer has no patience here and starts regular play as it goes.
 */
#include "games/coffee/endless/CounterCustomers.h"

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/Tweens.h"
#include "games/coffee/endless/CoffeeManager.h"
#include "games/coffee/endless/CounterStations.h"

namespace Games::CoffeeMakerMiniGame {

using engine::Node;

namespace {

CoffeeManager* Main() { return CoffeeManager::Instance.get(); }
float Walk() { return Main() ? static_cast<float>(Main()->characterSwipDelay) : 0.f; }

// The bobbing of a walking customer: local y to 3 and to -3, 0.3 s each, for ever.
void Bob(engine::Sequence& sequence, Node* part) {
  if (!part) return;
  // DelayFourTutorial comes here for the walk in and again for the walk out; an old loop left
  // running would pull at the same local y.
  sequence.Kill();
  sequence = engine::Sequence::Create();
  sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

void ScaleCloud(const engine::Ref<Node>& cloud, float to, float seconds) {
  if (Node* c = cloud.get()) engine::Tween::Scale(c, to, seconds);
}

}  // namespace

// ---- left and right

template <class Rig>
void CounterCustomer<Rig>::OnStart() {
  _DoneCustomerProgess = false;
  DelayFourTutorial();
  StartRoutine(CloudAnimaion());
  if (CoffeeManager* m = Main()) Kit::ReadyCoins((left_ ? m->leftCustomerCoinImg : m->rightCustomerCoinImg).get());
}

template <class Rig>
void CounterCustomer<Rig>::DelayFourTutorial() {
  Bob(Sequence, characterParent.get());
}

template <class Rig>
engine::Routine CounterCustomer<Rig>::CloudAnimaion() {
  co_await engine::Wait(Walk());
  CoffeeManager* m = Main();
  // The first left customer after a revive ends the game-over state; one that was already on its
  // way when the last life went does not bring the game back.
  if (left_ && m && m->lives > 0) m->_IsGameOver = false;
  if (m) m->CloudSound();
  Sequence.Kill();
  const float c = delayCloudAnim;
  ScaleCloud(cloud1, 1, c);
  co_await engine::Wait(c);
  ScaleCloud(cloud2, 1, c);
  co_await engine::Wait(c);
  if (Node* panel = healthPanel.get())
    if (auto* img = panel->Get<engine::ui::Image>()) engine::ui::TweenAlpha(img, 0, popupAnim);
  StartRoutine(CustomerProgress());
  if (Node* big = cloud3.get()) {
    engine::Ref<CounterCustomer> self(this);
    // The node may be destroyed or the customer may leave while the cloud still grows, hence the
    // Ref and the look at the slot.
    engine::Tween::Scale(big, 1, c).OnComplete([self] {
      CounterCustomer* me = self.get();
      if (!me || me->slot.Leaving()) return;
      Kit::FadePatience(me->healthPanel.get(), 1, me->popupAnim);
      me->StartRoutine(me->DelayCustomerOn());
    });
  }
}

template <class Rig>
engine::Routine CounterCustomer<Rig>::DelayCustomerOn() {
  co_await engine::Wait(1.0);
  if (slot.Leaving()) co_return;
  if (CoffeeManager* m = Main()) (left_ ? m->_IsFirstCustomer : m->_IsSecondCustomer) = true;
}

template <class Rig>
engine::Routine CounterCustomer<Rig>::CustomerProgress() {
  // The panel's group is seen whole (the leave fades it out with the bubble).
  if (Node* panel = healthPanel.get())
    if (auto* group = panel->Get<engine::ui::Group>()) group->alpha = 1;
  return Kit::RunPatience(
      healthPanel, {0.5f, delayCustomerLives, delayHeartAnim}, [this] { return slot.Waiting(); },
      [this] { StartRoutine(RemoveCustomerLiveAll()); });
}

// Only the first leave counts: after a serve `Leave()` fails here, `_DoneCustomerProgess` stays
// false and removeLives takes no life. The life goes before RegenerateCharacter's wait is over, so
// a game over it brings is seen there and stops the replacement.
template <class Rig>
engine::Routine CounterCustomer<Rig>::RemoveCustomerLiveAll() {
  // Out of patience when an earlier heart has finished dimming (the last has only just begun).
  if (Kit::PatienceRanOut(healthPanel.get()) && slot.Leave()) {
    // The customer has left by now, as OfferUnwantedCupToDustbin needs: it passes over a cup whose
    // customer still waits.
    StartRoutine(CloudCloseAnimaion());
    _DoneCustomerProgess = true;
    // The cup made for it, should it be finished, is nobody's now.
    OfferUnwantedCupToDustbin();
  }
  co_await engine::Wait(2.0);
  StartRoutine(RegenerateCharacter());
  removeLives();
}

template <class Rig>
void CounterCustomer<Rig>::removeLives() {
  if (!_DoneCustomerProgess) return;
  if (CoffeeManager* m = Main()) m->LivesDrecreseText();
  if (auto* rig = sideCharacter.get()) rig->AngryAnim();
}

template <class Rig>
void CounterCustomer<Rig>::MoveCustomer() {
  // A served customer is content: it waits no more, so its patience costs no life.
  if (slot.Leave()) StartRoutine(CloudCloseAnimaion());
}

template <class Rig>
engine::Routine CounterCustomer<Rig>::CloudCloseAnimaion() {
  co_await engine::Wait(1.0);
  const float c = delayCloudAnim;
  ScaleCloud(cloud3, 0, c);
  co_await engine::Wait(c);
  ScaleCloud(cloud2, 0, c);
  co_await engine::Wait(c);
  if (Node* small = cloud1.get()) {
    engine::Ref<CounterCustomer> self(this);
    engine::Tween::Scale(small, 0, c).OnComplete([self] {
      CounterCustomer* me = self.get();
      if (!me) return;
      Kit::FadePatience(me->healthPanel.get(), 0, me->popupAnim);
      if (Node* panel = me->healthPanel.get())
        if (auto* group = panel->Get<engine::ui::Group>()) group->alpha = 0;
      me->DelayFourTutorial();
    });
  }
  // By default the order outlives the leave by 1.6 s (1.0 + 0.3 + 0.3), so its readers must ask
  // the slot too. It has to be empty before the replacement, 3 s after the leave at the earliest,
  // draws its own order into the same list.
  if (CoffeeManager* m = Main()) {
    (left_ ? m->leftCustomer : m->rightCustomer).clear();
    (left_ ? m->_IsFirstCustomer : m->_IsSecondCustomer) = false;
  }
  co_await engine::Wait(1.0);
  // This customer walks back (not the side's newest one, which may already have come).
  CoffeeManager* m = Main();
  auto* a = TargetObjects::Instance.get();
  if (Node* base = a ? (left_ ? a->leftCustomerBasePos : a->rightCustomerBasePos).get() : nullptr)
    engine::Tween::Move(node(), base->position(), Walk());
  if (m && !m->_IsGameOver) StartRoutine(RegenerateCharacter());
}

// Reached both from the closing and from the end of patience; `Replace()` lets one of them
// through, so a customer gets one successor. The manager and the game-over state are read after
// the wait because either can change during it.
template <class Rig>
engine::Routine CounterCustomer<Rig>::RegenerateCharacter() {
  if (slot.Replaced()) co_return;
  co_await engine::Wait(delayRegenaratetime);
  CoffeeManager* m = Main();
  // At the game over the customer stays where it walked to (a revive takes it away).
  if (!m || m->_IsGameOver || !slot.Replace()) co_return;
  engine::Destroy(node());
  auto* a = TargetObjects::Instance.get();
  Node* base = a ? (left_ ? a->leftCustomerBasePos : a->rightCustomerBasePos).get() : nullptr;
  if (!base || base->childCount() == 0) co_return;
  if (left_) {
    engine::Log::Write("child:");
    m->CreateFirstCustomer();
  } else {
    m->CreateSecondCustomer();
  }
}

// The template's members are defined in this file, so a customer with another rig needs its own
// line here to link.
template class CounterCustomer<LeftCustomerRig>;
template class CounterCustomer<RightCustomerRig>;

// ---- the tutorial customer

void TutorialCharacterAnim::OnStart() {
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
}

void TutorialCharacterAnim::DelayFourTutorial() { Bob(Sequence, characterParent.get()); }

engine::Routine TutorialCharacterAnim::CloudAnimaion() {
  co_await engine::Wait(Walk());
  if (CoffeeManager* m = Main()) m->CloudSound();
  Sequence.Kill();
  const float c = delayCloudAnim;
  ScaleCloud(cloud1, 1, c);
  co_await engine::Wait(c);
  ScaleCloud(cloud2, 1, c);
  co_await engine::Wait(c);
  ScaleCloud(cloud3, 1, c);
  if (CoffeeManager* m = Main()) m->CreateCupShalf();
}

// Started by the cup's DelayCupOff. By default the last cloud shrinks from 1.6 to 1.9 s, which
// then drops the tutorial flag and starts the walk back; GameStart follows at 2.6 s. `Walk()` must
// stay longer than `delayCloudAnim`, or regular play would start with the flag still set.
engine::Routine TutorialCharacterAnim::CloudCloseAnimaion() {
  engine::Log::Write("CloudCloseAnimaion  :");
  co_await engine::Wait(1.0);
  const float c = delayCloudAnim;
  ScaleCloud(cloud3, 0, c);
  engine::Log::Write("cloud3  :");
  co_await engine::Wait(c);
  ScaleCloud(cloud2, 0, c);
  co_await engine::Wait(c);
  if (Node* small = cloud1.get()) {
    engine::Ref<TutorialCharacterAnim> self(this);
    engine::Tween::Scale(small, 0, c).OnComplete([self] {
      TutorialCharacterAnim* me = self.get();
      if (!me) return;
      me->DelayFourTutorial();
      CoffeeManager* m = Main();
      if (!m) return;
      m->_IsTutorial = false;
      auto* a = TargetObjects::Instance.get();
      if (Node* who = m->Tutorialcustomer.get(); who && a && a->leftCustomerBasePos)
        engine::Tween::Move(who, a->leftCustomerBasePos->position(), Walk());
    });
  }
  co_await engine::Wait(Walk());
  if (CoffeeManager* m = Main()) {
    m->leftCustomer.clear();
    m->GameStart();
  }
  co_await engine::Wait(4.0);
  // DelayCupOff resets the data itself after a regular serve, but in the tutorial it leaves that
  // to this line.
  if (CoffeeManager* m = Main()) m->ResetData();
  engine::Destroy(node());
}

}  // namespace Games::CoffeeMakerMiniGame
