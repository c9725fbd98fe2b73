#include "games/fastfood/level/FriesStation.h"

#include "engine/core/Log.h"
#include "games/fastfood/level/Customer.h"
#include "games/fastfood/level/DragPiece.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/LevelData.h"
#include "games/fastfood/level/StationCommon.h"

namespace Games::FastFoodMaker {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;


// ---- the manager

void FrechFriesManager::OnStart() {
  if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
  if (auto* img = largeFriesBox.get()) img->SetEnabled(false);
  if (auto* b = friesBtn.get()) b->interactable = false;
  SetDragOf(friesredSouce.get(), false);
  SetDragOf(friesgreenSouce.get(), false);
}

void FrechFriesManager::TapFriesTool() {
  if (auto* m = Main())
    if (auto* p = m->friesOilPaticle.get()) p->node()->SetActive(false);
  if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
  StopTutorial();
  CreateFriesScoopBox();
  if (auto* b = friesBtn.get()) b->interactable = false;
  FrechFriesCurrentPhase += 1;
}

void FrechFriesManager::CreateFriesScoopBox() {
  auto* anchors = Anchors();
  if (!anchors || !friesScoop.get()) return;
  Node* scoop = Node::Clone(*friesScoop.get(), anchors->frechFriesScoopParent.get());
  scoop->SetLocalScale({1, 1, 1});
  const Vec3 base = WorldPos(anchors->friesScoopBasePos.get());
  scoop->SetPosition({base.x, base.y, scoop->position().z});
  ScoopObj = scoop;
  FriesScoopTutorial();
}

void FrechFriesManager::StopTutorial() {
  if (auto* m = Main()) m->StopHint();
}

void FrechFriesManager::FriesBoxTutorial() {
  if (auto* a = Anchors(); a && FriesBox::Instance.get())
    Hint(WorldPos(FriesBox::Instance.get()), WorldPos(a->frechFriesBoxPos.get()));
}

void FrechFriesManager::FriesTutorial() {
  if (auto* a = Anchors(); a && Friesitem::Instance.get())
    Hint(WorldPos(Friesitem::Instance.get()), WorldPos(a->frechFriesPos.get()));
}

void FrechFriesManager::TapFriesMachienTutorial() {
  if (auto* m = Main(); m && friesBtn.get()) m->TapHint(WorldPos(friesBtn.get()));
}

void FrechFriesManager::FriesScoopTutorial() {
  if (auto* a = Anchors()) Hint(WorldPos(a->friesScoopBasePos.get()), WorldPos(a->friesScoopTargetPos.get()));
}

void FrechFriesManager::FriesSouceTutorial() {
  auto* a = Anchors();
  if (!a) return;
  if (FriesSouce* bottle = OrderedBottle(friesredSouce.get(), friesgreenSouce.get(), friesRandomSouce))
    Hint(WorldPos(bottle), WorldPos(a->frechFriesSouce.get()));
}

void FrechFriesManager::FriesServe() {
  if (auto* a = Anchors()) Hint(WorldPos(a->dishPos.get()), WorldPos(a->cusomerTargetPos.get()));
}

void FrechFriesManager::ResetFries() {
  engine::Log::Write("reset : ");
  FrechFriesCurrentPhase = 0;
  DishToRest();
  auto* m = Main();
  auto* a = Anchors();
  if (auto* box = largeFriesBox.get()) {
    if (a) box->node()->SetParent(a->frechFriesScoopParent.get());
    box->SetEnabled(false);
    box->sprite = emptyBox;
  }
  if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
  if (auto* b = friesBtn.get()) b->interactable = false;
  // Each bottle goes back to its rest place standing as it stands there, not tilted as it was at
  // the sauce target.
  auto home = [a](FriesSouce* bottle, Node* spot) {
    if (!bottle || !a) return;
    Node* n = bottle->node();
    n->SetParent(a->friesSouceParent.get());
    const Vec3 p = WorldPos(spot);
    n->SetPosition({p.x, p.y, n->position().z});
    if (spot) n->SetRotation(spot->rotation());
  };
  home(friesgreenSouce.get(), a ? a->friesGreenPos.get() : nullptr);
  home(friesredSouce.get(), a ? a->friesRedPos.get() : nullptr);
  if (m)
    if (auto* p = m->friesOilPaticle.get()) p->node()->SetActive(false);
}

// ---- the empty box

void FriesBox::OnStart() { quickDrag = Take(this); }

void FriesBox::OnDragStart(const DragGesture&) { PictureDragStart(this); }

void FriesBox::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* fries = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !fries || !m) return;
  if (!DroppedOn(this, g, a->frechFriesBoxPos.get())) return;
  Snap(node(), a->frechFriesBoxPos.get(), false);
  SetDrag(quickDrag.get(), false);
  if (auto* img = fries->largeFriesBox.get()) img->SetEnabled(true);
  fries->FrechFriesCurrentPhase = 1;
  SetDragOf(Friesitem::Instance.get(), true);
  m->DoneSound();
  PlayAt(m->doneParticle.get(), node()->position());
  fries->StopTutorial();
  fries->FriesTutorial();
  node()->SetActive(false);
}

void FriesBox::OnDragEnd(const DragGesture&) {
  SetAlpha(boxImg.get(), 0);
  if (wrongPos) {
    GoHome(node(), ObjFirstPos);
    SetAlpha(boxImg.get(), 0);
  }
}

// ---- the raw fries

void Friesitem::OnStart() {
  quickDrag = Take(this);
  SetDrag(quickDrag.get(), false);
}

void Friesitem::OnDragStart(const DragGesture&) {
  ObjFirstPos = node()->position().xy();
  if (auto* img = friesImg.get()) {
    img->sprite = fries;
    SetAlpha(img, 1);
  }
  OverrideSorting(node(), true, 3);
}

void Friesitem::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  if (!Accepted(this, TouchOver(g, a->frechFriesPos.get()) && manager->FrechFriesCurrentPhase == 1)) return;
  Snap(node(), a->frechFriesPos.get(), false);
  SetDrag(quickDrag.get(), false);
  m->DoneSound();
  PlayAt(m->doneParticle.get(), node()->position());
  if (auto* oil = m->friesOilPaticle.get()) {
    oil->node()->SetActive(true);
    oil->Play();
  }
  StartRoutine(DelayFriesBoil());
  manager->StopTutorial();
  StartRoutine(DelayTutorial());
}

engine::Routine Friesitem::DelayFriesBoil() {
  auto* manager = FrechFriesManager::Instance.get();
  if (!manager) co_return;
  if (auto* chips = manager->largeFriesChips.get()) {
    chips->SetEnabled(true);
    chips->catchesTouches = false;
    chips->sprite = manager->brownFries;
  }
  if (auto* img = friesImg.get()) img->SetEnabled(false);
  co_await engine::Wait(1.0);
  manager = FrechFriesManager::Instance.get();
  if (!manager) co_return;
  if (auto* chips = manager->largeFriesChips.get()) chips->sprite = manager->friesOil;
  co_await engine::Wait(1.0);
  manager = FrechFriesManager::Instance.get();
  if (manager)
    if (auto* b = manager->friesBtn.get()) b->interactable = true;
}

engine::Routine Friesitem::DelayTutorial() {
  co_await engine::Wait(2.0);
  if (auto* manager = FrechFriesManager::Instance.get()) manager->TapFriesMachienTutorial();
}

void Friesitem::OnDragEnd(const DragGesture&) {
  SetAlpha(friesImg.get(), 0);
  PlainDragEnd(this);
}

// ---- the scoop

void FriesScoop::OnStart() { quickDrag = Take(this); }

void FriesScoop::OnDragStart(const DragGesture&) { PlainDragStart(this); }

void FriesScoop::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  if (!DroppedOn(this, g, a->friesScoopTargetPos.get())) return;
  Snap(node(), a->friesScoopTargetPos.get(), true);
  m->RandomHappySound();
  SetDrag(quickDrag.get(), false);
  StartRoutine(DelayOpenBox());
  manager->StopTutorial();
  manager->FriesSouceTutorial();
  engine::Destroy(manager->friesObj);
}

engine::Routine FriesScoop::DelayOpenBox() {
  co_await engine::Wait(0.5);
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!manager || !m) co_return;
  if (auto* box = manager->largeFriesBox.get()) {
    box->sprite = manager->friesWithBowl;
    m->SuccessSound();
    PlayAt(m->doneParticle.get(), box->node()->position());
  }
  SetDragOf(manager->friesredSouce.get(), true);
  SetDragOf(manager->friesgreenSouce.get(), true);
  node()->SetActive(false);
}

void FriesScoop::OnDragEnd(const DragGesture&) { PlainDragEnd(this); }

// ---- the sauce bottles

void FriesSouce::OnStart() { quickDrag = Take(this); }

void FriesSouce::OnDragStart(const DragGesture&) { BottleDragStart(this); }

void FriesSouce::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  if (!DroppedOn(this, g, a->frechFriesSouce.get())) return;
  if (index != manager->friesRandomSouce) return;
  Snap(node(), a->frechFriesSouce.get(), true);
  m->DoneSound();
  PlayAt(m->doneParticle.get(), node()->position());
  SetDrag(quickDrag.get(), false);
  SetDragOf(manager->friesredSouce.get(), false);
  SetDragOf(manager->friesgreenSouce.get(), false);
  Node* layers = a->dishPos.get();
  if (auto* box = manager->largeFriesBox.get()) box->node()->SetParent(layers);
  FriesSouce* accepted = index != 0 ? manager->friesredSouce.get() : manager->friesgreenSouce.get();
  if (accepted) accepted->node()->SetParent(layers);
  Invoke("DelayDragOn", 0.5f);
  manager->StopTutorial();
  manager->FriesServe();
  OverrideSorting(node(), false);
}

void FriesSouce::DelayDragOn() {
  if (auto* serve = CustomerServe::Instance.get()) SetDrag(serve->quickDrag.get(), true);
}

void FriesSouce::OnDragEnd(const DragGesture&) { BottleDragEnd(this); }

}  // namespace Games::FastFoodMaker
