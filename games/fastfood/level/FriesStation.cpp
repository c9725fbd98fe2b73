#include "games/fastfood/level/FriesStation.h"

#include "engine/core/Log.h"
#include "games/fastfood/common/FriesSteps.h"
#include "games/fastfood/level/Customer.h"
#include "shell/kit/DragPiece.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/LevelData.h"
#include "games/fastfood/level/StationCommon.h"

namespace Games::FastFoodMaker {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;


// ---- the manager

void FrechFriesManager::OnStart() {
  Games::FastFood::FriesStationStart(this);
}

void FrechFriesManager::TapFriesTool() {
  Games::FastFood::TapFryer(this, Main());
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

void FriesBox::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* fries = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !fries || !m) return;
  const StationDrop inFryer{.target = a->frechFriesBoxPos.get(),
                            .withRotation = false,
                            .hidePicture = false,
                            .sound = [m] { m->DoneSound(); },
                            .particles = m->doneParticle.get(),
                            .stopHint = [fries] { fries->StopTutorial(); },
                            .nextLayer =
                                [fries] {
                                  if (auto* img = fries->largeFriesBox.get()) img->SetEnabled(true);
                                  fries->FrechFriesCurrentPhase = 1;
                                  SetDragOf(Friesitem::Instance.get(), true);
                                },
                            .nextHint = [fries] { fries->FriesTutorial(); }};
  if (!DropOnStation(this, g, inFryer)) return;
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
  DragPiece::OnStart();
  SetDrag(quickDrag.get(), false);
}

void Friesitem::OnDragStart(const DragGesture&) {
  Games::FastFood::FriesPickedUp(this);
}

void Friesitem::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (a && manager && m) Games::FastFood::FriesIntoFryer(this, g, manager, m, a);
}

engine::Routine Friesitem::DelayFriesBoil() {
  return Games::FastFood::FriesBoil(FrechFriesManager::Instance, friesImg);
}

engine::Routine Friesitem::DelayTutorial() {
  co_await engine::Wait(2.0);
  if (auto* manager = FrechFriesManager::Instance.get()) manager->TapFriesMachienTutorial();
}

void Friesitem::OnDragEnd(const DragGesture& g) {
  SetAlpha(friesImg.get(), 0);
  DragPiece::OnDragEnd(g);
}

// ---- the scoop

void FriesScoop::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (a && manager && m) Games::FastFood::ScoopOnBox(this, g, manager, m, a);
}

engine::Routine FriesScoop::DelayOpenBox() {
  return Games::FastFood::FillBox(FrechFriesManager::Instance, FastFoodMainManager::Instance, engine::Ref<Node>(node()));
}

// ---- the sauce bottles

void FriesSouce::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  // Over the fries with the other bottle: it stays where it was let go.
  if (!TouchOver(g, a->frechFriesSouce.get()) || index != manager->friesRandomSouce) {
    DroppedOn(this, g, a->frechFriesSouce.get());
    return;
  }
  const StationDrop onFries{.target = a->frechFriesSouce.get(),
                            .sound = [m] { m->DoneSound(); },
                            .particles = m->doneParticle.get(),
                            .stopHint = [manager] { manager->StopTutorial(); },
                            .nextLayer =
                                [this, a, manager] {
                                  SetDragOf(manager->friesredSouce.get(), false);
                                  SetDragOf(manager->friesgreenSouce.get(), false);
                                  Node* layers = a->dishPos.get();
                                  if (auto* box = manager->largeFriesBox.get()) box->node()->SetParent(layers);
                                  FriesSouce* accepted =
                                      index != 0 ? manager->friesredSouce.get() : manager->friesgreenSouce.get();
                                  if (accepted) accepted->node()->SetParent(layers);
                                  Invoke("DelayDragOn", 0.5f);
                                },
                            .nextHint = [manager] { manager->FriesServe(); }};
  DropOnStation(this, g, onFries);
  OverrideSorting(node(), false);
}

void FriesSouce::DelayDragOn() {
  if (auto* serve = CustomerServe::Instance.get()) SetDrag(serve->quickDrag.get(), true);
}

}  // namespace Games::FastFoodMaker
