#include "engine/core/Log.h"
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
  if (auto* img = friesImg.get()) {
    img->sprite = fries;
    SetAlpha(img, 1);
  }
  ObjFirstPos = node()->position().xy();
  OverrideSorting(node(), true, 3);
}

void Friesitem::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  const StationDrop inOil{.target = a->frechFriesPos.get(),
                          .allowed = manager->FrechFriesCurrentPhase == 1,
                          .withRotation = false,
                          .sound = [m] { m->DoneSound(); },
                          .particles = m->doneParticle.get(),
                          .stopHint = [manager] { manager->StopTutorial(); },
                          .nextLayer =
                              [this, m] {
                                if (auto* oil = m->friesOilPaticle.get()) {
                                  oil->node()->SetActive(true);
                                  oil->Play();
                                }
                                StartRoutine(DelayFriesBoil());
                              },
                          .nextHint = [this] { StartRoutine(DelayTutorial()); }};
  DropOnStation(this, g, inOil);
}

void Friesitem::OnDragEnd(const DragGesture& g) {
  SetAlpha(friesImg.get(), 0);
  DragPiece::OnDragEnd(g);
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
  co_await engine::Wait(1.5);
  if (auto* manager = FrechFriesManager::Instance.get()) manager->TapFriesMachienTutorial();
}

// ---- the scoop

void FriesScoop::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* manager = FrechFriesManager::Instance.get();
  auto* m = Main();
  if (!a || !manager || !m) return;
  const StationDrop onBox{.target = a->friesScoopTargetPos.get(),
                          .sound = [m] { m->RandomHappySound(); },
                          .stopHint = [manager] { manager->StopTutorial(); },
                          .nextLayer = [this] { StartRoutine(DelayOpenBox()); },
                          .nextHint = [manager] { manager->FriesSouceTutorial(); }};
  if (!DropOnStation(this, g, onBox)) return;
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
