/*
 * Runs the hands-on steps of making a coffee. A pour item dropped on its target starts a routine
 * that tilts it, pours, tilts it back and fades it out, and the end of the fade unlocks the next
 * step: the beans lead to the mixer button, the ground coffee to the sugar spoon, the sugar to the
 * milk and the milk to the machine button. The cup is then carried twice, to the decoration spot
 * and to the customer, with flags on CoffeManager telling which trip is due. The classes share
 * state through the Instance references of the manager and the anchors.
 */
#include "games/coffee/level/CoffeeStations.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Tweens.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "games/coffee/level/CoffeManager.h"
#include "shell/sound/SoundController.h"

namespace Games::CoffeeMaker {

using engine::Node;
using engine::Vec3;
using Kit::PlayAt;
using Kit::SetDrag;
using Kit::SetDragOf;
using Kit::StationDrop;

namespace {

// May return null, so the result is tested before use. The routines ask again after each wait
// instead of keeping the pointer, since the scene can change in between.
CoffeManager* Main() { return CoffeManager::Instance.get(); }
TargetObjects* Anchors() { return TargetObjects::Instance.get(); }
Games::Lobby::SoundController* Sounds() { return Games::Lobby::SoundController::instance.get(); }
// The fallback equals the value the scene builder sets, so the pace stays the same when there is
// no manager.
float DelayAnim() { return Main() ? Main()->delayAnim : 0.5f; }

void Play(const engine::Ref<engine::ParticleSystem>& p) {
  if (auto* ps = p.get()) ps->Play();
}

// The particles of a controller, by member.
void PlayOfMain(engine::Ref<engine::ParticleSystem> CoffeManager::*which) {
  // Taking a member pointer delays the lookup: the manager and its particle system are found when
  // the effect plays, which can be a second after the tilt began.
  if (auto* m = Main()) Play(m->*which);
}

// The step every pour item takes when dropped on its target: snapped there turned as the target,
// its drag off, the hint stopped, a happy voice.
template <class Item>
bool DropPour(Item* item, const engine::ui::DragGesture& g, const engine::ui::RectLayout* target) {
  CoffeManager* main = Main();
  const StationDrop step{
      .target = target,
      .sound = [main] {
        if (main) main->RandomHappySound();
      },
      .stopHint = [main] {
        if (main) main->StopTutorial();
      },
  };
  // False means the item is not over its target yet and the drag simply goes on. OnDrag runs again
  // and again during a carry, so the callers start their routine on true alone.
  if (!Kit::DropOnStation(item, g, step)) return false;
  engine::Log::Write("Item collected");
  return true;
}

// The item tilts back, fades out over 1 s and, faded, runs `then` and destroys itself.
void FadeAway(engine::Component* item, std::function<void()> then) {
  Node* n = item->node();
  auto* group = n->Get<engine::ui::Group>();
  // The fade ends a second later, when the node may already be gone; the reference lets `finish`
  // notice that, where a plain pointer would dangle.
  engine::Ref<Node> self(n);
  auto finish = [self, then = std::move(then)] {
    if (then) then();
    if (Node* me = self.get()) engine::Destroy(me);
  };
  // With no group to fade, the next step is still unlocked, at once; otherwise the level would
  // stop here.
  if (!group) {
    finish();
    return;
  }
  engine::ui::TweenAlpha(group, 0, 1.0f).OnComplete(finish);
}

// Returns at once while the turn goes on. A routine that needs the turn finished must wait for it
// or pass `done`.
void Tilt(engine::Component* item, float z, float seconds, std::function<void()> done = {}) {
  auto t = engine::Tween::Rotate(item->node(), {0, 0, z}, seconds);
  if (done) t.OnComplete(std::move(done));
}

}  // namespace

// ---- the beans bowl

void CoffeeBeansBowl::OnStart() {
  DragPiece::OnStart();
  SetDrag(quickDrag.get(), false);
}

void CoffeeBeansBowl::OnDrag(const engine::ui::DragGesture& g) {
  auto* a = Anchors();
  if (!a || !DropPour(this, g, a->targerCoffeBenasBowl.get())) return;
  // Locks the lid's button so that a tap cannot move the lid during the pour. The end of the
  // routine turns the lid back to zero itself.
  if (auto* m = Main())
    if (auto* lid = m->mixerGlassTop.get()) lid->interactable = false;
  StartRoutine(DelayBowlAnim());
}

engine::Routine CoffeeBeansBowl::DelayBowlAnim() {
  co_await engine::Wait(DelayAnim());
  Tilt(this, 50, 1.0f, [] {
    PlayOfMain(&CoffeManager::coffeebeansBowl);
    if (auto* s = Sounds()) s->CoffeeBeansSound();
  });
  co_await engine::Wait(1.0);
  if (auto* img = coffeeBeansBowlImg.get()) engine::ui::TweenFillAmount(img, 0, 2.0f);
  if (auto* m = Main()) {
    // Takes the same 2 s as the bowl's draining, so the jar fills as the bowl empties.
    if (auto* beans = m->coffeeBeansImgMixer.get()) engine::ui::TweenAlpha(beans, 1, 2.0f);
    m->SuccessSound();
  }
  co_await engine::Wait(1.0);
  if (auto* m = Main())
    if (auto* beans = m->coffeeBeansImgMixer.get()) PlayAt(m->doneParticle.get(), beans->node()->position());
  co_await engine::Wait(1.0);
  Tilt(this, 0, DelayAnim());
  FadeAway(this, [] {
    auto* m = Main();
    if (!m) return;
    if (auto* lid = m->mixerGlassTop.get()) engine::Tween::Rotate(lid->node(), {0, 0, 0}, m->delayAnim);
    if (auto* b = m->mixerBtnImg.get()) b->interactable = true;
    m->MixerBtnTutorial();
  });
}

// ---- the ground-coffee bowl

void CrushCoffeeBowl::OnStart() {
  DragPiece::OnStart();
  SetDrag(quickDrag.get(), false);
}

void CrushCoffeeBowl::OnDrag(const engine::ui::DragGesture& g) {
  auto* a = Anchors();
  if (!a || !DropPour(this, g, a->targetCrushCoffeeBowl.get())) return;
  StartRoutine(DelayBowlAnim());
}

engine::Routine CrushCoffeeBowl::DelayBowlAnim() {
  co_await engine::Wait(DelayAnim());
  Tilt(this, 50, DelayAnim(), [] {
    if (auto* s = Sounds()) s->CoffeePowderSound();
    PlayOfMain(&CoffeManager::crushMachineBowlParticle);
  });
  // The template fills upwards; the tilted bowl should empty sideways. Switching before the tween
  // starts is unnoticed, as a full picture looks the same either way.
  if (auto* img = crushCoffeeImg.get()) img->fillMethod = engine::ui::FillMethod::Horizontal;
  co_await engine::Wait(1.0);
  if (auto* img = crushCoffeeImg.get()) engine::ui::TweenFillAmount(img, 0, 1.0f);
  co_await engine::Wait(1.0);
  PlayOfMain(&CoffeManager::doneSugerParticle);
  if (auto* m = Main()) m->SuccessSound();
  Tilt(this, 0, DelayAnim());
  co_await engine::Wait(1.0);
  FadeAway(this, [] {
    auto* m = Main();
    if (!m) return;
    // Must come first, because it is expected to set the sugerSpoonObj read on the next line.
    m->CreateSugerSpoon();
    if (Node* spoon = m->sugerSpoonObj.get())
      if (auto* s = spoon->Get<SugerSpoon>()) {
        if (auto* img = s->sugerSpoon.get()) img->SetEnabled(true);
        SetDragOf(s, true);
      }
  });
}

// ---- the sugar spoon

void SugerSpoon::OnStart() {
  DragPiece::OnStart();
  // The other pour items start locked and wait for an earlier step. The spoon is created when its
  // turn has come, so it can be dragged at once and asks for its own hint.
  SetDrag(quickDrag.get(), true);
  if (auto* m = Main()) m->SugerSpoonTutorial();
}

void SugerSpoon::OnDrag(const engine::ui::DragGesture& g) {
  auto* a = Anchors();
  if (!a || !DropPour(this, g, a->targetSugerSpoon.get())) return;
  StartRoutine(DelayBowlAnim());
}

engine::Routine SugerSpoon::DelayBowlAnim() {
  co_await engine::Wait(DelayAnim());
  // The callback gets its own reference to the picture, so it does not depend on the spoon still
  // existing when the tilt ends.
  engine::Ref<engine::ui::Image> sugar = sugerSpoon;
  Tilt(this, 15, DelayAnim(), [sugar] {
    if (auto* s = Sounds()) s->CoffeePowderSound();
    PlayOfMain(&CoffeManager::sugerParticle);
    if (auto* img = sugar.get()) engine::ui::TweenFillAmount(img, 0, 1.5f);
  });
  // Timed to the end of the draining: with a delay of 0.5 s the tilt takes 0.5 and the draining
  // 1.5, together 2. A longer delayAnim would bring the burst before the spoon is empty.
  co_await engine::Wait(2.0);
  PlayOfMain(&CoffeManager::doneSugerParticle);
  if (auto* m = Main()) m->SuccessSound();
  Tilt(this, 0, DelayAnim());
  co_await engine::Wait(1.0);
  FadeAway(this, [] {
    // Undoes the lock set in DragMilk::OnStart.
    if (auto* milk = DragMilk::Instance.get()) SetDragOf(milk, true);
    if (auto* m = Main()) m->MilkTutorial();
  });
}

// ---- the milk

void DragMilk::OnStart() {
  DragPiece::OnStart();
  SetDrag(quickDrag.get(), false);
}

void DragMilk::OnDrag(const engine::ui::DragGesture& g) {
  auto* a = Anchors();
  if (!a || !DropPour(this, g, a->targetMilk.get())) return;
  StartRoutine(DelayMilBoxMove());
}

engine::Routine DragMilk::DelayMilBoxMove() {
  co_await engine::Wait(DelayAnim());
  Tilt(this, 50, DelayAnim(), [] {
    if (auto* s = Sounds()) s->CoffeeMilkSound();
    PlayOfMain(&CoffeManager::milkParticle);
  });
  co_await engine::Wait(2.0);
  PlayOfMain(&CoffeManager::doneSugerParticle);
  if (auto* m = Main()) {
    m->SuccessSound();
    // The cup of the ordered kind comes out under the machine, not yet to be moved.
    const std::string ordered = m->cup ? m->cup->name() : std::string();
    if (auto* cups = m->parent.get())
      for (const auto& ref : cups->largeCupParent) {
        CoffeeFillCupPhase* c = ref.get();
        // Matches by name against the id given in BuildCups; cups of other kinds stay inactive.
        if (!c || c->fillCupId != ordered) continue;
        c->node()->SetActive(true);
        SetDragOf(c, false);
      }
  }
  Tilt(this, 0, DelayAnim());
  co_await engine::Wait(1.0);
  FadeAway(this, [] {
    auto* m = Main();
    if (!m) return;
    if (auto* b = m->machineBtnImg.get()) b->interactable = true;
    m->MachineBtnTutorial();
  });
}

// ---- the cups

void CoffeeFillCupPhase::OnDragStart(const engine::ui::DragGesture&) {
  // Remembered at each pick-up, so that a cup let go outside the decoration spot can return to
  // where it was taken from.
  ObjFirstPos = node()->position().xy();
  Kit::OverrideSorting(node(), true, kCarriedOrder);
}

void CoffeeFillCupPhase::OnDrag(const engine::ui::DragGesture& g) {
  CoffeManager* main = Main();
  TargetObjects* a = Anchors();
  if (!main || !a) return;
  // The first trip. Testing this flag first, with an else for serving, keeps one drag event from
  // doing both steps.
  if (main->isDecoration && Kit::TouchOver(g, a->targetCoffeeCup.get())) {
    PutOn(a->targetCoffeeCup.get(), "Item collected");
    main->StopTutorial();
    main->DoneSound();
    SetDrag(quickDrag.get(), false);
    main->StopTutorial();
    PlayAt(main->doneParticle.get(), node()->position());
    main->CreateDecoration();
    // Read after PutOn has moved the cup, so it holds the place on the decoration spot to which a
    // failed serving returns.
    ObjServePos = node()->position().xy();
    // Cleared last. From here on OnDragEnd no longer sends the cup back under the machine.
    main->isDecoration = false;
  } else if (main->isCoffeReady && Kit::TouchOver(g, a->TargetCustomerServe.get())) {
    PutOn(a->TargetCustomerServe.get(), "Item collected");
    main->DoneSound();
    if (auto* c = CharacterAnim::Instace.get())
      if (auto* rig = c->sideCharacter.get()) rig->HappyAnim();
    SetDrag(quickDrag.get(), false);
    main->StopTutorial();
    PlayAt(main->doneParticle.get(), node()->position());
    // The shrinking takes delayAnim, 0.5 s in this level, and DelayCupAnim hides the cup after 1
    // s. The delay must stay below that second for the shrinking to be seen to its end.
    Shrink(main->delayAnim);
    StartRoutine(DelayCupAnim());
    if (auto* c = CharacterAnim::Instace.get()) c->MoveCustomer();
  }
}

void CoffeeFillCupPhase::OnDragEnd(const engine::ui::DragGesture&) {
  CoffeManager* main = Main();
  if (!main) return;
  // Undone on every release, before the choice of a home, so a cup dropped anywhere goes back to
  // normal drawing order. With neither flag set it stays where it was let go.
  Kit::OverrideSorting(node(), false);
  if (main->isDecoration)
    Kit::GoHome(node(), ObjFirstPos);
  else if (main->isCoffeReady)
    Kit::GoHome(node(), ObjServePos);
}

engine::Routine CoffeeFillCupPhase::DelayCupAnim() {
  co_await engine::Wait(1.0);
  // The cup is switched off, not destroyed, so it stays in the list of cups.
  node()->SetActive(false);
}

// ---- the coffee stream

void CoffeeParticle::OnStart() {
  if (auto* m = Main()) CoffeeParticleSystem = m->coffeeParticle;
}

// ---- the spare cup drag

void CoffeCup::OnDrag(const engine::ui::DragGesture& g) {
  auto* a = Anchors();
  CoffeManager* main = Main();
  if (!a || !main) return;
  const StationDrop step{
      .target = a->targetCoffeeCup.get(),
      .sound = [main] { main->DoneSound(); },
      .particles = main->doneParticle.get(),
      .stopHint = [main] { main->StopTutorial(); },
  };
  if (!Kit::DropOnStation(this, g, step)) return;
  engine::Log::Write("Item collected");
  // Stays the last statement, as the drop handling above still works on this object's node.
  engine::Destroy(node());
}

}  // namespace Games::CoffeeMaker
