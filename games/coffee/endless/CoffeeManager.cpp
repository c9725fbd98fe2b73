/*
 * Runs one round of the counter game: it spawns customers with drawn orders, drives the coffee
 * machine and the decoration buttons, keeps score and lives, and ends the round. The first Reveal
 * starts DelayStart, which brings in the tutorial customer; GameStart later brings in the regular
 * left and right customers. An order is a list of sprites, appended as cup, decoration and, where
 * drawn, ice cream, so the lists must be empty before a new customer draws. A cup is worked on by
 * finding the active child of the cup parent, which is why ResetData leaves the large cups
 * inactive. The tutorial runs through the same methods, with _IsTutorial choosing what is unlocked
 * and where the hand points.
 */
#include "games/coffee/endless/CoffeeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Tweens.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "games/coffee/endless/CounterCustomers.h"
#include "games/coffee/endless/CounterStations.h"
#include "games/coffee/endless/GameOverMiniGameCoffee.h"
#include "shell/kit/Counter.h"
#include "shell/kit/TutorialHand.h"
#include "shell/sound/SoundController.h"

namespace Games::CoffeeMakerMiniGame {

using engine::Node;
using engine::Vec3;
using Kit::PlayAt;
using Kit::SetDragOf;
using Kit::WorldPos;

namespace {

// Null while no TargetObjects instance exists, so callers test the result before reading a
// position from it.
TargetObjects* Anchors() { return TargetObjects::Instance.get(); }
Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }
Vec3 PosOf(const engine::Component* c) { return WorldPos(c); }

// The customer component of a made customer, and its figure set to a random look.
template <class C>
C* Dress(Node* made, const std::vector<std::shared_ptr<const engine::anim::SkeletonModel>>& looks) {
  // A null result covers both a customer that was not made and a template without a C component.
  // Callers then return before drawing, so nothing is added to the order list.
  C* c = made ? made->Get<C>() : nullptr;
  if (!c) return nullptr;
  if (!looks.empty())
    if (auto* figure = c->characterImg.get()) {
      // New skeleton data alone is not enough: the figure is cleared and initialised again before
      // the idle animation is started on the rig below.
      figure->skeletonData = looks[Kit::RandomIndex(static_cast<int>(looks.size()))];
      figure->Clear();
      figure->Initialize(true);
    }
  if (auto* rig = c->sideCharacter.get()) rig->IdelAnim();
  return c;
}

// A cup index drawn for one side that differs from the other side's index as it stands: a clash
// moves it one up, or one down from the last index. `moved` tells whether it was moved.
int DrawCupAwayFrom(int kinds, int other, bool right, bool& moved) {
  // With 3 kinds and the other side at 0, a draw of 0 becomes 1; with the other side at 2, a draw
  // of 2 becomes 1, since 3 would be past the end. With a single kind the clash is left standing,
  // because there is nothing to move to.
  const int i = Kit::RandomIndex(kinds);
  moved = i == other && kinds >= 2;
  if (!moved) return i;
  if (i == kinds - 1) {
    if (right) engine::Log::Write("secondPopcornIndex: " + std::to_string(i));
    return i - 1;
  }
  return i + 1;
}

}  // namespace

// ---- reveal and start

void CoffeeManager::OnEnable() {
  engine::Log::Write("CoffeeManager enabled");
  GameSceneController::OnEnable();
}

void CoffeeManager::Reveal() {
  GameSceneController::Reveal();
  // Play starts with the first reveal; the blink of the way home reveals the scene once more.
  if (started_) return;
  // Set before the routine starts, so a later Reveal or AppearCanvas cannot bring in a second
  // tutorial customer.
  started_ = true;
  StartRoutine(DelayStart());
}

void CoffeeManager::AppearCanvas() { Reveal(); }

void CoffeeManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

// Waits half a second, then locks the machine button, the bottle and the decoration buttons and
// hides the hand, so that play begins with nothing to operate but with a customer and an order in
// place.
engine::Routine CoffeeManager::DelayStart() {
  co_await engine::Wait(0.5);
  if (auto* b = machineBtn.get()) b->interactable = false;
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  if (auto* bottle = IceCreameDragBottle::Instance.get()) SetDragOf(bottle, false);
  CreateTutorialCustomer();
  SetDecorationButtons(false, false);
  if (auto* t = livesCount.get()) t->text = std::to_string(lives);
  Kit::ShutDustbin(DustBin.get());
}

// Goes through all the checks instead of stopping at the first gap, so one run logs everything
// that is wrong with the scene data. The result is false as soon as one gap was found.
bool CoffeeManager::CheckSceneData() const {
  bool ok = true;
  auto gap = [&ok](const std::string& what) {
    engine::Log::Write("CoffeeMakerFun scene: " + what);
    ok = false;
  };
  // Two kinds are the least with which DrawCupAwayFrom can keep the left and right orders apart.
  if (popupCup.size() < 2) gap("fewer than two cup kinds");
  if (characterList.empty()) gap("no customer look to draw from");
  if (decorationItemsList.empty()) gap("no decoration to order");
  if (IceCreamList.empty()) gap("no ice-cream entry to draw from");
  // The two lists are read with the same index: decorationItemsList holds what is ordered,
  // coffeeDecorate what is drawn on the cup. With 4 decorations and 3 cup pictures, index 3 would
  // have nothing to show.
  if (coffeeDecorate.size() < decorationItemsList.size()) gap("a decoration has no picture for the cup");
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i)
    if (!DecorationButton(i)) gap("decoration " + std::to_string(i) + " has no button");
  if (heartList.size() < 3) gap("fewer than three hearts");
  // Every ordered cup kind and ice cream can be made: a large cup of that kind, topped with it.
  for (const auto& kind : popupCup) {
    bool found = false;
    if (auto* cups = parent.get())
      for (const auto& c : cups->largeCupParent)
        if (c && c->fullCup && c->fullCup->sprite == kind) found = true;
    if (!found) gap("no large cup of the kind \"" + (kind ? kind->name() : std::string()) + "\"");
  }
  for (const auto& ice : IceCreamList) {
    // A null entry is allowed and stands for an order without ice cream, as DrawIceCream treats
    // it.
    if (!ice) continue;
    if (auto* cups = parent.get())
      for (const auto& c : cups->largeCupParent)
        if (c && (!c->IceCream || c->IceCream->sprite != ice))
          gap("the large cup \"" + c->fillCupName + "\" cannot take the ice cream \"" + ice->name() + "\"");
  }
  return ok;
}

// ---- customers

Node* CoffeeManager::MakeCustomer(Node* templ, Node* base, Node* target) {
  // Makes nothing without a template or a base. Without a target the customer is still made, but
  // stays at the base.
  if (!templ || !base) return nullptr;
  Node* made = Node::Clone(*templ, base);
  made->SetActive(true);
  made->SetLocalScale({1, 1, 1});
  // The clone is put on its base before the tween starts, so the walk to the target's world
  // position begins there and lasts characterSwipDelay.
  made->SetLocalPosition({0, 0, 0});
  if (target) engine::Tween::Move(made, target->position(), static_cast<float>(characterSwipDelay));
  return made;
}

// Draws one decoration, shows it in the bubble and appends it to the order. The index stays in
// randomDecoration, which CreateDecoraion reads in the tutorial to find the button to point at;
// each later draw for either side overwrites it.
void CoffeeManager::DrawDecoration(engine::ui::Image* shown, std::vector<std::shared_ptr<engine::Sprite>>& order) {
  randomDecoration = Kit::RandomIndex(static_cast<int>(decorationItemsList.size()));
  // Guards the list access below; an index that is not below the list size leaves both the picture
  // and the order as they were.
  if (randomDecoration >= static_cast<int>(decorationItemsList.size())) return;
  if (shown) shown->sprite = decorationItemsList[randomDecoration];
  order.push_back(decorationItemsList[randomDecoration]);
}

void CoffeeManager::DrawIceCream(engine::ui::Image* shown, std::vector<std::shared_ptr<engine::Sprite>>& order) {
  if (IceCreamList.empty()) return;
  const auto& ice = IceCreamList[Kit::RandomIndex(static_cast<int>(IceCreamList.size()))];
  // A null entry means no ice cream: the picture is switched off and nothing is appended, so the
  // order ends with two entries, cup and decoration. The other branch switches the picture on
  // again, as it may have been off.
  if (!ice) {
    if (shown) shown->SetEnabled(false);
    return;
  }
  if (shown) {
    shown->SetEnabled(true);
    shown->sprite = ice;
  }
  order.push_back(ice);
}

// Uses the left place and the leftCustomer order list, so the serving hint can point at the left
// target. The order is a cup and a decoration, with no ice cream drawn.
void CoffeeManager::CreateTutorialCustomer() {
  _IsTutorial = true;
  auto* a = Anchors();
  if (!a) return;
  Node* made = MakeCustomer(TutorialCustomerObj.get(), a->leftCustomerBasePos.get(),
                            a->leftCustomrtTargetPos ? a->leftCustomrtTargetPos->node() : nullptr);
  Tutorialcustomer = made;
  auto* c = Dress<TutorialCharacterAnim>(made, characterList);
  if (!c) return;
  const int kinds = static_cast<int>(popupCup.size());
  // The tutorial draws from the first two cup kinds only; with 5 kinds the index is 0 or 1, with a
  // single kind the limit drops to 1.
  RandomCupGenerate = Kit::RandomIndex(std::min(2, kinds));
  if (RandomCupGenerate < kinds) {
    if (auto* img = c->cupImg.get()) img->sprite = popupCup[RandomCupGenerate];
    leftCustomer.push_back(popupCup[RandomCupGenerate]);
  }
  DrawDecoration(c->decorationImg.get(), leftCustomer);
}

void CoffeeManager::GameStart() {
  CreateFirstCustomer();
  // The pending call is identified by its method name; ResetRevive has to use the same string to
  // cancel it.
  Invoke("CreateSecondCustomer", callSecondchar);
}

// Fills the left place. The cup is compared with the last index drawn for the right side, whether
// or not a right customer is standing there at the moment.
void CoffeeManager::CreateFirstCustomer() {
  auto* a = Anchors();
  if (!a) return;
  Node* made = MakeCustomer(leftCustomerObj.get(), a->leftCustomerBasePos.get(),
                            a->leftCustomrtTargetPos ? a->leftCustomrtTargetPos->node() : nullptr);
  Leftcustomer = made;
  auto* c = Dress<LeftCustomer>(made, characterList);
  if (!c) return;
  const int kinds = static_cast<int>(popupCup.size());
  bool moved = false;
  RandomCupGenerate = DrawCupAwayFrom(kinds, RightRandomCupGenerate, false, moved);
  if (moved) engine::Log::Write("RandomCupGenerate: " + std::to_string(RandomCupGenerate));
  if (RandomCupGenerate < kinds) {
    if (auto* img = c->cupImg.get()) img->sprite = popupCup[RandomCupGenerate];
    leftCustomer.push_back(popupCup[RandomCupGenerate]);
  }
  engine::Log::Write("left randomCupGenerate: " + std::to_string(RandomCupGenerate));
  DrawDecoration(c->decorationImg.get(), leftCustomer);
  DrawIceCream(c->iceCream.get(), leftCustomer);
}

// Mirrors CreateFirstCustomer for the right place: the cup index avoids the left one, and the
// order goes into rightCustomer.
void CoffeeManager::CreateSecondCustomer() {
  auto* a = Anchors();
  if (!a) return;
  Node* made = MakeCustomer(rightCustomerObj.get(), a->rightCustomerBasePos.get(),
                            a->rightCustomrtTargetPos ? a->rightCustomrtTargetPos->node() : nullptr);
  Rightcustomer = made;
  auto* c = Dress<RightCustomer>(made, characterList);
  if (!c) return;
  const int kinds = static_cast<int>(popupCup.size());
  bool moved = false;
  RightRandomCupGenerate = DrawCupAwayFrom(kinds, RandomCupGenerate, true, moved);
  if (moved) engine::Log::Write("RightRandomCupGenerate: " + std::to_string(RightRandomCupGenerate));
  if (RightRandomCupGenerate < kinds) {
    if (auto* img = c->cupImg.get()) img->sprite = popupCup[RightRandomCupGenerate];
    rightCustomer.push_back(popupCup[RightRandomCupGenerate]);
  }
  engine::Log::Write("right randomCupGenerate: " + std::to_string(RightRandomCupGenerate));
  DrawDecoration(c->decorationImg.get(), rightCustomer);
  DrawIceCream(c->iceCream.get(), rightCustomer);
}

// Clones the shelf template under its target. Cupshalf then refers to the newest shelf, which is
// the one GameOver destroys.
void CoffeeManager::CreateCupShalf() {
  auto* a = Anchors();
  if (!a || !cupShalfObject.get() || !a->cupShalfTarget.get()) return;
  Node* made = Node::Clone(*cupShalfObject.get(), a->cupShalfTarget.get());
  made->SetActive(true);
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale({1, 1, 1});
  Cupshalf = made;
}

// ---- the reset between cups and after a revive

void CoffeeManager::ResetData() {
  engine::Log::Write("reset : ");
  _IsFillCup = false;
  serveItems.clear();
  _IsDecoration = false;
  CreateCupShalf();
  if (auto* bottle = IceCreameDragBottle::Instance.get()) {
    bottle->_IsIceCreamDone = false;
    SetDragOf(bottle, false);
  }
  // The cup held in Instance is cleaned first on its own, so its decoration goes even if it is not
  // in the list walked below.
  if (auto* last = FillCupPhase::Instance.get())
    if (auto* img = last->decorationImg.get()) {
      img->color.a = 0;
      img->sprite = nullptr;
    }
  auto* a = Anchors();
  if (auto* cups = parent.get()) {
    for (const auto& ref : cups->largeCupParent) {
      FillCupPhase* c = ref.get();
      if (!c) continue;
      Node* n = c->node();
      if (auto* group = n->Get<engine::ui::Group>()) group->alpha = 1;
      n->SetLocalEulerAngles({0, 0, 0});
      n->SetLocalScale({1, 1, 1});
      if (a) Kit::PlaceWorld(n, WorldPos(a->largeCupTargetPos.get()));
      // The fill must be back at 0, because DelayCoffeeFill tweens it to 1; a cup left at 1 would
      // show no pouring.
      if (auto* img = c->coffee.get()) img->fillAmount = 0;
      if (auto* img = c->IceCream.get()) img->fillAmount = 0;
      if (auto* img = c->decorationImg.get()) {
        img->color.a = 0;
        img->sprite = nullptr;
      }
      Kit::OverrideSorting(n, false);
      // Hiding the cups matters beyond looks: DelayCoffeeFill and ButtonSelectDecoration act on
      // active children, so a cup left active would be filled or decorated along with the next
      // one.
      n->SetActive(false);
    }
  }
  SetDecorationButtons(false, false);
}

// Drops both orders and both customers and restores the lives. It does not spawn anyone; new
// customers come through GameStart or the two create methods.
void CoffeeManager::ResetRevive() {
  leftCustomer.clear();
  rightCustomer.clear();
  serveItems.clear();
  _IsFirstCustomer = false;
  _IsSecondCustomer = false;
  // Without this, a second customer still due from the last GameStart would turn up after the
  // revive.
  CancelInvoke("CreateSecondCustomer");
  if (Node* c = Leftcustomer.get()) engine::Destroy(c);
  if (Node* c = Rightcustomer.get()) engine::Destroy(c);
  Kit::RestoreLives(lives, 3, livesCount.get(), heartList);
}

// ---- machine and decorations

void CoffeeManager::TapOnMachineBtn() {
  if (auto* s = Sounds()) s->CoffeeMixerClickSound();
  if (auto* b = machineBtn.get())
    if (auto* img = b->node()->Get<engine::ui::Image>()) img->sprite = btnOnImg;
  if (_IsTutorial) StopTutorial();
  StartRoutine(DelayCoffeeFill());
  // Locked for the duration of the pour, so a second tap cannot start another fill of the same
  // cup.
  if (auto* b = machineBtn.get()) b->interactable = false;
}

engine::Routine CoffeeManager::DelayCoffeeFill() {
  if (auto* stream = CoffeeParticles::instance.get()) stream->SetCoffeeParticle();
  co_await engine::Wait(0.2);
  if (auto* s = Sounds()) s->CoffeeCupFillSound();
  if (auto* cups = parent.get()) {
    // The loop waits between children, and the tree may change meanwhile. Walking a copied list of
    // references avoids iterating over a container that has been altered.
    std::vector<engine::Ref<Node>> children;
    for (const auto& child : cups->node()->children()) children.emplace_back(child.get());
    for (const auto& ref : children) {
      Node* n = ref.get();
      if (!n || !n->activeInHierarchy()) continue;
      engine::Log::Write("is btn on: " + n->name);
      auto* c = n->Get<FillCupPhase>();
      if (c && c->coffee) engine::ui::TweenFillAmount(c->coffee.get(), 1, coffeeFillAnim);
      // The wait is spent per active child, so with one active cup the success sound comes 0.2
      // seconds plus coffeeFillAnim after the tap.
      co_await engine::Wait(coffeeFillAnim);
      // The reference is read again after the wait, since the cup may have been destroyed and c
      // would then point at nothing valid. Dragging is enabled only now, when the cup is full.
      if (ref.get() && c) SetDragOf(c, true);
    }
  }
  if (_IsTutorial) CarpetTargetTutorial();
  if (auto* s = Sounds()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
    s->StopCoffeeCupFillMusic();
  }
  // The machine's light goes out once the cup is full.
  if (auto* b = machineBtn.get())
    if (auto* img = b->node()->Get<engine::ui::Image>()) img->sprite = btnOffImg;
  if (auto* a = Anchors()) PlayAt(doneParticle.get(), PosOf(a->fillCupTarget.get()));
}

// Decoration i belongs to child i of the holder, so the order of the children must match
// decorationItemsList. An index out of range, a missing holder or a child without a button gives
// null, which callers skip.
engine::ui::Button* CoffeeManager::DecorationButton(int i) const {
  Node* holder = DecorationsButtonsHolder.get();
  if (!holder || i < 0 || i >= holder->childCount()) return nullptr;
  return holder->GetChild(i)->Get<engine::ui::Button>();
}

// The two flags are independent: ResetData passes false for both, which makes the buttons dead to
// taps but keeps them in full colour.
void CoffeeManager::SetDecorationButtons(bool interactable, bool grey) {
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i)
    if (engine::ui::Button* b = DecorationButton(i)) {
      b->interactable = interactable;
      if (auto* img = b->node()->Get<engine::ui::Image>())
        img->color = grey ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White();
    }
}

void CoffeeManager::CreateDecoraion() {
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i) {
    engine::ui::Button* b = DecorationButton(i);
    if (!b) continue;
    button = b;
    // Old listeners go first because this can run more than once; otherwise a single tap would
    // call ButtonSelectDecoration once for each earlier run.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, i] { ButtonSelectDecoration(i); });
    // Outside the tutorial just the listeners are set here, and the buttons keep their current
    // state. In the tutorial the ordered decoration alone can be tapped.
    if (!_IsTutorial) continue;
    if (i == randomDecoration) {
      b->interactable = true;
      engine::Log::Write("same:: ");
      TapHint(b->node()->position());
    } else {
      b->interactable = false;
      if (auto* img = b->node()->Get<engine::ui::Image>()) img->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    }
  }
}

void CoffeeManager::ButtonSelectDecoration(int decorationInex) {
  if (auto* s = Sounds()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
  if (auto* a = Anchors()) PlayAt(doneParticle.get(), PosOf(a->cupCarpetTarget.get()));
  _IsDecoration = true;
  // Checked against coffeeDecorate, while the sprite for the order check has its own bounds test,
  // as the two lists may differ in length. Tapping 1 fades coffeeDecorate[1] onto the cup and
  // stores decorationItemsList[1], the same sprite DrawDecoration appends for index 1.
  const bool known = decorationInex >= 0 && decorationInex < static_cast<int>(coffeeDecorate.size());
  if (auto* cups = parent.get())
    for (const auto& child : cups->node()->children()) {
      if (!child->activeInHierarchy()) continue;
      auto* c = child->Get<FillCupPhase>();
      if (!c) continue;
      if (known) StartRoutine(ChangeSpite(c->decorationImg, coffeeDecorate[decorationInex]));
      // In the tutorial the cup stays fixed for now, because the next hint is about the bottle,
      // not about serving.
      if (!_IsTutorial) SetDragOf(c, true);
      // The chosen decoration, for the order check (never shown).
      if (auto* full = c->fullDecorateImg.get()) {
        if (decorationInex >= 0 && decorationInex < static_cast<int>(decorationItemsList.size()))
          full->sprite = decorationItemsList[decorationInex];
        full->SetEnabled(false);
      }
      if (auto* bottle = IceCreameDragBottle::Instance.get()) SetDragOf(bottle, true);
    }
  // The tutorial allows one choice: all decoration buttons are locked, the running hint is stopped
  // and the hand moves on to the bottle.
  if (_IsTutorial) {
    if (auto* bottle = IceCreameDragBottle::Instance.get()) SetDragOf(bottle, true);
    for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i)
      if (auto* b = DecorationButton(i)) b->interactable = false;
    StopTutorial();
    IceCreamTutorial();
  } else {
    OfferUnwantedCupToDustbin();
  }
}

// Takes both arguments by value, since a coroutine can outlive the call that started it and
// references to the caller's objects could dangle at the wait.
engine::Routine CoffeeManager::ChangeSpite(engine::Ref<engine::ui::Image> img, std::shared_ptr<engine::Sprite> sprite) {
  co_await CoffeeShared::FadeToSprite(std::move(img), std::move(sprite));
}

// ---- the tutorial hand

void CoffeeManager::StopTutorial() { Kit::StopHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}); }

// All hints share one hand and one TutorialSequence, so the running hint is stopped before the new
// one starts.
void CoffeeManager::DragHint(Vec3 from, Vec3 to) {
  StopTutorial();
  Kit::DragHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, from, to);
}

void CoffeeManager::TapHint(Vec3 at) { Kit::TapHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, at); }

void CoffeeManager::MichineBtnTutorial() {
  // TapHint does not stop an earlier hint by itself, unlike DragHint, so it is done here.
  StopTutorial();
  TapHint(PosOf(machineBtn.get()));
}

void CoffeeManager::CarpetTargetTutorial() {
  if (auto* a = Anchors()) DragHint(PosOf(a->fillCupTarget.get()), PosOf(a->cupCarpetTarget.get()));
}

void CoffeeManager::IceCreamTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(iceCreamObj.get()), PosOf(a->iceCreamTarget.get()));
}

// Ends at the left target because the tutorial customer stands there.
void CoffeeManager::CustomerServeTutorial() {
  if (auto* a = Anchors()) DragHint(PosOf(a->cupCarpetTarget.get()), PosOf(a->leftCustomrtTargetPos.get()));
}

// ---- score and lives

void CoffeeManager::AddScore() {
  // Each call is worth 5 points, so three calls from zero show 15.
  score += 5;
  engine::Log::Write("sscore  : " + std::to_string(score));
  if (auto* t = scorText.get()) t->text = std::to_string(score);
}

void CoffeeManager::LivesDrecreseText() {
  // A true result from LoseLife is what ends the round; otherwise play goes on.
  if (!Kit::LoseLife(lives, livesCount.get(), heartList)) return;
  StartRoutine(GameOver());
  engine::Log::Write("game over");
}

engine::Routine CoffeeManager::GameOver() {
  if (Node* shelf = Cupshalf.get()) engine::Destroy(shelf);
  // Set before the wait, so code that reads the flag already sees the round as over during the
  // half second before the dialog opens.
  _IsGameOver = true;
  co_await engine::Wait(0.5);
  if (auto* dialog = GameOverMiniGameCoffee::instance.get()) dialog->GameOver();
  if (auto* p = gameOver.get()) p->Play();
  DestroycharacterPrefab();
  // Both customers still waiting close their bubbles and walk back, each as a routine of its own
  // (it ends with the customer, should a revive take it away first).
  if (Node* n = Leftcustomer.get())
    if (auto* c = n->Get<LeftCustomer>(); c && c->slot.Leave()) c->StartRoutine(c->CloudCloseAnimaion());
  if (Node* n = Rightcustomer.get())
    if (auto* c = n->Get<RightCustomer>(); c && c->slot.Leave()) c->StartRoutine(c->CloudCloseAnimaion());
}

// Shuts the dustbin and nothing else, despite its name; the customers are sent off in GameOver and
// destroyed in ResetRevive.
void CoffeeManager::DestroycharacterPrefab() { Kit::ShutDustbin(DustBin.get()); }

// ---- buttons and sounds

void CoffeeManager::ReStart() { Replay(); }

void CoffeeManager::HomeButton() { GoHome(); }

void CoffeeManager::ButtonSound() { GameSceneController::ButtonSound(); }

void CoffeeManager::CoinCollectSound() {
  if (auto* s = Sounds()) s->CoinCollectSound();
}

void CoffeeManager::RandomHappySound() {
  if (auto* s = Sounds()) s->PlayRandomHappySound();
}

void CoffeeManager::SuccessSound() {
  if (auto* s = Sounds()) s->SuccessSound();
}

void CoffeeManager::DoneSound() {
  if (auto* s = Sounds()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

void CoffeeManager::UnHappySound() {
  if (auto* s = Sounds()) {
    s->WrongSound();
    s->PlayRandomSadSound();
  }
}

void CoffeeManager::CloudSound() {
  if (auto* s = Sounds()) s->ThinkingCloueSound();
}

}  // namespace Games::CoffeeMakerMiniGame
