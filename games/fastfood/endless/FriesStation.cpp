#include "engine/core/Log.h"
#include "games/fastfood/common/FriesSteps.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/sound/SoundController.h"

namespace Games::FastFoodMiniGame {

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

void FrechFriesManager::StopTutorial() { Games::FastFoodMiniGame::StopHint(); }

void FrechFriesManager::CreateFriesScoopBox() {
  auto* a = Anchors();
  if (!a || !friesScoop.get()) return;
  Node* scoop = Node::Clone(*friesScoop.get(), a->frechFriesScoopParent.get());
  scoop->SetActive(true);
  scoop->SetLocalScale({1, 1, 1});
  PlaceWorld(scoop, WorldPos(a->friesScoopBasePos.get()));
  ScoopObj = scoop;
  FriesScoopTutorial();
}

void FrechFriesManager::FriesBoxTutorial() {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m || !FriesBox::Instance.get()) return;
  // Only called in the tutorial: the hand is shown.
  m->DragHint(WorldPos(FriesBox::Instance.get()), WorldPos(a->frechFriesBoxPos.get()));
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
  if (!a || !InTutorial()) return;
  if (FriesSouce* bottle = OrderedBottle(friesredSouce.get(), friesgreenSouce.get(), friesRandomSouce))
    Hint(WorldPos(bottle), WorldPos(a->frechFriesSouce.get()));
}

void FrechFriesManager::FriesServe() {
  if (auto* a = Anchors()) Hint(WorldPos(a->dishPos.get()), WorldPos(a->tutorialCusomerTargetPos.get()));
}

void FrechFriesManager::ResetFries() {
  engine::Log::Write("reset : ");
  engine::Destroy(ScoopObj);
  FrechFriesCurrentPhase = 0;
  auto* m = Main();
  auto* a = Anchors();
  if (m) m->ResetDish();
  if (auto* box = largeFriesBox.get()) {
    if (a) box->node()->SetParent(a->frechFriesScoopParent.get());
    box->SetEnabled(false);
    box->sprite = emptyBox;
  }
  if (auto* img = largeFriesChips.get()) img->SetEnabled(false);
  if (auto* b = friesBtn.get()) b->interactable = false;
  auto home = [a](FriesSouce* bottle, Node* spot) {
    if (!bottle || !a) return;
    Node* n = bottle->node();
    n->SetParent(a->friesSouceParent.get());
    PlaceWorld(n, WorldPos(spot));
    // Upright on its shelf place, not tilted as it poured.
    if (spot) n->SetRotation(spot->rotation());
  };
  home(friesgreenSouce.get(), a ? a->friesGreenPos.get() : nullptr);
  home(friesredSouce.get(), a ? a->friesRedPos.get() : nullptr);
  if (m)
    if (auto* p = m->friesOilPaticle.get()) p->node()->SetActive(false);
  SetDragOf(friesredSouce.get(), false);
  SetDragOf(friesgreenSouce.get(), false);
  DestroyDishLayers();
}

// ---- the empty box

void FriesBox::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* fries = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !fries || !m) return;
  const StationDrop onSpot{.target = a->frechFriesBoxPos.get(),
                           .withRotation = false,
                           .hidePicture = false,
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get(),
                           .stopHint = [fries] { fries->StopTutorial(); },
                           .nextLayer =
                               [fries] {
                                 if (auto* img = fries->largeFriesBox.get()) img->SetEnabled(true);
                                 fries->FrechFriesCurrentPhase += 1;
                                 SetDragOf(Friesitem::Instance.get(), true);
                               },
                           .nextHint = [fries] { fries->FriesTutorial(); }};
  if (!DropOnStation(this, g, onSpot)) return;
  if (auto* shelf = FastFoodShlf::instance.get()) shelf->FrenchFiresFoodShalf();
  node()->SetActive(false);
}

void FriesBox::OnDragEnd(const DragGesture&) {
  SetAlpha(boxImg.get(), 0);
  if (wrongPos) GoHome(node(), ObjFirstPos);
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

void Friesitem::OnDragEnd(const DragGesture& g) {
  SetAlpha(friesImg.get(), 0);
  DragPiece::OnDragEnd(g);
}

engine::Routine Friesitem::DelayFriesBoil() {
  return Games::FastFood::FriesBoil(FrechFriesManager::Instance, friesImg);
}

engine::Routine Friesitem::DelayTutorial() {
  co_await engine::Wait(1.5);
  if (auto* manager = FrechFriesManager::Instance.get()) manager->TapFriesMachienTutorial();
}

// ---- the scoop

void FriesScoop::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (a && manager && m) Games::FastFood::ScoopOnBox(this, g, manager, m, a);
}

engine::Routine FriesScoop::DelayOpenBox() {
  return Games::FastFood::FillBox(FrechFriesManager::Instance, MiniGameMainManager::Instance, engine::Ref<Node>(node()));
}

// ---- the sauce bottles

void FriesSouce::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  const bool tutorial = m->isTutorial;
  // In the tutorial only the ordered bottle is taken; the other goes back when let go.
  if (!DroppedOn(this, g, a->frechFriesSouce.get())) return;
  if (tutorial && index != manager->friesRandomSouce) return;
  Snap(node(), a->frechFriesSouce.get(), true);
  SetDrag(quickDrag.get(), false);
  m->DoneSound();
  if (tutorial) PlayAt(m->doneParticle.get(), node()->position());
  SetDragOf(manager->friesredSouce.get(), false);
  SetDragOf(manager->friesgreenSouce.get(), false);
  Node* layers = a->dishPos.get();
  if (auto* box = manager->largeFriesBox.get()) box->node()->SetParent(layers);
  if (tutorial) {
    FriesSouce* accepted = index != 0 ? manager->friesredSouce.get() : manager->friesgreenSouce.get();
    if (accepted) accepted->node()->SetParent(layers);
  } else {
    engine::Log::Write("name: " + node()->name);
    node()->SetParent(layers);
    m->isFrechfries = true;
  }
  Invoke("DelayDragOn", 0.5f);
  manager->StopTutorial();
  manager->FriesServe();
  OverrideSorting(node(), false);
}

void FriesSouce::DelayDragOn() {
  if (auto* serve = CustomerServe::Instance.get()) serve->OnDishComplete();
}

void FoodCutAudio::PlaySound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->FastFoodCuttingSound();
}

}  // namespace Games::FastFoodMiniGame
