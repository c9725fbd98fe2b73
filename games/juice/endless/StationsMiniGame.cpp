/*
 * Runs the drag stations of the endless counter: fruits drop into the jug, cartons pour over them,
 * the jug fills the glass, and the glass goes to a customer or the dustbin. In free play each
 * accepted fruit or carton adds its sprite to the order book's serveCustomer list, and the glass
 * compares that list with the customers' orders when it is dropped. The guided dish takes separate
 * branches that follow one recipe step by step and add nothing to the list. Timed steps run as
 * routines, so durations in different methods have to stay in step with each other.
 */
#include "games/juice/endless/StationsMiniGame.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Tweens.h"
#include "games/juice/common/JuiceMoves.h"
#include "games/juice/endless/Customers.h"
#include "games/juice/endless/MainManagerJuiceMiniGame.h"
#include "shell/kit/Counter.h"
#include "shell/sound/SoundController.h"

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;
using Games::Juice::Fill;
using Games::JuiceMakerMiniGame::MainManagerJuiceMiniGame;
using Games::JuiceMakerMiniGame::TutorialCharacterAnim;
using Games::Kit::OverrideSorting;
using Games::Kit::SetDrag;
using Games::Kit::SetDragOf;
using Games::Kit::TouchOver;
using Games::Kit::WorldPos;

namespace {

// Null until the order book's OnCreate has run, so callers test the result before using it.
CustomerListManager* Book() { return CustomerListManager::instance.get(); }

// A glass this close to a customer's place is served there (right or wrong); this close to the
// open dustbin it is thrown away. World units.
constexpr float kServeDistance = 100;
constexpr float kDustbinDistance = 200;

// Leaves z out, so a difference in depth between the glass and a customer's place does not count
// as distance.
float Distance2D(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Four channels such as 1.000 take 32 characters, well within the buffer; snprintf would cut
// longer text short rather than overrun it.
std::string ColorText(engine::Color c) {
  char text[64];
  std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return text;
}

// Only appends, with no test for duplicates, so the list grows with each item taken until a serve
// or the dustbin clears it.
void AddServed(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* book = Book()) book->serveCustomer.push_back(sprite);
}

}  // namespace

// ---- the shelf's fruits

std::shared_ptr<engine::Sprite> FruitShalfPhaseMiniGame::ServedSprite() const {
  auto* img = node()->Get<engine::ui::Image>();
  return img ? img->sprite : nullptr;
}

// Can run on any shelf fruit: after the wait only the one named first in the guided recipe shows
// the hand.
engine::Routine FruitShalfPhaseMiniGame::FruitShalfTutorial() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  const auto* recipe = main ? main->TutorialRecipe() : nullptr;
  if (main && main->isTutorial && recipe && fruitName == recipe->fruitName1) ShowHand();
}

void FruitShalfPhaseMiniGame::Snap() {
  auto* a = Anchors();
  Games::Kit::Snap(node(), a ? a->fruitTableTarget.get() : nullptr, true);
  if (auto* main = Main()) main->HappySound();
}

// The one second wait equals the flight time in FruitAnim, so the sound and the burst come as the
// fruit reaches the jug. Change both together.
engine::Routine FruitShalfPhaseMiniGame::DelayParticle() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  auto* a = Anchors();
  if (!main || !a) co_return;
  main->SuccessSound();
  main->BurstAt(WorldPos(a->cupFruitTarget.get()));
}

// Shrinks the fruit while it flies to the jug. With cartonsOn it also unlocks both cartons; the
// guided dish passes false because OnDrag unlocks them itself, after the recipe's last fruit.
void FruitShalfPhaseMiniGame::FruitAnim(bool cartonsOn) {
  auto* a = Anchors();
  if (!a) return;
  engine::Tween::Scale(node(), {0.7f, 0.7f, 0}, 1);
  engine::Tween::Move(node(), WorldPos(a->cupFruitTarget.get()), 1);
  if (auto* main = Main(); main && cartonsOn) {
    SetDragOf(main->milkDrag.get(), true);
    SetDragOf(main->soyamilk.get(), true);
  }
}

// A drop away from the table target only sets wrongPos. Free play then takes whatever fruit is
// dropped, while the guided dish takes just the recipe's fruits, in order.
void FruitShalfPhaseMiniGame::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* a = Anchors();
  if (!main || !a) return;
  if (!TouchOver(g, a->fruitTableTarget.get())) {
    wrongPos = true;
    return;
  }
  const auto* recipe = main->TutorialRecipe();
  Node* jug = a->cupDragObj.get();
  auto takeIntoJug = [&] {
    // Its picture leaves the shelf with it.
    if (auto* onShelf = stock.get()) onShelf->SetEnabled(false);
    // As a child of the jug, the fruit moves along when the jug is carried.
    node()->SetParent(jug);
  };
  // The fruit is not compared with an order here; a wrong choice shows up only when the finished
  // glass is judged.
  if (!main->isTutorial) {
    Snap();
    StartRoutine(DelayParticle());
    // Switched off at once, so the same fruit cannot be dropped again and counted twice.
    SetDrag(quickDrag.get(), false);
    FruitAnim(true);
    takeIntoJug();
    AddServed(ServedSprite());
    return;
  }
  if (!recipe) return;
  auto* guest = TutorialCharacterAnim::Instance.get();
  if (fruitName == recipe->fruitName1) {
    Snap();
    StartRoutine(DelayParticle());
    SetDrag(quickDrag.get(), false);
    FruitAnim(false);
    main->StopTutorial();
    takeIntoJug();
    FruitShalfTutorialTow();
    if (guest) Fill(guest->fruitDone, 1, main->delayAnim);
    // With a fruitCount of 1 the cartons come next. With 2, the shelf stays until fruitName2 is
    // dropped. The fruit is already under the jug at this point, so it is not destroyed as a child
    // of the shelf object.
    if (recipe->fruitCount == 1) {
      main->MilkTutorialOne();
      engine::Destroy(main->fruitShalfObj);
      SetDragOf(main->milkDrag.get(), true);
    }
  } else if (recipe->fruitCount >= 2 && fruitName == recipe->fruitName2 && isFruitOne) {
    // Reached only once isFruitOne is set; the second fruit dropped too early matches neither
    // branch and changes nothing.
    if (guest) Fill(guest->randomItemDone, 1, main->delayAnim);
    Snap();
    StartRoutine(DelayParticle());
    main->StopTutorial();
    takeIntoJug();
    SetDrag(quickDrag.get(), false);
    FruitAnim(false);
    SetDragOf(main->milkDrag.get(), true);
    SetDragOf(main->soyamilk.get(), true);
    engine::Destroy(main->fruitShalfObj);
    main->MilkTutorialOne();
  }
}

// ---- the cartons

void MilkDragMiniGame::OnStart() {
  DragPiece::OnStart();
  // Cartons start locked, and the fruits' drops unlock them, so milk cannot go in before a fruit.
  SetDrag(quickDrag.get(), false);
}

std::shared_ptr<engine::Sprite> MilkDragMiniGame::ServedSprite() const {
  auto* img = node()->Get<engine::ui::Image>();
  return img ? img->sprite : nullptr;
}

// Guided, the recipe decides which carton is taken and when. In free play either carton is taken,
// recorded in the dish and counted in Milkcount, and the other is locked during the pour.
void MilkDragMiniGame::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* a = Anchors();
  if (!main || !a) return;
  if (!TouchOver(g, a->bowlMixerTarert.get())) {
    wrongPos = true;
    return;
  }
  if (main->isTutorial) {
    const auto* recipe = main->TutorialRecipe();
    if (!recipe) return;
    // A recipe with one milk takes the milk carton alone; a drop of the other carton is ignored.
    if (recipe->milkCount == 1) {
      if (!IsMilk()) return;
      Pour(true);
      SetDragOf(Other(), false);
      main->StopTutorial();
      main->isMilkDone = true;
      OverrideSorting(node(), false);
      return;
    }
    // With more than one carton in the recipe, milk goes first: the other is ignored until the
    // controller's isMilkDone is set. That flag is separate from the carton's own isMilkDone used
    // in free play.
    if (!IsMilk() && !main->isMilkDone) return;
    Pour(true);
    SetDragOf(Other(), false);
    OverrideSorting(node(), false);
    main->StopTutorial();
    return;
  }
  Pour(false);
  // The first pour of one carton locks the other, so two pours do not overlap; the callback in
  // MilkAnimEndlesGame unlocks it once this carton is home.
  if (IsMilk() && !isMilkDone) {
    SetDragOf(main->soyamilk.get(), false);
    isMilkDone = true;
  }
  if (index == 1 && !isSoyaMilkDone) {
    isSoyaMilkDone = true;
    SetDragOf(main->milkDrag.get(), false);
  }
  OverrideSorting(node(), false);
  main->Milkcount += 1;
  AddServed(ServedSprite());
  // The shelf goes with the first pour, so no more fruit can be added after milk.
  engine::Destroy(main->fruitShalfObj);
}

// The flag picks what follows the pour: MilkAnim ticks the guest's marks and ends in
// GuidedPourDone, while MilkAnimEndlesGame handles the carton locks.
void MilkDragMiniGame::Pour(bool guided) {
  auto* a = Anchors();
  PourAt(a ? a->bowlMixerTarert.get() : nullptr,
         [this, guided] { StartRoutine(guided ? MilkAnim() : MilkAnimEndlesGame()); });
}

// Its wait comes on top of the second its caller has already waited, so the burst plays two
// seconds after the pouring routine starts.
engine::Routine MilkDragMiniGame::DelayParticle() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  auto* a = Anchors();
  if (!main || !a) co_return;
  main->DoneSound();
  main->BurstAt(WorldPos(a->cupFruitTarget.get()));
}

engine::Routine MilkDragMiniGame::MilkAnimEndlesGame() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  if (!main) co_return;
  Fill(main->juiceMilk, IsMilk() ? 0.4f : 1.0f, 1.5f);
  StartRoutine(DelayParticle());
  BackHome([this] {
    // Looked up again because the callback runs later, when the controller may be gone.
    auto* m = Main();
    if (!m) return;
    if (auto* b = m->tableTopBtn.get()) b->SetEnabled(true);
    if (IsMilk() && isMilkDone) {
      engine::Log::Write("soya milk done : ");
      SetDragOf(m->soyamilk.get(), true);
    }
    if (!IsMilk() && isSoyaMilkDone) SetDragOf(m->milkDrag.get(), true);
    // Has to come after the unlocking above. For milk and then soya, the second return first
    // unlocks milk, then Milkcount is 2 and both cartons are locked for the rest of the dish.
    // Milkcount counts pours, not kinds.
    if (m->Milkcount == 2) {
      if (IsMilk()) engine::Log::Write("soya milk not done : ");
      SetDragOf(m->milkDrag.get(), false);
      SetDragOf(m->soyamilk.get(), false);
    }
  });
}

engine::Routine MilkDragMiniGame::MilkAnim() {
  co_await engine::Wait(1.0);
  auto* main = Main();
  if (!main) co_return;
  auto* guest = TutorialCharacterAnim::Instance.get();
  // Milk ticks the guest's randomItemDone mark, the same one a second fruit ticks; the other
  // carton ticks milkDone.
  if (IsMilk()) {
    Fill(main->juiceMilk, 0.4f, 1);
    engine::Log::Write("in ");
    if (guest) Fill(guest->randomItemDone, 1, main->delayAnim);
  } else {
    Fill(main->juiceMilk, 1, 1);
    if (guest) Fill(guest->milkDone, 1, main->delayAnim);
  }
  StartRoutine(DelayParticle());
  BackHome([this] { GuidedPourDone(); });
}

void MilkDragMiniGame::MilkMarked() {
  auto* m = Main();
  if (auto* guest = TutorialCharacterAnim::Instance.get(); guest && m) Fill(guest->milkDone, 1, m->delayAnim);
}

// ---- the jug

void MixerCupDragMiniGame::OnDragStart(const DragGesture&) { Games::Kit::CarriedDragStart(this, 5); }

// The sorting override is dropped on every release, but the jug goes home only after a miss, so
// one accepted by the glass is left where it is.
void MixerCupDragMiniGame::OnDragEnd(const DragGesture&) {
  OverrideSorting(node(), false);
  if (wrongPos) Games::Kit::GoHome(node(), ObjFirstPos);
}

// Needs the order book as well as the controller, since the colour comes from there; without
// either, nothing is poured.
void MixerCupDragMiniGame::PourIntoGlass() {
  auto* main = Main();
  auto* book = Book();
  if (!main || !book) return;
  main->DoneSound();
  // The juice's colour, chosen when the blender started.
  engine::Color colour = book->serveCustomerJuiceColor;
  if (main->isTutorial) {
    colour = book->tutorialCustomerJuiceColor;
    engine::Log::Write("tutrorial glass" + ColorText(colour));
  }
  ColourThePour(colour);
  EmptyJug(2);
  FillGlass();
  StartRoutine(MixerCupAnim());
}

// Offers the dustbin as soon as the glass is ready if its juice fits neither order, so the player
// need not lose a life to get rid of it.
void MixerCupDragMiniGame::GlassReady() {
  if (auto* glass = GlassDragMiniGame::instance.get()) glass->OfferDustbin();
}

// ---- the glass

void GlassDragMiniGame::OnDragEnd(const DragGesture&) {
  // Unlike the jug, there is no wrongPos test; drops that OnDrag accepts switch the glass's drag
  // off instead.
  engine::Log::Write("wrong: ");
  Games::Kit::GoHome(node(), ObjFirstPos);
}

// Puts the glass at the customer and shrinks it. With thenHide it fades out afterwards, and
// outside the guided dish the station is then reset. A wrong serve passes false, because the glass
// must stay visible to be carried back.
void GlassDragMiniGame::Seat(const engine::ui::RectLayout* at, bool thenHide, bool tutorial) {
  auto* main = Main();
  auto* a = Anchors();
  if (!main) return;
  Games::Kit::PlaceWorld(node(), Games::Juice::ServedGlassSpot(at, a ? a->glassBasePos.get() : nullptr));
  engine::Ref<GlassDragMiniGame> self(this);
  auto scale = engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, main->delayAnim);
  if (thenHide)
    scale.OnComplete([self, tutorial] {
      // Tested through the Ref, so a glass that is gone before the shrink ends starts no routine.
      if (auto* me = self.get()) me->StartRoutine(tutorial ? me->TutorialDelayGlassAnim() : me->DelayGlassAnim());
    });
}

void GlassDragMiniGame::OnDrag(const DragGesture& g) {
  auto* main = Main();
  auto* a = Anchors();
  auto* book = Book();
  if (!main || !a || !book) return;
  if (main->isTutorial) {
    if (!TouchOver(g, a->customerServe.get())) {
      wrongPos = true;
      return;
    }
    // Position alone decides here: the earlier guided steps took only the recipe's items, so the
    // juice needs no check.
    Seat(a->customerServe.get(), true, true);
    auto* guest = TutorialCharacterAnim::Instance.get();
    if (guest)
      if (auto* rig = guest->sideCharacter.get()) rig->HappyAnim();
    SetDrag(quickDrag.get(), false);
    main->DoneSound();
    main->BurstAt(node()->position());
    if (guest) guest->MoveCustomer();
    main->StopTutorial();
    book->serveCustomer.clear();
    return;
  }
  // The left customer is tried first, and the right one only if the left did not take the glass.
  // The dustbin is considered after both refuse.
  if (TryCustomer(true, g) || TryCustomer(false, g)) return;
  // The open dustbin takes the glass.
  if (Games::Kit::DustbinCatches(main->DustBin.get(), node()->position(), a->dustbinTarget.get(), kDustbinDistance)) {
    Games::Kit::PlaceWorld(node(), WorldPos(a->dustbinTarget.get()));
    SetDrag(quickDrag.get(), false);
    engine::Tween::Scale(node(), {0.4f, 0.4f, 0}, main->delayAnim);
    engine::Tween::Rotate(node(), {0, 0, 30}, 1);
    StartRoutine(DelayDustbinCandyDown());
    main->StopTutorial();
  }
}

// Returns true when this customer took the glass, rightly or wrongly, and false to let the caller
// try the next place. A matching juice needs only the touch over the place; a wrong one must also
// be within kServeDistance, so a glass passing by costs no life.
bool GlassDragMiniGame::TryCustomer(bool left, const DragGesture& g) {
  auto* main = Main();
  auto* a = Anchors();
  auto* book = Book();
  CounterCustomer* customer = left ? static_cast<CounterCustomer*>(LeftCharacterAnim::instance.get())
                                   : static_cast<CounterCustomer*>(RightCharacterAnim::instance.get());
  // Only a customer still waiting takes a glass (not one leaving, served or out of patience).
  const bool accepts =
      (left ? main->_IsFirstCustomer : main->_IsSEcondCustomer) && customer && customer->slot.Waiting();
  if (!accepts) return false;
  const engine::ui::RectLayout* place = left ? a->leftCustomerTargetPos.get() : a->rightCustomerTargetPos.get();
  if (!place) return false;
  CustomerRigBase* rig = customer->sideCharacter.get();
  const bool over = TouchOver(g, place);
  // The juice is judged here, at the drop, against the order of the customer it is dropped on:
  // whoever came or went since the blender started, a right juice is a right serve.
  if (Games::Kit::DishMatches(left ? book->leftCustomer : book->rightCustomer, book->serveCustomer)) {
    if (!over) {
      wrongPos = true;
      return false;
    }
    Seat(place, true, false);
    if (left) main->DoneSound();
    if (rig) rig->HappyAnim();
    SetDrag(quickDrag.get(), false);
    if (!left) main->DoneSound();
    if (left) StartRoutine(CoinOn(true));
    main->BurstAt(node()->position());
    if (!left) StartRoutine(CoinOn(false));
    main->AddScore();
    customer->MoveCustomer();
    // Emptied at the serve itself, ahead of the delayed station reset, so the spent dish cannot be
    // matched again.
    book->serveCustomer.clear();
    return true;
  }
  const float d = Distance2D(node()->position(), place->node()->position());
  // Exactly 100 is already too far: an offset of (60, 80) gives 100 and is refused, while (30, 40)
  // gives 50 and goes on to the touch test.
  if (d >= kServeDistance) return false;
  if (!over) {
    if (left) engine::Log::Write("wrong :::::");
    wrongPos = true;
    return false;
  }
  engine::Log::Write(left ? "left wrong Items" : "second wrong Items");
  Seat(place, false, false);
  main->PlayUnHappySound();
  if (rig) rig->AngryAnim();
  StartRoutine(DelayIdleWrong(left));
  if (left) engine::Log::Write("open dustbin : ");
  WrongServeTail();
  return true;
}

// Relies on OnDrag having checked that the controller exists.
void GlassDragMiniGame::WrongServeTail() {
  auto* main = Main();
  main->LivesDrecreseText();
  Games::Kit::OpenDustbin(main->DustBin.get());
  // Read after the life is taken, so a serve that ends the game neither brings the glass back nor
  // shows the hint.
  if (!main->_IsGameOver) {
    StartRoutine(DelayDustbinMove());
    StartRoutine(DelaydustbinTutorial());
  }
  // Stays off while the glass travels; DelayDustbinMove turns it on again at the base.
  SetDrag(quickDrag.get(), false);
  // The glass keeps its juice (what the dish was made of): it goes into the dustbin, or to the
  // customer it is right for.
}

engine::Routine GlassDragMiniGame::DelayGlassAnim() {
  auto* main = Main();
  co_await engine::Wait(main ? main->delayAnim : 0.0f);
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
  // Looked up again after each wait, since the controller may go in between; the reset is then
  // skipped.
  main = Main();
  co_await engine::Wait(main ? static_cast<float>(main->characterSwipDelay) : 0.0f);
  if ((main = Main())) main->ResetJuiceData();
}

engine::Routine GlassDragMiniGame::TutorialDelayGlassAnim() {
  auto* main = Main();
  co_await engine::Wait(main ? main->delayAnim : 0.0f);
  if (auto* group = node()->Get<engine::ui::Group>()) group->alpha = 0;
}

engine::Routine GlassDragMiniGame::CoinOn(bool left) {
  co_await engine::Wait(0.5);
  auto* main = Main();
  if (!main) co_return;
  Node* coins = left ? main->leftCustomerCoinImg.get() : main->rightCustomerCoinImg.get();
  if (!coins) co_return;
  coins->SetActive(true);
  main->CoinCollectSound();
  Games::Kit::SendCoins(coins);
}

engine::Routine GlassDragMiniGame::DelayIdleWrong(bool left) {
  co_await engine::Wait(1.0);
  CounterCustomer* customer = left ? static_cast<CounterCustomer*>(LeftCharacterAnim::instance.get())
                                   : static_cast<CounterCustomer*>(RightCharacterAnim::instance.get());
  if (customer)
    if (auto* rig = customer->sideCharacter.get()) rig->IdelAnim();
}

// One second at the customer, one second back to the base, then full size and draggable again: two
// seconds in all.
engine::Routine GlassDragMiniGame::DelayDustbinMove() {
  co_await engine::Wait(1.0);
  if (auto* a = Anchors()) engine::Tween::Move(node(), WorldPos(a->glassBasePos.get()), 1);
  co_await engine::Wait(1.0);
  auto* main = Main();
  engine::Tween::Scale(node(), {1, 1, 0}, main ? main->delayAnim : 0.0f);
  SetDrag(quickDrag.get(), true);
}

engine::Routine GlassDragMiniGame::DelaydustbinTutorial() {
  // Matches the two seconds of DelayDustbinMove, so the hand starts from the glass's resting place
  // and not from a point along its way back.
  co_await engine::Wait(2.0);
  auto* main = Main();
  auto* a = Anchors();
  if (!main || !a) co_return;
  // The hand shows where the glass goes now: from the glass into the open dustbin (once).
  engine::ui::Image* hand = main->tutorial.get();
  if (!hand) co_return;
  // Stops any earlier hint first, otherwise two sequences would move and fade the same hand.
  main->TutorialSequence.Kill();
  hand->node()->SetActive(true);
  hand->SetEnabled(true);
  // Restores the alpha that a previous run of this hint faded to 0.
  hand->color = engine::Color::White();
  Node* h = hand->node();
  Games::Kit::PlaceWorld(h, node()->position());
  const Vec3 bin = WorldPos(a->dustbinTarget.get());
  main->TutorialSequence = engine::Sequence::Create();
  // Keeps the hand's own z, so only its place on the screen changes.
  main->TutorialSequence.Append(engine::Tween::Move(h, {bin.x, bin.y, h->position().z}, 1).SetEase(engine::Ease::Linear))
      .Append(engine::ui::TweenAlpha(hand, 0, 0.5f));
}

engine::Routine GlassDragMiniGame::DelayDustbinCandyDown() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->DustbinSound();
  co_await engine::Wait(1.0);
  auto* a = Anchors();
  if (a && a->dustbinAnimBasePos) {
    engine::Ref<GlassDragMiniGame> self(this);
    engine::Tween::MoveY(node(), WorldPos(a->dustbinAnimBasePos.get()).y, 1).OnComplete([self] {
      if (auto* me = self.get()) engine::Tween::Scale(me->node(), 0.0f, 0.5f);
    });
  }
  // Counted from the start of the fall: one second down and half a second of shrinking leave
  // another half second before the reset. The method is found by name, so renaming it means
  // changing this string too.
  Invoke("ResetdustbinDish", 2.0f);
}

void GlassDragMiniGame::OfferDustbin() {
  auto* main = Main();
  auto* book = Book();
  if (!main || !book || main->isTutorial || main->_IsGameOver) return;
  // Only a full glass waiting to be carried (not one being served or going back after a wrong serve).
  auto* drag = quickDrag.get();
  if (!drag || !drag->enabled()) return;
  const auto& juice = book->serveCustomer;
  // One matching order is enough to keep the dustbin shut.
  if (Games::Kit::DishMatches(book->leftCustomer, juice) || Games::Kit::DishMatches(book->rightCustomer, juice)) return;
  Games::Kit::OpenDustbin(main->DustBin.get());
}

void GlassDragMiniGame::ResetdustbinDish() {
  auto* main = Main();
  if (!main) return;
  Games::Kit::ShutDustbin(main->DustBin.get());
  main->ResetJuiceData();
  // The next dish needs an empty list, because AddServed only appends; leftover items would spoil
  // its match with an order.
  if (auto* book = Book()) book->serveCustomer.clear();
}
