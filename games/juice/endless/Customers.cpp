/*
 * Runs a customer's stay at the counter as routines on the customer itself. OnStart starts the
 * bobbing and CloudAnimaion, which waits out the walk, opens the bubble and sets off the patience
 * countdown and the short delay before a serve is accepted. A serve, a time-out and the game over
 * all lead to CloudCloseAnimaion, where the slot lets just one of them through.
 * RegenerateCharacter then destroys this customer and asks the controller for a new one. The
 * guided customer opens in the same way but has no slot or patience, and its leaving starts play.
 */
#include "games/juice/endless/Customers.h"

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/Tweens.h"
#include "games/juice/endless/MainManagerJuiceMiniGame.h"
#include "games/juice/endless/StationsMiniGame.h"
#include "shell/kit/Counter.h"
#include "shell/sound/SoundController.h"

using engine::Node;
using Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame;

namespace {

MainManagerJuiceMiniGame* Main() { return MainManagerJuiceMiniGame::instance.get(); }
TargetManagerJuiceMiniGame* Anchors() { return TargetManagerJuiceMiniGame::instance.get(); }

void Fade(const engine::Ref<engine::ui::Image>& image, float to, float seconds) {
  if (auto* img = image.get()) engine::ui::TweenAlpha(img, to, seconds);
}

// The order's juice: its colour and the small glass drawn over it, shown and hidden together.
void FadeJuice(const engine::Ref<engine::ui::Image>& juice, float to, float seconds) {
  Fade(juice, to, seconds);
  // The glass is a child of the juice picture and has its own alpha, so fading the juice alone
  // would leave the glass behind.
  if (Node* n = juice ? juice->node() : nullptr)
    for (const auto& child : n->children())
      if (auto* img = child->Get<engine::ui::Image>()) engine::ui::TweenAlpha(img, to, seconds);
}

// One round goes to 3 and back to -3 in 0.6 s and repeats without end, so the caller has to keep
// the sequence to be able to kill it. Without a part the sequence is empty.
engine::Sequence Bob(Node* part) {
  engine::Sequence s = engine::Sequence::Create();
  if (!part) return s;
  s.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
  return s;
}

}  // namespace

// ---- a side's customer

void CounterCustomer::OnStart() {
  _DoneCustomerProgess = false;
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
  if (auto* main = Main())
    Games::Kit::ReadyCoins(IsLeft() ? main->leftCustomerCoinImg.get() : main->rightCustomerCoinImg.get());
}

// Run at the start for the walk in and again by CloudCloseAnimaion for the walk back; the member
// holds the loop so that CloudAnimaion can kill it on arrival.
void CounterCustomer::DelayFourTutorial() { Sequence = Bob(characterParent.get()); }

void CounterCustomer::SetServable(bool on) {
  if (auto* main = Main()) (IsLeft() ? main->_IsFirstCustomer : main->_IsSEcondCustomer) = on;
}

Node* CounterCustomer::CurrentClone() const {
  auto* main = Main();
  if (!main) return nullptr;
  return IsLeft() ? main->leftCustomerObj.get() : main->rightCustomerObj.get();
}

Node* CounterCustomer::BaseAnchor() const {
  auto* a = Anchors();
  if (!a) return nullptr;
  return IsLeft() ? a->leftCustomerBasePos.get() : a->rightCustomerBasePos.get();
}

engine::Routine CounterCustomer::CloudAnimaion() {
  auto* main = Main();
  // The same characterSwipDelay sets the length of the walk in WalkIn, so the bubble opens as the
  // customer arrives.
  co_await engine::Wait(main ? static_cast<float>(main->characterSwipDelay) : 0.0f);
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->ThinkingCloueSound();
  Sequence.Kill();
  engine::Ref<CounterCustomer> self(this);
  if (auto* bubble = popupImg.get())
    engine::ui::TweenAlpha(bubble, 1, popupAnim).OnComplete([self] {
      CounterCustomer* me = self.get();
      // A customer who left while the bubble was still fading in gets no hearts and does not
      // become servable.
      if (!me || !me->slot.Waiting()) return;
      Node* panel = me->healthPanel.get();
      Games::Kit::FadePatience(panel, 1, me->popupAnim);
      if (panel)
        if (auto* group = panel->Get<engine::ui::Group>()) group->alpha = 1;
      // Started after the fade, so with a popupAnim of 0.4 a serve is accepted 0.4 + 1 = 1.4 s
      // after the bubble begins to open.
      me->StartRoutine(me->DelayCustomerOn());
    });
  Fade(fruitImg, 1, popupAnim);
  Fade(randomItemImg, 1, popupAnim);
  Fade(milkImg, 1, popupAnim);
  FadeJuice(juiceColor, 1, popupAnim);
  StartRoutine(CustomerProgress());
}

engine::Routine CounterCustomer::DelayCustomerOn() {
  co_await engine::Wait(1.0);
  // Asked again after the second, as the customer may have left meanwhile and must not be made
  // servable then.
  if (slot.Waiting()) SetServable(true);
}

engine::Routine CounterCustomer::CustomerProgress() {
  // A customer who has been served (or has gone) waits no longer.
  return Games::Kit::RunPatience(
      healthPanel, {0.5f, delayCustomerLives, delayHeartAnim}, [this] { return slot.Waiting(); },
      [this] { RemoveCustomerLiveAll(); });
}

void CounterCustomer::RemoveCustomerLiveAll() {
  // Out of patience: the customer leaves once and costs one life, whatever the heart timings (this
  // counter does not wait for a heart to have finished dimming, Kit::PatienceRanOut).
  _DoneCustomerProgess = true;
  StartRoutine(CloudCloseAnimaion());
  // A time-out leads to two requests for a replacement: this one, and the one at the end of
  // CloudCloseAnimaion. With the scene's 4 s and a delayAnim of 0.5 they fall due at 4 s and about
  // 5 s, so this one is the first.
  Invoke("RegenerateCharacter", delayRegenaratetime);
  removeLives();
}

void CounterCustomer::removeLives() {
  // Needs the flag that RemoveCustomerLiveAll sets just before; without a time-out no life is
  // taken.
  if (!_DoneCustomerProgess) return;
  if (auto* main = Main()) main->LivesDrecreseText();
  if (auto* rig = sideCharacter.get()) rig->AngryAnim();
}

void CounterCustomer::MoveCustomer() {
  if (!IsLeft()) engine::Log::Write("move customer");
  StartRoutine(CloudCloseAnimaion());
}

engine::Routine CounterCustomer::CloudCloseAnimaion() {
  // The gate for serve, time-out and game over: whichever comes first makes the customer leave,
  // and the routine ends here for the others.
  if (!slot.Leave()) co_return;
  if (!IsLeft()) engine::Log::Write("CloudCloseAnimaion  :");
  auto* main = Main();
  co_await engine::Wait(main ? main->delayAnim : 0.0f);
  engine::Ref<CounterCustomer> self(this);
  if (auto* bubble = popupImg.get())
    engine::ui::TweenAlpha(bubble, 0, popupAnim).OnComplete([self] {
      if (CounterCustomer* me = self.get()) Games::Kit::FadePatience(me->healthPanel.get(), 0, me->popupAnim);
    });
  if (Node* panel = healthPanel.get())
    if (auto* group = panel->Get<engine::ui::Group>()) group->alpha = 0;
  SetServable(false);
  Fade(fruitImg, 0, popupAnim);
  Fade(randomItemImg, 0, popupAnim);
  Fade(milkImg, 0, popupAnim);
  FadeJuice(juiceColor, 0, popupAnim);
  // Cleared before the dustbin is offered, so this order no longer counts among those wanted.
  if (auto* book = CustomerListManager::instance.get()) (IsLeft() ? book->leftCustomer : book->rightCustomer).clear();
  // A full glass made for this customer may now be wanted by nobody.
  if (auto* glass = GlassDragMiniGame::instance.get()) glass->OfferDustbin();
  main = Main();
  co_await engine::Wait(main ? main->delayAnim : 0.0f);
  DelayFourTutorial();
  main = Main();
  if (!main) co_return;
  if (Node* who = CurrentClone(); who && BaseAnchor())
    engine::Tween::Move(who, BaseAnchor()->position(), static_cast<float>(main->characterSwipDelay));
  if (!main->_IsGameOver) Invoke("RegenerateCharacter", delayRegenaratetime);
}

// The game-over test stands before slot.Replace(), so a call made during the game over leaves the
// slot untouched. The controller makes the new clone under the same base anchor.
void CounterCustomer::RegenerateCharacter() {
  auto* main = Main();
  // The time-out and the walk-back each ask for the replacement: the first one replaces.
  if (!main || main->_IsGameOver || !slot.Replace()) return;
  engine::Destroy(node());
  Node* base = BaseAnchor();
  if (base && base->childCount() > 0) {
    engine::Log::Write("child:");
    if (IsLeft())
      main->CreateLeftCustomer();
    else
      main->CreateRightCustomer();
  }
}

// ---- the guided customer

namespace Games::JuiceMakerMiniGame {

void TutorialCharacterAnim::OnStart() {
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
}

void TutorialCharacterAnim::DelayFourTutorial() { Sequence = Bob(characterParent.get()); }

engine::Routine TutorialCharacterAnim::CloudAnimaion() {
  auto* main = Main();
  co_await engine::Wait(main ? static_cast<float>(main->characterSwipDelay) : 0.0f);
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->ThinkingCloueSound();
  Sequence.Kill();
  Fade(popupImg, 1, popupAnim);
  Fade(fruitImg, 1, popupAnim);
  Fade(randomItemImg, 1, popupAnim);
  Fade(milkImg, 1, popupAnim);
  FadeJuice(juiceColor, 1, popupAnim);
  // The shelf for the guided dish is asked for only now, as its bubble opens.
  if ((main = Main())) main->CreateFruitShalf();
}

void TutorialCharacterAnim::MoveCustomer() {
  engine::Log::Write("move customer");
  StartRoutine(CloudCloseAnimaion());
}

engine::Routine TutorialCharacterAnim::CloudCloseAnimaion() {
  engine::Log::Write("CloudCloseAnimaion  :");
  auto* main = Main();
  co_await engine::Wait(main ? main->delayAnim : 0.0f);
  // milkDone is left out because its own fade below carries the callback that starts the walk
  // back.
  for (auto* img :
       {popupImg.get(), fruitImg.get(), randomItemImg.get(), milkImg.get(), fruitDone.get(), randomItemDone.get()})
    if (img) engine::ui::TweenAlpha(img, 0, popupAnim);
  FadeJuice(juiceColor, 0, popupAnim);
  engine::Ref<TutorialCharacterAnim> self(this);
  if (auto* last = milkDone.get())
    engine::ui::TweenAlpha(last, 0, popupAnim).OnComplete([self] {
      TutorialCharacterAnim* me = self.get();
      auto* m = Main();
      auto* a = Anchors();
      if (!me || !m || !a) return;
      me->DelayFourTutorial();
      if (Node* who = m->tutorialCustomerObj.get(); who && a->leftCustomerBasePos)
        engine::Tween::Move(who, a->leftCustomerBasePos->position(), static_cast<float>(m->characterSwipDelay));
    });
  // Gone once it has walked back; then play begins.
  main = Main();
  // Covers the fade and the walk that follows it: 0.4 + 2 = 2.4 s with the scene's values. A
  // shorter wait would destroy the customer in mid-walk.
  co_await engine::Wait(popupAnim + (main ? static_cast<float>(main->characterSwipDelay) : 0.0f));
  engine::Destroy(node());
  if ((main = Main())) {
    main->GameStart();
    main->ResetJuiceData();
  }
}

}  // namespace Games::JuiceMakerMiniGame
