/*
 * Runs the coffee level as a chain of guided steps for one customer at a time. CreateCustomer
 * clones the customer and draws the order, CharacterAnim unfolds the order clouds and then enables
 * the lid, and the tap handlers start timed routines that unlock the next piece and move the
 * tutorial hand to it. When a customer leaves, DelayCustomerMove removes the ordered cup kind and
 * decides whether the level ends; otherwise RegenerateCharacter brings the next customer and
 * resets the stations. The controller, the customer and the anchors find each other through static
 * instances, which are tested for null before use.
 */
#include "games/coffee/level/CoffeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "games/coffee/level/CoffeeStations.h"
#include "shell/kit/Timer.h"
#include "shell/kit/TutorialHand.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"

namespace Games::CoffeeMaker {

using engine::Node;
using engine::Vec3;
using Kit::PlayAt;
using Kit::SetDragOf;
using Kit::WorldPos;

namespace {

// Null until a TargetObjects has registered itself in OnCreate, so callers test the result.
TargetObjects* Anchors() { return TargetObjects::Instance.get(); }

void SetInteractable(engine::ui::Button* b, bool on) {
  if (b) b->interactable = on;
}

void ShowPicture(engine::ui::Button* b, const std::shared_ptr<engine::Sprite>& sprite) {
  if (!b) return;
  if (auto* img = b->node()->Get<engine::ui::Image>()) img->sprite = sprite;
}

void SetButtonColour(engine::ui::Button* b, engine::Color c) {
  if (!b) return;
  if (auto* img = b->node()->Get<engine::ui::Image>()) img->color = c;
}

Vec3 PosOf(const engine::Component* c) { return WorldPos(c); }

}  // namespace

// ---- reveal and start of play

void CoffeManager::OnEnable() {
  engine::Log::Write("CoffeManager enabled");
  GameSceneController::OnEnable();
}

void CoffeManager::OnDisable() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  GameSceneController::OnDisable();
}

// With multi-touch off, two pieces cannot be dragged by two fingers at once. The stations are laid
// out here, but the first customer comes only after the intro, through StartGame.
void CoffeManager::OnStart() {
  engine::Input::SetMultiTouchEnabled(false);
  PrepareStations();
}

void CoffeManager::StartGame() { StartRoutine(DelayStart()); }

void CoffeManager::AppearCanvas() { GameSceneController::Reveal(); }

void CoffeManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

engine::Routine CoffeManager::DelayStart() {
  co_await engine::Wait(0.5);
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->ShowTopLeftBanner();
  CreateCustomer();
}

// Goes through every check instead of stopping at the first gap, so one run logs them all.
bool CoffeManager::CheckSceneData() const {
  bool ok = true;
  auto gap = [&ok](const std::string& what) {
    engine::Log::Write("CoffeeMaker scene: " + what);
    ok = false;
  };
  if (characterList.empty()) gap("no customer look to draw from");
  if (decorationItemsList.empty()) gap("no decoration to order");
  // The same index picks the ordered decoration, its button and its picture on the cup, so the
  // picture list must be at least as long as the decoration list.
  if (coffeeDecorate.size() < decorationItemsList.size()) gap("a decoration has no picture for the cup");
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i)
    if (!DecorationButton(i)) gap("decoration " + std::to_string(i) + " has no button");
  // Each departing customer takes one kind out of popupCup, so three customers need at least three
  // kinds; with two kinds the level would end after the second customer.
  if (static_cast<int>(popupCup.size()) < totalCustomer)
    gap("fewer cup kinds (" + std::to_string(popupCup.size()) + ") than customers (" + std::to_string(totalCustomer) +
        ")");
  // A kind is tied to its cup object by name alone: the sprite name must equal a fillCupId.
  // Without a cup parent no kind is found and each one is logged.
  for (const auto& sprite : popupCup) {
    const std::string name = sprite ? sprite->name() : std::string();
    bool found = false;
    if (auto* cups = parent.get())
      for (const auto& c : cups->largeCupParent)
        if (c && c->fillCupId == name) found = true;
    if (!found) gap("no cup object for the cup kind \"" + name + "\"");
  }
  return ok;
}

// ---- customers

void CoffeManager::CreateCustomer() {
  auto* anchors = Anchors();
  Node* templ = customerObject.get();
  if (!anchors || !templ || !anchors->customerBasePosition.get()) return;
  // The clone starts at the base position, off its parent's origin by nothing, and then slides to
  // the target within characterSwipDelay seconds, the same time CloudAnimaion waits before showing
  // the order.
  Node* made = Node::Clone(*templ, anchors->customerBasePosition.get());
  customer = made;
  made->SetLocalScale({1, 1, 1});
  made->SetLocalPosition({0, 0, 0});
  if (Node* target = anchors->customerTargetPosition.get())
    engine::Tween::Move(made, target->position(), static_cast<float>(characterSwipDelay));
  auto* anim = made->Get<CharacterAnim>();
  if (!anim) return;

  if (!characterList.empty()) {
    const int look = Kit::RandomIndex(static_cast<int>(characterList.size()));
    if (auto* figure = anim->characterImg.get()) {
      // The figure is cleared and initialised again after the skeleton is exchanged, so that it is
      // built from the new data; with no looks listed the clone keeps the template's figure.
      figure->skeletonData = characterList[look];
      figure->Clear();
      figure->Initialize(true);
    }
  }
  if (auto* rig = anim->sideCharacter.get()) rig->IdelAnim();

  // CreateDecoration later compares this index with the button indices, so it must stay unchanged
  // until the customer is served.
  randomDecoration = Kit::RandomIndex(static_cast<int>(decorationItemsList.size()));
  if (auto* img = anim->decorationImg.get(); img && randomDecoration < static_cast<int>(decorationItemsList.size()))
    img->sprite = decorationItemsList[randomDecoration];

  // The index is kept because DelayCustomerMove erases the kind by it; popupCup must therefore not
  // change while this customer is being served.
  RandomCupGenerate = Kit::RandomIndex(static_cast<int>(popupCup.size()));
  cup = RandomCupGenerate < static_cast<int>(popupCup.size()) ? popupCup[RandomCupGenerate] : nullptr;
  if (auto* img = anim->cupImg.get()) {
    img->sprite = cup;
    img->preserveAspect = true;
  }
}

// Takes about two seconds in all, well inside the five seconds after which RegenerateCharacter
// runs, so the decision to end the level is made before a new customer could appear.
engine::Routine CoffeManager::DelayCustomerMove() {
  co_await engine::Wait(1.0);
  // Erasing moves the later kinds down: with three kinds and index 1, the old kind 2 becomes kind
  // 1. The stored index is then stale until CreateCustomer draws again.
  if (RandomCupGenerate >= 0 && RandomCupGenerate < static_cast<int>(popupCup.size()))
    popupCup.erase(popupCup.begin() + RandomCupGenerate);
  auto* anchors = Anchors();
  if (Node* who = customer.get(); who && anchors && anchors->customerBasePosition.get())
    engine::Tween::Move(who, anchors->customerBasePosition->position(), static_cast<float>(characterSwipDelay));
  co_await engine::Wait(1.0);
  // A level with fewer cup kinds than customers ends when the kinds run out: a customer with
  // nothing to order could never be served.
  const bool outOfCups = popupCup.empty() && customerCount < totalCustomer;
  if (outOfCups) engine::Log::Write("CoffeeMaker: no cup kind left to order, the level ends");
  // customerCount went up when this customer's lid was tapped, so it already includes the one now
  // leaving: after the third lid it is 3 and equals the default totalCustomer.
  if (customerCount == totalCustomer || outOfCups) StartRoutine(DelayGameOver());
}

// The flag raised here makes the pending RegenerateCharacter return early, so no further customer
// arrives behind the end screen.
engine::Routine CoffeManager::DelayGameOver() {
  // ShowLevelComplete hides the banner before its wait.
  _IsGameOver = true;
  if (auto* p = gameOver.get()) p->Play();
  PlayEndSound();
  UnlockAfterLevel();
  ShowLevelComplete();
  // Nothing is awaited, but the co_return makes this function a coroutine, as its Routine return
  // type requires.
  co_return;
}

// ---- the stations made for each customer

Node* CoffeManager::Make(Node* templ, Node* at) {
  // A missing template or place gives null, which the callers store as it is. The copy is
  // activated explicitly because the template may be kept inactive in the scene.
  if (!templ || !at) return nullptr;
  Node* made = Node::Clone(*templ, at);
  made->SetActive(true);
  made->SetLocalScale({1, 1, 1});
  made->SetLocalPosition({0, 0, 0});
  return made;
}

void CoffeManager::CreateCoffeeBeansBowl() {
  if (auto* a = Anchors()) coffeeBeansBowlObj = Make(coffeeBeansBowl.get(), a->coffeeBeansBowlParent.get());
}

void CoffeManager::CreateMixerBowl() {
  if (auto* a = Anchors()) mixerBowlObj = Make(mixerBowl.get(), a->mixerBowlParent.get());
}

void CoffeManager::CreateMilk() {
  if (auto* a = Anchors()) milkObj = Make(milk.get(), a->milkParent.get());
}

// The spoon is not part of PrepareStations, unlike the two bowls and the milk.
void CoffeManager::CreateSugerSpoon() {
  if (auto* a = Anchors()) sugerSpoonObj = Make(sugerSpoon.get(), a->sugerSpoonParent.get());
}

// The stations as a customer finds them: a new beans bowl, ground-coffee bowl and milk, every
// button off, no decoration and no hand.
void CoffeManager::PrepareStations() {
  CreateCoffeeBeansBowl();
  CreateMixerBowl();
  // The lid is enabled again at the end of CloudAnimaion, so the player cannot begin before the
  // order has been shown.
  SetInteractable(mixerGlassTop.get(), false);
  SetInteractable(mixerBtnImg.get(), false);
  CreateMilk();
  SetInteractable(machineBtnImg.get(), false);
  if (auto* d = coffeeDecoration.get()) {
    d->color.a = 0;
    d->sprite = nullptr;
  }
  if (auto* c = customerCup.get()) c->SetActive(false);
  if (auto* hand = tutorial.get()) hand->SetEnabled(false);
  // CreateDecoration later turns on just the button of the ordered decoration.
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i) SetInteractable(DecorationButton(i), false);
}

// Used between customers. On top of the station setup it undoes what the last order left behind:
// the grey tint of the decoration buttons, the two progress flags and the beans in the jar.
void CoffeManager::ResetData() {
  PrepareStations();
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i)
    SetButtonColour(DecorationButton(i), engine::Color::White());
  isDecoration = false;
  isCoffeReady = false;
  if (auto* beans = coffeeBeansImgMixer.get()) engine::ui::TweenAlpha(beans, 0, 0.2f);
}

// ---- the actions

void CoffeManager::TapOnGlassTop() {
  engine::ui::Button* lid = mixerGlassTop.get();
  if (!lid) return;
  // Disabled before anything else, so a second tap cannot count the same customer twice.
  SetInteractable(lid, false);
  SuccessSound();
  if (auto* p = doneGlassTapParticle.get()) p->Play();
  engine::Tween::Rotate(lid->node(), {0, 0, 80}, delayAnim);
  // The beans bowl can be dragged only once the lid is open, and the hand then shows that drag.
  if (auto* bowl = CoffeeBeansBowl::Instance.get()) SetDragOf(bowl, true);
  CoffeBeansTutorial();
  // Counts customers by opened lids, not by served cups; DelayCustomerMove compares this number
  // with totalCustomer.
  customerCount += 1;
}

void CoffeManager::TapOnMixerBtn() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->CoffeeMixerClickSound();
  StopTutorial();
  ShowPicture(mixerBtnImg.get(), btnOnImg);
  // Switched off before the routine starts, so the grinding cannot be started twice for one
  // customer.
  SetInteractable(mixerBtnImg.get(), false);
  StartRoutine(DelayMixerBowlFill());
}

engine::Routine CoffeManager::DelayMixerBowlFill() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->CoffeePowderSound();
  co_await engine::Wait(0.5);
  if (auto* p = curshCoffeeParticle.get()) p->Play();
  // Held as a reference across the waits and resolved again after them, since the image may have
  // gone in the meantime.
  engine::Ref<engine::ui::Image> ground;
  if (auto* bowl = CrushCoffeeBowl::Instance.get()) ground = bowl->crushCoffeeImg;
  // The whole beans in the jar go as they are ground.
  if (auto* beans = coffeeBeansImgMixer.get()) engine::ui::TweenAlpha(beans, 0, 1.5f);
  if (auto* img = ground.get()) {
    // The sounds and the next hint hang on the end of the fill, so without a ground-coffee image
    // neither comes.
    engine::ui::TweenFillAmount(img, 1, 1.5f).OnComplete([this] {
      if (auto* s = Games::Lobby::SoundController::instance.get()) {
        s->SuccessSound();
        s->PlayRandomHappySound();
      }
      CrushCoffeTutorial();
    });
  }
  ShowPicture(mixerBtnImg.get(), btnOffImg);
  co_await engine::Wait(1.0);
  if (auto* img = ground.get()) PlayAt(doneParticle.get(), img->node()->position());
  co_await engine::Wait(1.0);
  if (auto* bowl = CrushCoffeeBowl::Instance.get()) SetDragOf(bowl, true);
}

void CoffeManager::TapOnMachineBtn() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->CoffeeMixerClickSound();
  ShowPicture(machineBtnImg.get(), btnOnImg);
  SetInteractable(machineBtnImg.get(), false);
  StopTutorial();
  StartRoutine(DelayMachineCupFill());
}

engine::Routine CoffeManager::DelayMachineCupFill() {
  engine::Log::Write("machine tap");
  // The stream is set up for the cup half a second before the particles play.
  if (auto* stream = CoffeeParticle::instance.get()) stream->SetCoffeeParticle();
  co_await engine::Wait(0.5);
  isDecoration = true;
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->CoffeeCupFillSound();
  if (auto* p = coffeeParticle.get()) p->Play();
  ShowPicture(machineBtnImg.get(), btnOffImg);
  if (auto* cups = parent.get()) {
    // The list is copied because the loop suspends in its body; a change to largeCupParent during
    // a wait would otherwise invalidate the iteration.
    const std::vector<engine::Ref<CoffeeFillCupPhase>> list = cups->largeCupParent;
    for (const auto& ref : list) {
      CoffeeFillCupPhase* c = ref.get();
      if (!c || !c->node()->activeInHierarchy()) continue;
      if (auto* img = c->coffee.get()) engine::ui::TweenFillAmount(img, 1, 1.5f);
      // The wait is inside the loop, so several active cups would fill one after another, 1.5 s
      // each.
      co_await engine::Wait(1.5);
      // The cup may have been destroyed during the wait, so the reference is tested before the
      // plain pointer is used again.
      if (!ref.get()) continue;
      engine::Log::Write("done::: ");
      SetDragOf(c, true);
      CoffeeTutorial();
      if (auto* img = c->coffee.get()) PlayAt(doneParticle.get(), img->node()->position());
    }
  }
  // With one active cup the fill sound stops 3.0 s after the tap: 0.5 s lead, 1.5 s fill and this
  // second.
  co_await engine::Wait(1.0);
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
    s->StopCoffeeCupFillMusic();
  }
}

// The index counts the holder's children, so their order in the scene must follow
// decorationItemsList. An index out of range gives null, which the callers pass over.
engine::ui::Button* CoffeManager::DecorationButton(int i) const {
  Node* holder = DecorationsButtonsHolder.get();
  if (!holder || i < 0 || i >= holder->childCount()) return nullptr;
  return holder->GetChild(i)->Get<engine::ui::Button>();
}

void CoffeManager::CreateDecoration() {
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i) {
    engine::ui::Button* b = DecorationButton(i);
    if (!b) continue;
    button = b;
    // The buttons outlive the customer, so old listeners are removed first; otherwise each further
    // call would add one more and a single tap would select several times.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, i] { ButtonSelectDecoration(i); });
    // With the order at index 2, button 2 alone becomes tappable and gets the hand; the others are
    // disabled and greyed until ResetData whitens them.
    if (i == randomDecoration) {
      b->interactable = true;
      engine::Log::Write("same:: ");
      TapHint(b->node()->position());
    } else {
      b->interactable = false;
      SetButtonColour(b, engine::Color(0.5f, 0.5f, 0.5f, 1));
    }
  }
}

void CoffeManager::ButtonSelectDecoration(int decorationInex) {
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
  if (auto* a = Anchors()) PlayAt(doneParticle.get(), PosOf(a->targetCoffeeCup.get()));
  if (auto* cups = parent.get())
    for (const auto& ref : cups->largeCupParent) {
      CoffeeFillCupPhase* c = ref.get();
      if (!c || !c->node()->activeInHierarchy()) continue;
      // Without a picture for this index the cup stays undecorated but can still be dragged to the
      // customer.
      if (decorationInex >= 0 && decorationInex < static_cast<int>(coffeeDecorate.size()))
        StartRoutine(ChangeSpite(c->decorationImg, coffeeDecorate[decorationInex]));
      SetDragOf(c, true);
    }
  // All buttons go off after the choice, so a cup gets one decoration per order.
  for (int i = 0; i < static_cast<int>(decorationItemsList.size()); ++i) SetInteractable(DecorationButton(i), false);
  StopTutorial();
  CustomerServeTutorial();
  isCoffeReady = true;
}

// Both parameters are taken by value so that they live in the coroutine's frame while it is
// suspended; references could outlast the caller's objects.
engine::Routine CoffeManager::ChangeSpite(engine::Ref<engine::ui::Image> img, std::shared_ptr<engine::Sprite> sprite) {
  co_await CoffeeShared::FadeToSprite(std::move(img), std::move(sprite));
}

// ---- navigation and sounds

void CoffeManager::ReStart() { Replay(); }

void CoffeManager::Lobby() { GoHome(); }

void CoffeManager::NextButton() { GoNext(); }

void CoffeManager::ButtonSound() { GameSceneController::ButtonSound(); }

void CoffeManager::SuccessSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->SuccessSound();
}

void CoffeManager::RandomHappySound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->PlayRandomHappySound();
}

void CoffeManager::DoneSound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) {
    s->SuccessSound();
    s->PlayRandomHappySound();
  }
}

// ---- the tutorial hand

void CoffeManager::DragHint(Vec3 from, Vec3 to) {
  // The drag hint, tap hint and stop all work with the same hand image and sequence, so the level
  // has a single hand that moves from step to step.
  Kit::DragHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, from, to);
}

void CoffeManager::TapHint(Vec3 at) { Kit::TapHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}, at); }

void CoffeManager::StopTutorial() { Kit::StopHint({tutorial.get(), TutorialSequence, tutorialFadeAnim}); }

void CoffeManager::MixerGlassTopTutorial() { TapHint(WorldPos(mixerGlassTopTutorial.get())); }

// The drag starts at the copy made for this customer, not at the template it was cloned from.
void CoffeManager::CoffeBeansTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(coffeeBeansBowlObj.get()), PosOf(a->targerCoffeBenasBowl.get()));
}

void CoffeManager::MixerBtnTutorial() { TapHint(PosOf(mixerBtnImg.get())); }

void CoffeManager::CrushCoffeTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(mixerBowlObj.get()), PosOf(a->targetCrushCoffeeBowl.get()));
}

void CoffeManager::SugerSpoonTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(sugerSpoonObj.get()), PosOf(a->targetSugerSpoon.get()));
}

void CoffeManager::MilkTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(milkObj.get()), PosOf(a->targetMilk.get()));
}

void CoffeManager::MachineBtnTutorial() { TapHint(PosOf(machineBtnImg.get())); }

// Ends at targetCoffeeCup, which is where the drag of CustomerServeTutorial begins.
void CoffeManager::CoffeeTutorial() {
  if (auto* a = Anchors()) DragHint(WorldPos(a->coffeeCupPos.get()), PosOf(a->targetCoffeeCup.get()));
}

void CoffeManager::CustomerServeTutorial() {
  if (auto* a = Anchors()) DragHint(PosOf(a->targetCoffeeCup.get()), PosOf(a->TargetCustomerServe.get()));
}

// ---- the customer

void CharacterAnim::OnStart() {
  // The routine waits for the walk-in before it kills Sequence, so the bobbing started on the next
  // line lasts as long as the walk.
  StartRoutine(CloudAnimaion());
  DelayFourTutorial();
}

void CharacterAnim::DelayFourTutorial() {
  Node* part = characterParent.get();
  if (!part) return;
  // The previous loop never ends by itself, so it is killed before a new one is made; two loops
  // would pull the same node at once.
  Sequence.Kill();
  Sequence = engine::Sequence::Create();
  Sequence.Append(engine::Tween::LocalMoveY(part, 3, 0.3f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalMoveY(part, -3, 0.3f).SetEase(engine::Ease::Linear))
      .SetLoops(-1, engine::LoopType::Restart);
}

// With the default delays the clouds begin to open at 1.0, 1.3 and 1.6 s, and the lid is enabled
// as the third starts to grow.
engine::Routine CharacterAnim::CloudAnimaion() {
  auto* main = CoffeManager::Instance.get();
  co_await engine::Wait(main ? static_cast<float>(main->characterSwipDelay) : 0.f);
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->ThinkingCloueSound();
  Sequence.Kill();
  if (Node* c = cloud1.get()) engine::Tween::Scale(c, 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  if (Node* c = cloud2.get()) engine::Tween::Scale(c, 1, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  if (Node* c = cloud3.get()) engine::Tween::Scale(c, 1, delayCloudAnim);
  // Looked up again because the controller may have gone during the waits.
  main = CoffeManager::Instance.get();
  if (!main) co_return;
  SetInteractable(main->mixerGlassTop.get(), true);
  main->MixerGlassTopTutorial();
}

void CharacterAnim::MoveCustomer() { StartRoutine(CloudCloseAnimaion()); }

// Closes the clouds in the reverse order of their opening, and the end of the last one starts the
// walk back.
engine::Routine CharacterAnim::CloudCloseAnimaion() {
  co_await engine::Wait(1.0);
  if (Node* c = cloud3.get()) engine::Tween::Scale(c, 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  if (Node* c = cloud2.get()) engine::Tween::Scale(c, 0, delayCloudAnim);
  co_await engine::Wait(delayCloudAnim);
  Node* last = cloud1.get();
  // The departure hangs on the tween of cloud1, so without that node the customer stays.
  if (!last) co_return;
  // The tween may finish after this component has been destroyed, so the callback holds a checked
  // reference instead of the bare pointer.
  engine::Ref<CharacterAnim> self(this);
  engine::Tween::Scale(last, 0, delayCloudAnim).OnComplete([self] {
    CharacterAnim* me = self.get();
    if (!me) return;
    me->DelayFourTutorial();
    if (auto* main = CoffeManager::Instance.get()) me->StartRoutine(main->DelayCustomerMove());
    // The string must match the name registered in ENGINE_OPS, so a rename has to change both.
    me->Invoke("RegenerateCharacter", 5);
  });
}

void CharacterAnim::RegenerateCharacter() {
  auto* main = CoffeManager::Instance.get();
  // Once the level is over the last customer is left as it is, and no new order or station is
  // made.
  if (!main || main->_IsGameOver) return;
  // From here on just the local pointers and the controller are used, not this component.
  engine::Destroy(node());
  auto* anchors = Anchors();
  Node* base = anchors ? anchors->customerBasePosition.get() : nullptr;
  if (base && base->childCount() > 0) {
    engine::Log::Write("child:");
    main->CreateCustomer();
    main->ResetData();
  }
}

// ---- the spare serve drag

void CupServe::OnDrag(const engine::ui::DragGesture& g) {
  auto* anchors = Anchors();
  auto* main = CoffeManager::Instance.get();
  if (!anchors || !main) return;
  // The drop carries its own reactions: the sound callback also makes the newest customer happy,
  // and the hint callback takes the hand away.
  const Kit::StationDrop toCustomer{
      .target = anchors->TargetCustomerServe.get(),
      .sound =
          [main] {
            main->DoneSound();
            if (auto* c = CharacterAnim::Instace.get())
              if (auto* rig = c->sideCharacter.get()) rig->HappyAnim();
          },
      .particles = main->doneParticle.get(),
      .stopHint = [main] { main->StopTutorial(); },
  };
  // Everything below runs only when the station has accepted the cup.
  if (!Kit::DropOnStation(this, g, toCustomer)) return;
  engine::Log::Write("Item collected");
  engine::Tween::Scale(node(), {0.6f, 0.6f, 0.6f}, main->delayAnim);
  engine::Ref<Node> self(node());
  // The cup is hidden after one second, by when the shrink of delayAnim, 0.5 s by default, is
  // finished. The reference covers a cup destroyed before the timer fires.
  Timer::Schedule(this, 1.0f, [self] {
    if (Node* n = self.get()) n->SetActive(false);
  });
}

}  // namespace Games::CoffeeMaker
