/*
 * Runs a customer's visit from walk-in to replacement, and judges the finished dish when it is
 * dragged to a customer or the dustbin. A customer shows its bubble, gets an order and starts to
 * lose patience; a serve and a time-out both lead to PopupCloseAnim, which clears the order, walks
 * the customer out and has the place refilled. The dish compares its layers with the two standing
 * orders, and a right serve or a binning ends in DelayDishAnim, which resets the station. The
 * place flags and order lists are the shared state: customers write them and the dish reads them.
 * Routines look the manager up again after a wait, since it may be gone by then.
 */
#include "games/fastfood/endless/Customers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/Tweens.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/sound/SoundController.h"

namespace Games::FastFoodMiniGame {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

// ---------------------------------------------------------------- the customers

bool* CustomerAnimBase::SlotFlag() const {
  // The pointer leads to the manager's own flag, and OnDrag refuses a dish for this place while
  // that flag is false.
  auto* m = Main();
  if (!m) return nullptr;
  return IsLeft() ? &m->_isFirstCustomer : &m->_IsSecondCustomer;
}

std::vector<StuffItemType>* CustomerAnimBase::OrderList() const { return OrderOf(IsLeft()); }

// The bob started here covers the walk-in; PopupAnimaion kills it once customerSwipAnim seconds
// have passed.
void CustomerAnimBase::OnStart() {
  DelayFourTutorial();
  _DoneCustomerProgess = false;
  StartRoutine(PopupAnimaion());
  if (auto* m = Main()) Kit::ReadyCoins(IsLeft() ? m->leftCustomerCoinImg.get() : m->rightCustomerCoinImg.get());
}

// Bobs the character to local y 3 and then -3, 0.3 seconds each, so a round takes 0.6 seconds and
// repeats until Sequence is killed. The old sequence is killed first, or two loops would fight
// over the same y. Both the walk in and the walk out use it.
void CustomerAnimBase::DelayFourTutorial() {
  Node* part = characterParent.get();
  if (!part) return;
  Sequence.Kill();
  Sequence = engine::Sequence::Create();
  Sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

engine::ui::Image* CustomerAnimBase::BubbleOf(MainItemType dish) const {
  switch (dish) {
    case MainItemType::FrechFries: return frechFriespopUpImg.get();
    case MainItemType::HotDog: return hotDogPopUpImg.get();
    case MainItemType::Sandwich: return sandwichPopupImg.get();
    case MainItemType::Burger: return burgerPopupImg.get();
  }
  // Reached only for a value outside the four dishes; FadeBubble then does nothing.
  return nullptr;
}

// Fades the bubble and the images on its direct children; deeper nodes are not touched.
void CustomerAnimBase::FadeBubble(float alpha) {
  engine::ui::Image* bubble = BubbleOf(type);
  if (!bubble) return;
  engine::ui::TweenAlpha(bubble, alpha, popupAnim);
  for (const auto& child : bubble->node()->children())
    if (auto* img = child->Get<engine::ui::Image>()) engine::ui::TweenAlpha(img, alpha, popupAnim);
}

// Fries are ordered here, while the other dishes leave it to their station's manager. The fries
// case appends without clearing, so it relies on PopupCloseAnim having emptied the list when the
// last customer left.
void CustomerAnimBase::GenerateOrder() {
  switch (type) {
    case MainItemType::FrechFries: {
      if (IsLeft()) engine::Log::Write("FrechFries");
      auto* lists = Lists();
      auto* fries = FrechFriesManager::Instance.get();
      auto* order = OrderList();
      // With no sauces there is no index to draw, so no order is written, and Matches refuses an
      // empty order.
      if (!lists || !fries || !order || lists->frechFriesSouce.empty()) break;
      const int r = RandomIndex(static_cast<int>(lists->frechFriesSouce.size()));
      fries->friesRandomSouce = r;
      const StuffCompare* sauce = lists->frechFriesSouce[static_cast<size_t>(r)].get();
      // The box comes first because it is the bottom layer: with red sauce the list is
      // {frenchFriesBox, redSouce}, and only a dish of exactly these two layers in this order
      // matches.
      order->push_back(StuffItemType::frenchFriesBox);
      if (sauce) order->push_back(sauce->model.type);
      if (auto* img = frechFriesSouce.get(); img && sauce) {
        img->sprite = sauce->model.sliceItems;
        // The picture carries a kind tag as well, which has to follow the sprite.
        if (auto* tag = img->node()->Get<StuffCompare>()) tag->model.type = sauce->model.type;
      }
      break;
    }
    case MainItemType::HotDog:
      if (auto* h = HotDogManager::Instance.get()) {
        if (IsLeft())
          h->SetLeftCustomerHotDogItems();
        else
          h->SetRightCustomerHotDogItems();
      }
      break;
    case MainItemType::Sandwich:
      engine::Log::Write("sandwich :");
      if (auto* s = SandwichManager::Instance.get()) {
        if (IsLeft())
          s->SetLeftCustomerSandwichItems();
        else
          s->SetRightCustomerSandwichItems();
      }
      break;
    case MainItemType::Burger:
      engine::Log::Write("burger :");
      if (auto* b = MinGameBurgerManager::Instance.get()) {
        if (IsLeft())
          b->SetLeftCustomerBurgerItems();
        else
          b->SetRightCustomerBurgerItems();
      }
      break;
  }
}

engine::Routine CustomerAnimBase::PopupAnimaion() {
  auto* m = Main();
  co_await engine::Wait(m ? m->customerSwipAnim : 0);
  m = Main();
  if (!m) co_return;
  // The arrival of a left customer lifts the game-over state, which otherwise keeps
  // RegenerateCharacter from refilling a place.
  if (IsLeft()) m->_IsGameOver = false;
  m->CloudSound();
  // The walk-in is over, so the endless bob has to be stopped here.
  Sequence.Kill();
  FadeBubble(1);
  GenerateOrder();
  StartRoutine(DelayHelathBarAnim());
  StartRoutine(CustomerProgress());
}

// The patience bar waits for the bubble's fade. The place opens one second after the bar starts to
// fade in, so a dish is accepted popupAnim + 1 seconds after the bubble began to show.
engine::Routine CustomerAnimBase::DelayHelathBarAnim() {
  co_await engine::Wait(popupAnim);
  if (InTutorial()) co_return;
  Kit::FadePatience(healthPanel.get(), 1, popupAnim);
  StartRoutine(DelayCoustomerOn());
}

engine::Routine CustomerAnimBase::DelayCoustomerOn() {
  co_await engine::Wait(1.0);
  if (InTutorial()) co_return;
  // The tutorial does not get this far, so its flag is not raised here; OnDrag therefore handles
  // the tutorial without asking the flags.
  if (bool* flag = SlotFlag()) *flag = true;
}

engine::Routine CustomerAnimBase::CustomerProgress() {
  // The tutorial customer has no patience: it waits for the child as long as it takes.
  return Kit::RunPatience(
      healthPanel, {0.5f, delayCustomerLives, delayHeartAnim}, [this] { return slot.Waiting() && !InTutorial(); },
      [this] { RemoveCustomerLiveAll(); });
}

void CustomerAnimBase::RemoveCustomerLiveAll() {
  if (InTutorial()) return;
  // The order of the tests matters: slot.Leave() is called only when the patience has really run
  // out, so a customer with patience left is not marked as leaving.
  if (Kit::PatienceRanOut(healthPanel.get()) && slot.Leave()) {
    _DoneCustomerProgess = true;
    // It walks out as a served customer does; the next one comes when it is out.
    StartRoutine(PopupCloseAnim());
  } else {
    StartRoutine(RegenerateCharacter());
  }
  // Called after both branches, but it takes a life only when the first one has set
  // _DoneCustomerProgess.
  removeLives();
}

void CustomerAnimBase::removeLives() {
  if (!_DoneCustomerProgess) return;
  if (auto* m = Main()) m->LivesDrecreseText();
  if (auto* rig = sideCharacter.get()) rig->AngryAnim();
}

void CustomerAnimBase::MoveCustomer() {
  if (IsLeft()) engine::Log::Write("move customer");
  // A served customer is happy: it leaves, so its patience stops and it can no longer time out
  // (costing a life and being replaced twice, once by the time-out and once by the leave).
  slot.Leave();
  // In the tutorial DelayDishAnim starts the closing instead, after it has reset the station.
  if (!InTutorial()) StartRoutine(PopupCloseAnim());
}

engine::Routine CustomerAnimBase::PopupCloseAnim() {
  // This routine may run on the controller (at game over): the customer is checked after each wait.
  const engine::Ref<CustomerAnimBase> self(this);
  auto* m = Main();
  co_await engine::Wait(m ? m->Delayanim : 0);
  m = Main();
  if (!self || !m) co_return;
  FadeBubble(0);
  // Started on the manager, which can outlive this customer, so that routine keeps its own
  // reference and checks it after its wait.
  m->StartRoutine(DelayHelathBarCloseAnim());
  // The order must be emptied before the dustbin is asked, because Verdict compares the dish with
  // the standing orders: a dish that matched only this customer counts as Wrong from here on.
  if (bool* flag = SlotFlag()) *flag = false;
  if (auto* order = OrderList()) order->clear();
  // A finished dish that no customer still waiting ordered can go into the dustbin.
  if (auto* serve = CustomerServe::Instance.get()) serve->OpenDustbinIfUnwanted();
  co_await engine::Wait(1.0);
  m = Main();
  if (!self || !m) co_return;
  DelayFourTutorial();
  auto* a = Anchors();
  Node* base = !a ? nullptr : IsLeft() ? a->leftCustomerBasePos.get()
                                       : (a->rightCusomerBasePos ? a->rightCusomerBasePos->node() : nullptr);
  if (base) engine::Tween::Move(node(), base->position(), m->customerSwipAnim);
  // The tutorial goes on with a fresh GameStart, normal play with a new customer for this place,
  // and after a game over the place stays empty.
  if (IsLeft() && m->isTutorial) {
    // The cast is needed because RegenerateCharacterTutrial exists only on the left customer.
    if (auto* left = dynamic_cast<LeftCustomerAnim*>(this)) left->StartRoutine(left->RegenerateCharacterTutrial());
  } else if (!m->_IsGameOver) {
    StartRoutine(RegenerateCharacter());
  }
}

engine::Routine CustomerAnimBase::DelayHelathBarCloseAnim() {
  const engine::Ref<CustomerAnimBase> self(this);
  co_await engine::Wait(popupAnim);
  if (!self || InTutorial()) co_return;
  Kit::FadePatience(healthPanel.get(), 0, popupAnim);
}

engine::Routine CustomerAnimBase::RegenerateCharacter() {
  co_await engine::Wait(delayRegenaratetime);
  auto* m = Main();
  // slot.Replace() is tested last, so it is not called when the manager is gone or the game is
  // over.
  if (!m || m->_IsGameOver || !slot.Replace()) co_return;
  engine::Destroy(node());
  if (IsLeft()) {
    if (!m->isTutorial) m->CreateLeftCustomer();
  } else {
    engine::Log::Write("right customer: ");
    m->CreateRightCustomer();
  }
}

// Restarts the round through GameStart instead of creating a single customer. The tutorial flag is
// read after the wait, as it may have changed meanwhile.
engine::Routine LeftCustomerAnim::RegenerateCharacterTutrial() {
  co_await engine::Wait(delayRegenaratetime);
  engine::Destroy(node());
  if (auto* m = Main(); m && m->isTutorial) m->GameStart();
}

// ---------------------------------------------------------------- the dish

void CustomerServe::OnStart() {
  DragPiece::OnStart();
  // An unfinished dish cannot be dragged. The enabled state also serves as the mark of a finished
  // dish that is free to move, and OnDrag and OpenDustbinIfUnwanted both test it.
  SetDrag(quickDrag.get(), false);
}

// This counter's orders are the dish's layers bottom first, so they are compared entry for entry
// (the kit's order check takes a dish's items in any order).
bool CustomerServe::Matches(const std::vector<StuffItemType>& order) {
  auto* a = Anchors();
  Node* layers = a ? a->dishPos.get() : nullptr;
  // The empty order has to be refused explicitly: a place without a customer has one, and a dish
  // without layers would equal it.
  if (!layers || order.empty() || static_cast<size_t>(layers->childCount()) != order.size()) return false;
  // For the order {hotdogBread, redSouce} and the layers hotdogBread, greenSouce, index 0 agrees
  // and index 1 differs, so the dish fails there. A layer without a kind tag fails too.
  for (size_t i = 0; i < order.size(); ++i) {
    const StuffCompare* kind = KindOf(layers->GetChild(static_cast<int>(i)));
    if (!kind || kind->model.type != order[i]) {
      wrongPos = true;
      return false;
    }
  }
  return true;
}

// The left order is tried first, so it gives the result when both orders are the same.
DishResult CustomerServe::Verdict() {
  if (auto* left = OrderOf(true); left && Matches(*left)) return DishResult::LeftCustomer;
  if (auto* right = OrderOf(false); right && Matches(*right)) return DishResult::RightCustomer;
  return DishResult::Wrong;
}

void CustomerServe::OnDishComplete() {
  // The drag goes on first, because OpenDustbinIfUnwanted does nothing while it is off.
  SetDrag(quickDrag.get(), true);
  dishResult = Verdict();
  if (auto* m = Main()) engine::Destroy(m->foodShalfBreadUpObj);
  OpenDustbinIfUnwanted();
}

void CustomerServe::OpenDustbinIfUnwanted() {
  auto* m = Main();
  if (!m || m->isTutorial || m->_IsGameOver || !quickDrag || !quickDrag->enabled()) return;
  if (Verdict() == DishResult::Wrong) Kit::OpenDustbin(m->DustBin.get());
}

void CustomerServe::OnDragStart(const DragGesture&) {
  // OnDragEnd sends a misplaced dish back to this point. It is taken anew at each start, since the
  // dish may have been moved in between.
  ObjFirstPos = node()->position().xy();
  if (!InTutorial())
    if (auto* s = SandwichManager::Instance.get()) s->StopTutorial();
}

namespace {

float Distance2D(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where a served dish is held: at the customer's hands, below the face.
Vec3 HandsOf(const engine::ui::RectLayout* target) {
  // The position of the target itself stands in when it has no CustomerHands node.
  if (!target) return {};
  if (Node* hands = target->node()->Find("CustomerHands")) return hands->position();
  return target->node()->position();
}

}  // namespace

void CustomerServe::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m || !quickDrag || !quickDrag->enabled()) return;
  if (m->isTutorial) {
    // Only the place of the drop counts in the tutorial; neither the order nor the customer's
    // state is looked at.
    if (TouchOver(g, a->tutorialCusomerTargetPos.get()))
      TutorialServe();
    else
      wrongPos = true;
    return;
  }
  const Vec3 here = node()->position();
  // The dish is judged where it is dropped, against the orders standing now: a customer may have
  // come or gone since its last layer landed.
  dishResult = Verdict();
  auto slot = [&](bool left) {
    const engine::ui::RectLayout* target = left ? a->leftCusomerTargetPos.get() : a->rightCusomerTargetPos.get();
    const CustomerAnimBase* customer = CustomerOf(left);
    // Both tests are needed. After a serve the flag stays up for another Delayanim seconds, until
    // PopupCloseAnim lowers it, while the slot stops waiting at once.
    const bool accepts =
        (left ? m->_isFirstCustomer : m->_IsSecondCustomer) && customer && customer->slot.Waiting();
    if (!accepts || !target || !quickDrag->enabled()) return;
    const DishResult mine = left ? DishResult::LeftCustomer : DishResult::RightCustomer;
    const bool over = TouchOver(g, target);
    // A matching dish only needs the touch over the target. Any other dish must also lie within
    // 100 units of it to count as a wrong serve: an offset of (60, 70) is about 92 away and
    // counts, (80, 70) is about 106 away and does not.
    if (dishResult == mine) {
      if (over)
        CorrectServe(left);
      else
        wrongPos = true;
    } else if (Distance2D(here, target->node()->position()) < 100) {
      if (over)
        WrongServe(left);
      else
        wrongPos = true;
    }
  };
  // A serve on the left turns the drag off, and the test inside the lambda then keeps the right
  // place from judging the same dish.
  slot(true);
  slot(false);
  // A dish that was just served must not be binned as well.
  if (!quickDrag->enabled()) return;
  if (Kit::DustbinCatches(m->DustBin.get(), here, a->dustbinDishTarget.get(), 200)) Binning();
}

void CustomerServe::OnDragEnd(const DragGesture&) {
  if (wrongPos) GoHome(node(), ObjFirstPos);
}

// OnDrag has already checked the anchors and the manager, so this method and the serve and binning
// methods below use them without a test and must be called from there. No score or coins are given
// here.
void CustomerServe::TutorialServe() {
  auto* a = Anchors();
  auto* m = Main();
  PlaceWorld(node(), HandsOf(a->tutorialCusomerTargetPos.get()));
  SetDrag(quickDrag.get(), false);
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
  PlayAt(m->doneParticle.get(), node()->position());
  if (auto* left = LeftCustomerAnim::Instance.get())
    if (auto* rig = left->sideCharacter.get()) rig->HappyAnim();
  // The tween may finish after the dish is gone, so its callback holds a reference instead of
  // this.
  const engine::Ref<CustomerServe> self(this);
  engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, m->Delayanim).OnComplete([self] {
    if (auto* s = self.get()) s->StartRoutine(s->DelayDishAnim());
  });
  if (auto* fries = FrechFriesManager::Instance.get()) fries->StopTutorial();
}

void CustomerServe::CorrectServe(bool left) {
  auto* a = Anchors();
  auto* m = Main();
  PlaceWorld(node(), HandsOf(left ? a->leftCusomerTargetPos.get() : a->rightCusomerTargetPos.get()));
  // From here OnDrag ignores the dish, so it cannot be served a second time.
  SetDrag(quickDrag.get(), false);
  Kit::ShutDustbin(m->DustBin.get());
  m->DoneSound();
  PlayAt(m->doneParticle.get(), node()->position());
  CustomerAnimBase* customer = CustomerOf(left);
  if (customer)
    if (auto* rig = customer->sideCharacter.get()) rig->HappyAnim();
  const engine::Ref<CustomerServe> self(this);
  engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, m->Delayanim).OnComplete([self] {
    if (auto* s = self.get()) s->StartRoutine(s->DelayDishAnim());
  });
  m->AddScore();
  engine::Log::Write("Correct left ans : ");
  StartRoutine(left ? LeftCustomerCoinOn() : RightCustomerCoinOn());
  // Marks the customer as leaving at once, which stops its patience; its order is cleared only
  // after Delayanim seconds.
  if (customer) customer->MoveCustomer();
}

// The customer stays and its order stands; only a life is lost. The dish shrinks, loses its drag
// and is brought back by DelayDishMove, ready for another customer or the dustbin.
void CustomerServe::WrongServe(bool left) {
  auto* m = Main();
  engine::Log::Write(left ? "else: " : "ight wrong Items");
  engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, m->Delayanim);
  SetDrag(quickDrag.get(), false);
  m->UnHappySound();
  m->LivesDrecreseText();
  Kit::OpenDustbin(m->DustBin.get());
  if (CustomerAnimBase* customer = CustomerOf(left))
    if (auto* rig = customer->sideCharacter.get()) rig->AngryAnim();
  StartRoutine(left ? DelayLeftIdleWrong() : DelayRightIdleWrong());
  // Tested after the life has been taken, so a game over that is set by then leaves the dish where
  // it is.
  if (!m->_IsGameOver) StartRoutine(DelayDishMove());
}

engine::Routine CustomerServe::DelayDishMove() {
  co_await engine::Wait(1.0);
  auto* a = Anchors();
  if (a && a->dishBasePos.get()) engine::Tween::Move(node(), WorldPos(a->dishBasePos.get()), 1);
  // Lasts as long as the move above, so the dish grows back only once it has arrived.
  co_await engine::Wait(1.0);
  auto* m = Main();
  if (!m) co_return;
  // WrongServe shrank z as well. It is set to 1 at once, so the tween below, which keeps the
  // current z, changes only x and y.
  node()->SetLocalScale({node()->localScale().x, node()->localScale().y, 1});
  const engine::Ref<CustomerServe> self(this);
  engine::Tween::Scale(node(), {1, 1, node()->localScale().z}, m->Delayanim).OnComplete([self] {
    if (auto* s = self.get()) s->StartRoutine(s->DelaydustbinTutorial());
  });
  SetDrag(quickDrag.get(), true);
}

engine::Routine CustomerServe::DelaydustbinTutorial() {
  engine::Log::Write("tutorial: ");
  StopHint();
  auto* m = Main();
  auto* a = Anchors();
  engine::ui::Image* hand = m ? m->tutorial.get() : nullptr;
  if (!hand || !a) co_return;
  hand->node()->SetActive(true);
  hand->SetEnabled(true);
  hand->color = engine::Color::White();
  Vec3 turn = hand->node()->localEulerAngles();
  hand->node()->SetLocalEulerAngles({turn.x, turn.y, turn.z + 10});
  // The old hint must stop before the hand is placed, or it would go on moving it.
  m->TutorialSequence.Kill();
  Node* n = hand->node();
  const Vec3 from = WorldPos(a->dishBasePos.get());
  const Vec3 to = WorldPos(a->dustbinDishTarget.get());
  PlaceWorld(n, from);
  m->TutorialSequence = engine::Sequence::Create();
  // The hand keeps its own z and travels in x and y only, then fades out at the dustbin.
  m->TutorialSequence.Append(engine::Tween::Move(n, {to.x, to.y, n->position().z}, 1).SetEase(engine::Ease::Linear))
      .Append(engine::ui::TweenAlpha(hand, 0, 0.5f));
  co_return;
}

void CustomerServe::Binning() {
  auto* a = Anchors();
  auto* m = Main();
  PlaceWorld(node(), WorldPos(a->dustbinDishTarget.get()));
  SetDrag(quickDrag.get(), false);
  engine::Tween::Scale(node(), {0.4f, 0.4f, 0}, m->Delayanim);
  engine::Tween::Rotate(node(), {0, 0, 30}, 1);
  // Its first wait of one second lets the turn above finish before the dish falls.
  StartRoutine(DelayDustbinCandyDown());
  if (auto* s = SandwichManager::Instance.get()) s->StopTutorial();
}

engine::Routine CustomerServe::DelayDustbinCandyDown() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->DustbinSound();
  co_await engine::Wait(1.0);
  engine::Tween::MoveY(node(), -50, 1);
  engine::Tween::Scale(node(), 0, 0.3f);
  // The method is given by its name, so renaming it means changing this string. The reset comes 3
  // seconds after the drop: 1 of waiting and 2 here, which leaves the fall time to end.
  Invoke("ResetdustbinDish", 2);
}

// A binned dish is cleared in the same way as a served one, but no customer is sent away.
void CustomerServe::ResetdustbinDish() {
  if (auto* m = Main()) Kit::ShutDustbin(m->DustBin.get());
  StartRoutine(DelayDishAnim());
}

namespace {

// Half a second after a right serve the coins of that customer's place fly to the score.
engine::Routine CoinsOfPlace(bool left) {
  co_await engine::Wait(0.5);
  auto* m = Main();
  // Looked up after the wait; without a manager or a coin node nothing is shown.
  Node* coins = !m ? nullptr : left ? m->leftCustomerCoinImg.get() : m->rightCustomerCoinImg.get();
  if (!coins) co_return;
  coins->SetActive(true);
  m->CoinCollectSound();
  Kit::SendCoins(coins);
}

}  // namespace

engine::Routine CustomerServe::LeftCustomerCoinOn() { return CoinsOfPlace(true); }

engine::Routine CustomerServe::RightCustomerCoinOn() { return CoinsOfPlace(false); }

engine::Routine CustomerServe::DelayLeftIdleWrong() {
  // The customer is looked up after the wait, so it is whoever holds the place then, or none.
  co_await engine::Wait(1.0);
  if (auto* c = LeftCustomerAnim::Instance.get())
    if (auto* rig = c->sideCharacter.get()) rig->IdelAnim();
}

engine::Routine CustomerServe::DelayRightIdleWrong() {
  co_await engine::Wait(1.0);
  if (auto* c = RightCustomerAnim::Instance.get())
    if (auto* rig = c->sideCharacter.get()) rig->IdelAnim();
}

void CustomerServe::ResetItems() {
  if (auto* m = Main()) {
    m->isFrechfries = false;
    m->isHotdog = false;
    m->isSandwich = false;
    m->isburger = false;
    m->isHotdogBreadDown = false;
  }
}

engine::Routine CustomerServe::DelayDishAnim() {
  // The sauce bottles are locked first, so no sauce can be dragged while the old dish is being
  // cleared.
  BottlesDrag(false);
  auto* m = Main();
  co_await engine::Wait(m ? m->Delayanim : 0);
  // Only hides the dish; its station is reset a second later.
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
  co_await engine::Wait(1.0);
  m = Main();
  if (!m) co_return;
  auto* fries = FrechFriesManager::Instance.get();
  auto* hotDog = HotDogManager::Instance.get();
  auto* sandwich = SandwichManager::Instance.get();
  auto* burger = MinGameBurgerManager::Instance.get();
  if (!m->isTutorial) {
    engine::Log::Write("not tutorial: ");
    // Normal play knows the dish from these flags. The first one that is set decides, so a single
    // station is reset.
    if (m->isFrechfries) {
      if (fries) fries->ResetFries();
    } else if (m->isSandwich) {
      if (sandwich) sandwich->ResetSandwich();
    } else if (m->isburger) {
      if (burger) burger->ResetData();
    } else if (m->isHotdog) {
      if (hotDog) hotDog->ResetHotDog();
    }
    // Started on the manager, so it does not hang on the dish that is being cleared.
    m->StartRoutine(m->CreateFriesBox());
    // The flags are cleared only now, because the chain above needs them to choose the station.
    ResetItems();
    co_return;
  }
  engine::Log::Write("is tutorial: ");
  auto* left = LeftCustomerAnim::Instance.get();
  if (!left) co_return;
  // The tutorial takes the dish from the left customer's order type instead of the flags.
  switch (left->type) {
    case MainItemType::HotDog:
      if (hotDog) hotDog->ResetHotDog();
      break;
    case MainItemType::FrechFries:
      if (fries) fries->ResetFries();
      break;
    case MainItemType::Sandwich:
      if (sandwich) sandwich->ResetSandwich();
      break;
    case MainItemType::Burger:
      if (burger) burger->ResetData();
      break;
  }
  // The tutorial customer leaves only here, once its station has been reset.
  left->StartRoutine(left->PopupCloseAnim());
}

// Makes the dish invisible and nothing more: its layers and the dish flags stay as they are.
void CustomerServe::ResetGameOver() {
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
}

}  // namespace Games::FastFoodMiniGame
