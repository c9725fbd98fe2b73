/*
 * Moves a cup through the stations of the counter: shelf, machine, carpet, ice cream, and at last
 * a customer or the dustbin. Each drag compares the touch with an anchor of TargetObjects; on a
 * hit the piece snaps there, its dragging is switched off and the next step is opened. The
 * manager's flags say which step is due, and `serveItems` holds the dish from the start of a drag
 * to its end, so that ServeTo can compare it with the orders. A served or binned cup ends in the
 * manager's ResetData, in the tutorial by way of the customer's closing routine.
 */
#include "games/coffee/endless/CounterStations.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/Tweens.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "games/coffee/endless/CoffeeManager.h"
#include "games/coffee/endless/CounterCustomers.h"
#include "shell/kit/Counter.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::CoffeeMakerMiniGame {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using Kit::PlayAt;
using Kit::SetDrag;
using Kit::SetDragOf;
using Kit::TouchOver;
using Kit::WorldPos;

namespace {

CoffeeManager* Main() { return CoffeeManager::Instance.get(); }
TargetObjects* Anchors() { return TargetObjects::Instance.get(); }
float DelayAnim() { return Main() ? Main()->delayAnim : 0.5f; }
float Distance(Vec2 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The customer at one side as a serve sees it: whether it still waits for a cup, its figure, and
// its leave once served.
struct SideCustomer {
  bool waiting = false;
  CustomerRigBase* rig = nullptr;
  std::function<void()> served;
};
// A snapshot for a single drag event. `served` holds a bare pointer to the customer, so it must be
// called at once and not kept across a wait. With no customer the result is the default one, which
// does not wait and so gets no cup.
template <class C>
SideCustomer SideOf(C* c) {
  if (!c) return {};
  return {c->slot.Waiting(), c->sideCharacter.get(), [c] { c->MoveCustomer(); }};
}

// The coins of a served side fly to the score, half a second after the serve.
engine::Routine SideCoinsOn(bool left) {
  co_await engine::Wait(0.5);
  CoffeeManager* m = Main();
  Node* coins = m ? (left ? m->leftCustomerCoinImg : m->rightCustomerCoinImg).get() : nullptr;
  if (!coins) co_return;
  coins->SetActive(true);
  m->CoinCollectSound();
  Kit::SendCoins(coins);
}

// Every large cup that stands active, in child order.
std::vector<FillCupPhase*> ActiveCups() {
  // The pointers are good for the current step only; a routine that needs the cups after a wait
  // has to hold them as Refs, as DelayIceCreamOn does.
  std::vector<FillCupPhase*> out;
  if (auto* m = Main())
    if (auto* cups = m->parent.get())
      for (const auto& child : cups->node()->children())
        if (child->activeInHierarchy())
          if (auto* c = child->Get<FillCupPhase>()) out.push_back(c);
  return out;
}

// The dish as it stands: the cup, the chosen decoration and, once poured, the ice cream of every
// active large cup.
std::vector<std::shared_ptr<engine::Sprite>> DishItems() {
  std::vector<std::shared_ptr<engine::Sprite>> items;
  for (FillCupPhase* c : ActiveCups()) {
    if (c->fullCup) items.push_back(c->fullCup->sprite);
    if (c->fullDecorateImg) items.push_back(c->fullDecorateImg->sprite);
    // The fill must have reached exactly 1: at 0.5 the dish is still just the cup and its
    // decoration.
    if (c->IceCream && c->IceCream->fillAmount == 1) items.push_back(c->IceCream->sprite);
  }
  return items;
}

// The customer component of a left or right customer's node (null when it has gone).
template <class F>
void WithCustomer(Node* n, F&& f) {
  if (!n) return;
  if (auto* c = n->Get<LeftCustomer>()) f(*c);
  if (auto* c = n->Get<RightCustomer>()) f(*c);
}

// Asks the given node, not the side's `Instance`, which is the newest customer: a cup ordered by
// someone since replaced is unwanted even if a new customer waits there. Null, or a node with
// neither component, does not wait.
bool StillWaiting(Node* n) {
  bool waiting = false;
  WithCustomer(n, [&waiting](auto& c) { waiting = c.slot.Waiting(); });
  return waiting;
}

}  // namespace

// Both the serve and the offer to the dustbin judge by this one rule, so a dish that would be
// accepted is not offered for throwing away.
bool OrderMatches(const std::vector<std::shared_ptr<engine::Sprite>>& order,
                  const std::vector<std::shared_ptr<engine::Sprite>>& served) {
  return Kit::DishMatches(order, served);
}

// ---- the shelf cups

void CupShalfPhase::OnStart() {
  DragPiece::OnStart();
  FillCupTutorial();
}

// Runs as each shelf cup starts, but only the cup whose index was ordered shows the hint, because
// the cups share one hand image. The sequence is the cup's own, so OnDrag can stop it once the cup
// is on the machine.
void CupShalfPhase::FillCupTutorial() {
  CoffeeManager* m = Main();
  auto* a = Anchors();
  if (!m || !a || !m->_IsTutorial || index != m->RandomCupGenerate) return;
  Kit::DragHint({m->tutorial.get(), Sequence, m->tutorialFadeAnim}, node()->position(), WorldPos(a->fillCupTarget.get()));
}

void CupShalfPhase::OnDragStart(const engine::ui::DragGesture&) {
  if (auto* img = cupImg.get()) {
    img->sprite = cup;
    color.a = 1;
    img->color = color;
  }
  ObjFirstPos = node()->position().xy();
  Kit::OverrideSorting(node(), true, 20);
}

void CupShalfPhase::OnDrag(const engine::ui::DragGesture& g) {
  CoffeeManager* m = Main();
  auto* a = Anchors();
  if (!m || !a) return;
  if (!TouchOver(g, a->fillCupTarget.get())) {
    wrongPos = true;
    return;
  }
  const bool tutorial = m->_IsTutorial;
  // In the tutorial only the ordered cup goes onto the machine.
  if (tutorial && index != m->RandomCupGenerate) return;
  if (!tutorial) engine::Log::Write("not tutorial: ");
  Kit::Snap(node(), a->fillCupTarget.get(), true);
  // The cup has arrived; with dragging left on, the next move over the machine would run all of
  // this again.
  SetDrag(quickDrag.get(), false);
  if (!tutorial) {
    m->DoneSound();
    PlayAt(m->doneParticle.get(), node()->position());
  }
  if (auto* cups = m->parent.get())
    for (const auto& ref : cups->largeCupParent) {
      FillCupPhase* c = ref.get();
      if (!c || c->fillCupName != cupShalfName) continue;
      if (!tutorial) engine::Log::Write("fillCupName: " + c->fillCupName);
      c->node()->SetActive(true);
      // The large cups are used again from dish to dish, so the mark of an earlier order has to go
      // before a new one is set.
      c->madeToOrder = false;
      c->orderedBy = nullptr;
      const auto ordered = [c](const std::vector<std::shared_ptr<engine::Sprite>>& order) {
        return c->fullCup && std::find(order.begin(), order.end(), c->fullCup->sprite) != order.end();
      };
      // Only the cup's picture is compared, as nothing else has been chosen yet. The left side is
      // asked first: if both customers ordered this cup, it counts as the left one's. In the
      // tutorial the cup stays unmarked, so OfferToDustbin ignores it.
      if (!tutorial && ordered(m->leftCustomer) && StillWaiting(m->Leftcustomer.get())) {
        c->madeToOrder = true;
        c->orderedBy = m->Leftcustomer;
      } else if (!tutorial && ordered(m->rightCustomer) && StillWaiting(m->Rightcustomer.get())) {
        c->madeToOrder = true;
        c->orderedBy = m->Rightcustomer;
      }
      SetDragOf(c, false);
    }
  if (auto* b = m->machineBtn.get()) b->interactable = true;
  if (tutorial) {
    // The shelf hint and the machine hint move the same hand, so the first must stop before the
    // second starts.
    Sequence.Kill();
    m->MichineBtnTutorial();
  }
  if (Node* shelf = m->Cupshalf.get()) engine::Destroy(shelf);
}

void CupShalfPhase::OnDragEnd(const engine::ui::DragGesture&) {
  if (auto* img = cupImg.get()) {
    color.a = 0;
    img->color = color;
  }
  if (wrongPos) Kit::GoHome(node(), ObjFirstPos);
  Kit::OverrideSorting(node(), false);
}

// ---- the large cups

void FillCupPhase::OnStart() {
  CupPiece::OnStart();
  // The decoration's colour as it starts, transparent.
  if (auto* img = decorationImg.get()) decorationImgColor = img->color;
}

// Called when a customer runs out of patience and again when the ice cream is done, since either
// can turn a wanted cup into an unwanted one.
void OfferUnwantedCupToDustbin() {
  for (FillCupPhase* c : ActiveCups()) c->OfferToDustbin();
}

// Opens the dustbin for a cup whose customer has gone. Say it was made for the left customer, who
// ran out of patience: if the right one waits for exactly this dish the cup stays, otherwise the
// bin opens and the hand shows the way. A bin already open is left alone, so the hint does not
// start twice.
void FillCupPhase::OfferToDustbin() {
  CoffeeManager* m = Main();
  if (!m || m->_IsTutorial || m->_IsGameOver || !m->_IsDecoration || !madeToOrder) return;
  if (Kit::DustbinOpen(m->DustBin.get()) || StillWaiting(orderedBy.get())) return;
  // Wanted after all: a waiting customer ordered just this.
  const std::vector<std::shared_ptr<engine::Sprite>> dish = DishItems();
  // The list alone is not enough: an order stays in it for a while after its customer has left.
  if ((StillWaiting(m->Leftcustomer.get()) && OrderMatches(m->leftCustomer, dish)) ||
      (StillWaiting(m->Rightcustomer.get()) && OrderMatches(m->rightCustomer, dish)))
    return;
  engine::Log::Write("unwanted cup: open dustbin");
  Kit::OpenDustbin(m->DustBin.get());
  StartRoutine(DelaydustbinTutorial());
}

void FillCupPhase::OnDragStart(const engine::ui::DragGesture&) {
  CoffeeManager* m = Main();
  if (!m) return;
  Kit::OverrideSorting(node(), true, kCarriedOrder);
  // `_IsDecoration` separates two journeys. Before it the cup goes from the machine to the carpet
  // and returns to `ObjFirstPos` when dropped; after it the cup carries a dish and returns to
  // `ObjServePos`, noted on the carpet.
  if (m->_IsDecoration) {
    // What this drag carries, afresh: a cup brought back from a wrong serve can still be served.
    m->serveItems = DishItems();
    return;
  }
  ObjFirstPos = node()->position().xy();
  engine::Log::Write("On drag start");
}

// The caller has checked the manager and the anchors. The cup may land on the carpet first, and at
// the customer only once the bottle reports the ice cream done. The order is not compared here,
// and neither score nor lives change.
void FillCupPhase::TutorialDrag(const engine::ui::DragGesture& g) {
  CoffeeManager* m = Main();
  auto* a = Anchors();
  auto* bottle = IceCreameDragBottle::Instance.get();
  if (!m->_IsDecoration && TouchOver(g, a->cupCarpetTarget.get())) {
    PutOn(a->cupCarpetTarget.get(), "Item collected");
    m->SuccessSound();
    m->RandomHappySound();
    PlayAt(m->doneParticle.get(), node()->position());
    SetDrag(quickDrag.get(), false);
    m->StopTutorial();
    m->CreateDecoraion();
    ObjServePos = node()->position().xy();
  } else if (bottle && bottle->_IsIceCreamDone && TouchOver(g, a->leftCustomrtTargetPos.get())) {
    PutOn(a->leftCustomrtTargetPos.get(), "Item collected serve: ");
    if (auto* c = TutorialCharacterAnim::Instance.get())
      if (auto* rig = c->sideCharacter.get()) rig->HappyAnim();
    m->DoneSound();
    PlayAt(m->doneParticle.get(), node()->position());
    Shrink(m->delayAnim);
    StartRoutine(DelayCupOff());
    SetDrag(quickDrag.get(), false);
    m->StopTutorial();
  }
}

// True means the cup was taken, rightly or wrongly, and OnDrag looks no further. False means the
// side is closed, its customer has left or the cup is not there yet, so the next target may be
// tried. The manager and the anchors must not be null.
bool FillCupPhase::ServeTo(const engine::ui::DragGesture& g, bool left) {
  CoffeeManager* m = Main();
  auto* a = Anchors();
  if (!(left ? m->_IsFirstCustomer : m->_IsSecondCustomer)) return false;
  engine::ui::RectLayout* target = left ? a->leftCustomrtTargetPos.get() : a->rightCustomrtTargetPos.get();
  if (!target) return false;
  // A customer that has left (out of patience, its bubble closing) takes no cup.
  const SideCustomer customer = left ? SideOf(LeftCustomer::Instance.get()) : SideOf(RightCustomer::Instance.get());
  if (!customer.waiting) return false;
  const auto& order = left ? m->leftCustomer : m->rightCustomer;
  const bool over = TouchOver(g, target);
  CustomerRigBase* rig = customer.rig;
  if (OrderMatches(order, m->serveItems)) {
    // A matching dish that is not over the customer yet ends here, so it can't fall through to the
    // wrong serve below.
    if (!m->_IsFillCup || !over) return false;
    PutOn(target, left ? "correct left customer: " : "correct right collected serve: ");
    m->DoneSound();
    PlayAt(m->doneParticle.get(), WorldPos(target));
    if (rig) rig->HappyAnim();
    Shrink(m->delayAnim);
    customer.served();
    StartRoutine(DelayCupOff());
    SetDrag(quickDrag.get(), false);
    m->AddScore();
    StartRoutine(left ? LeftCustomerCoinOn() : RightCustomerCoinOn());
    return true;
  }
  // A wrong serve needs the cup's position within 100 of the target as well as the touch over it.
  // An offset of (60, 80) is exactly 100 and does not count yet; (60, 70) is about 92 and does.
  // Brushing past a customer on the way to the other therefore costs no life.
  if (Distance(node()->position().xy(), WorldPos(target)) >= 100 || !m->_IsFillCup) return false;
  if (!left) engine::Log::Write(" in right dist: ");
  if (!over) return false;
  PutOn(target, left ? "wrong  left item : " : "wrong right serve: ");
  Shrink(m->delayAnim);
  m->UnHappySound();
  if (rig) rig->AngryAnim();
  StartRoutine(left ? DelayLeftIdleWrong() : DelayRightIdleWrong());
  SetDrag(quickDrag.get(), false);
  m->LivesDrecreseText();
  Kit::OpenDustbin(m->DustBin.get());
  if (!left) engine::Log::Write("open dustbin : ");
  // Asked after the life is taken, since that may have ended the game; then the cup is not brought
  // back.
  if (!m->_IsGameOver) {
    StartRoutine(DelayDustbinMove());
    StartRoutine(DelaydustbinTutorial());
  }
  return true;
}

void FillCupPhase::OnDrag(const engine::ui::DragGesture& g) {
  CoffeeManager* m = Main();
  auto* a = Anchors();
  if (!m || !a) return;
  if (m->_IsTutorial) {
    TutorialDrag(g);
    return;
  }
  if (!m->_IsDecoration && TouchOver(g, a->cupCarpetTarget.get())) {
    PutOn(a->cupCarpetTarget.get(), "Item collected");
    m->DoneSound();
    PlayAt(m->doneParticle.get(), WorldPos(a->cupCarpetTarget.get()));
    SetDrag(quickDrag.get(), false);
    m->SetDecorationButtons(true, false);
    m->CreateDecoraion();
    // Noted after the cup is put on the carpet, so that later drags return it there and not to the
    // machine.
    ObjServePos = node()->position().xy();
    m->_IsFillCup = true;
    return;
  }
  // The left side goes first, and a cup it takes is offered neither to the right side nor to the
  // dustbin.
  if (ServeTo(g, true) || ServeTo(g, false)) return;
  if (Kit::DustbinCatches(m->DustBin.get(), node()->position(), a->dustbinPocornTarget.get(), 200)) {
    Kit::PlaceWorld(node(), WorldPos(a->dustbinPocornTarget.get()));
    Kit::OverrideSorting(node(), false);
    SetDrag(quickDrag.get(), false);
    engine::Tween::Scale(node(), {0.4f, 0.4f, node()->localScale().z}, m->delayAnim);
    engine::Tween::Rotate(node(), {0, 0, 30}, 1.0f);
    StartRoutine(DelayDustbinCandyDown());
  }
}

void FillCupPhase::OnDragEnd(const engine::ui::DragGesture&) {
  CoffeeManager* m = Main();
  if (!m) return;
  m->serveItems.clear();
  engine::Log::Write("drag end");
  Kit::OverrideSorting(node(), false);
  Kit::GoHome(node(), m->_IsDecoration ? ObjServePos : ObjFirstPos);
}

// The tutorial branch starts the closing on the customer, not on this cup, so that routine belongs
// to the node it destroys at its end.
engine::Routine FillCupPhase::DelayCupOff() {
  co_await engine::Wait(1.0);
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
  CoffeeManager* m = Main();
  if (!m) co_return;
  if (m->_IsTutorial) {
    engine::Log::Write("is tutorial :");
    if (auto* c = TutorialCharacterAnim::Instance.get()) c->StartRoutine(c->CloudCloseAnimaion());
  } else {
    m->ResetData();
  }
}

engine::Routine FillCupPhase::LeftCustomerCoinOn() { return SideCoinsOn(true); }

engine::Routine FillCupPhase::RightCustomerCoinOn() { return SideCoinsOn(false); }

engine::Routine FillCupPhase::DelayLeftIdleWrong() {
  co_await engine::Wait(1.0);
  if (auto* c = LeftCustomer::Instance.get())
    if (auto* rig = c->sideCharacter.get()) rig->IdelAnim();
}

engine::Routine FillCupPhase::DelayRightIdleWrong() {
  co_await engine::Wait(1.0);
  if (auto* c = RightCustomer::Instance.get())
    if (auto* rig = c->sideCharacter.get()) rig->IdelAnim();
}

// Brings a wrongly served cup back: 1 s at the customer, 1 s on the way, then it grows to full
// size again. Dragging returns only after the move, so the finger and the tween don't pull at the
// cup together. The dustbin hint also waits 2 s and so appears as the cup comes free.
engine::Routine FillCupPhase::DelayDustbinMove() {
  engine::Log::Write("dustbin move: ");
  co_await engine::Wait(1.0);
  if (auto* a = Anchors()) {
    const Vec3 carpet = WorldPos(a->cupCarpetTarget.get());
    engine::Tween::Move(node(), {carpet.x, carpet.y, node()->position().z}, 1.0f);
  }
  co_await engine::Wait(1.0);
  engine::Tween::Scale(node(), {1, 1, node()->localScale().z}, DelayAnim());
  SetDrag(quickDrag.get(), true);
}

engine::Routine FillCupPhase::DelaydustbinTutorial() {
  co_await engine::Wait(2.0);
  CoffeeManager* m = Main();
  auto* a = Anchors();
  engine::ui::Image* hand = m ? m->tutorial.get() : nullptr;
  if (!hand || !a) co_return;
  // The hints share one hand, so a running one is stopped first. Enabling it and setting it white
  // undoes the fade to 0 with which this sequence ends.
  m->TutorialSequence.Kill();
  hand->SetEnabled(true);
  hand->color = engine::Color::White();
  // Turned a little, the way a hand throws something away (the same turn every time).
  hand->node()->SetLocalEulerAngles({0, 0, 10});
  const Vec3 from = WorldPos(a->cupCarpetTarget.get());
  const Vec3 to = WorldPos(a->dustbinPocornTarget.get());
  Kit::PlaceWorld(hand->node(), from);
  m->TutorialSequence = engine::Sequence::Create();
  m->TutorialSequence.Append(engine::Tween::Move(hand->node(), {to.x, to.y, hand->node()->position().z}, 1.0f)
                                 .SetEase(engine::Ease::Linear))
      .Append(engine::ui::TweenAlpha(hand, 0, 0.5f));
}

// The first second lets the turn begun in OnDrag finish. The fall then takes 1 s within a wait of
// 2 s, so the cup is out of sight before the bin shuts and the data is reset, 3 s after the drop.
engine::Routine FillCupPhase::DelayDustbinCandyDown() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->DustbinSound();
  co_await engine::Wait(1.0);
  engine::Tween::MoveY(node(), -120, 1.0f);
  engine::Tween::Scale(node(), {0, 0, node()->localScale().z}, 0.3f);
  co_await engine::Wait(2.0);
  ResetdustbinCandy();
}

void FillCupPhase::ResetdustbinCandy() {
  CoffeeManager* m = Main();
  if (!m) return;
  Kit::ShutDustbin(m->DustBin.get());
  m->ResetData();
}

// ---- the ice-cream bottle

void IceCreameDragBottle::OnDragStart(const engine::ui::DragGesture&) {
  ObjFirstPos = node()->position().xy();
  Kit::OverrideSorting(node(), true, 25);
}

void IceCreameDragBottle::OnDrag(const engine::ui::DragGesture& g) {
  CoffeeManager* m = Main();
  auto* a = Anchors();
  if (!m || !a) return;
  if (!TouchOver(g, a->iceCreamTarget.get())) {
    wrongPos = true;
    return;
  }
  Kit::Snap(node(), a->iceCreamTarget.get(), false);
  // The decoration is final now.
  m->SetDecorationButtons(false, true);
  m->RandomHappySound();
  engine::Tween::Rotate(node(), {0, 0, -45}, m->delayAnim).OnComplete([] {
    if (auto* streams = CoffeeParticles::instance.get()) streams->SetIceCreamParticle();
  });
  StartRoutine(DelayIceCreamOn());
  m->StopTutorial();
  SetDrag(quickDrag.get(), false);
}

void IceCreameDragBottle::OnDragEnd(const engine::ui::DragGesture&) {
  if (!wrongPos) return;
  Kit::GoHome(node(), ObjFirstPos);
  Kit::OverrideSorting(node(), false);
}

// The cups are locked for the whole pour, so none is served half filled. With `delayAnim` at 0.5 s
// the fill runs from 2.0 to 2.5 s, and the cups come free at 3.0 s. A `delayAnim` above 1 s would
// free them before the fill reaches 1, and DishItems would miss the ice cream.
engine::Routine IceCreameDragBottle::DelayIceCreamOn() {
  std::vector<engine::Ref<FillCupPhase>> cups;
  for (FillCupPhase* c : ActiveCups()) {
    SetDragOf(c, false);
    cups.emplace_back(c);
  }
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->CoffeeCreamSound();
  co_await engine::Wait(2.0);
  engine::Ref<Node> self(node());
  for (const auto& ref : cups)
    if (FillCupPhase* c = ref.get(); c && c->IceCream)
      engine::ui::TweenFillAmount(c->IceCream.get(), 1, DelayAnim()).OnComplete([self] {
        if (Node* n = self.get()) engine::Tween::Rotate(n, {0, 0, 0}, DelayAnim());
      });
  co_await engine::Wait(1.0);
  engine::Tween::Move(node(), {ObjFirstPos.x, ObjFirstPos.y, node()->position().z}, DelayAnim());
  CoffeeManager* m = Main();
  if (m && m->_IsTutorial) m->CustomerServeTutorial();
  // TutorialDrag waits for this before the customer accepts the cup.
  _IsIceCreamDone = true;
  if (m) {
    m->DoneSound();
    if (auto* a = Anchors()) PlayAt(m->doneParticle.get(), WorldPos(a->cupCarpetTarget.get()));
  }
  for (const auto& ref : cups)
    if (FillCupPhase* c = ref.get()) SetDragOf(c, true);
  Kit::OverrideSorting(node(), false);
  // Asked once the ice cream is part of the dish: a customer may have left during the pour, and a
  // cup that suited the other one without ice cream may no longer do so.
  OfferUnwantedCupToDustbin();
}

}  // namespace Games::CoffeeMakerMiniGame

// ---- the streams

void CoffeeParticles::OnStart() {
  if (auto* m = Games::CoffeeMakerMiniGame::CoffeeManager::Instance.get()) {
    CoffeeParticleSystem = m->coffeeParticle;
    IceCreamParticleSystem = m->iceCreamParticle;
  }
}

void CoffeeParticles::SetIceCreamParticle() {
  const bool sky = skycup && skycup->activeInHierarchy();
  if (auto* stream = IceCreamParticleSystem.get()) {
    // The lifetime depends on which cup stands under the bottle and is set before the stream
    // plays, so its first particles have it too. Without `skycup`, or with it inactive,
    // `cupIceCream` is used.
    stream->startLifetime = engine::MinMax(sky ? skyBlueIceCream : cupIceCream);
    stream->Play();
  }
}
