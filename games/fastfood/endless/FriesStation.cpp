/*
 * Takes a fries order from the empty box to a sauced dish. Placing the box calls the food shelf
 * for its fries step, a sauce bottle dropped on the box joins it on the dish, and half a second
 * later the dish is reported to CustomerServe. The manager holds the station's state, gives the
 * tutorial hints and clears the station for a new run.
 */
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

void FrechFriesManager::FriesSouceTutorial() {
  if (InTutorial()) FriesStation::FriesSouceTutorial();
}

// The hot-dog station's sauce bottles call this too, after other dishes, so it must not depend on
// the state of the fries.
void FrechFriesManager::FriesServe() {
  if (auto* a = Anchors()) Hint(WorldPos(a->dishPos.get()), WorldPos(a->tutorialCusomerTargetPos.get()));
}

void FrechFriesManager::ResetFries() {
  engine::Log::Write("reset : ");
  engine::Destroy(ScoopObj);
  FrechFriesCurrentPhase = 0;
  if (auto* m = Main()) m->ResetDish();
  ClearStation();
  SetDragOf(friesredSouce.get(), false);
  SetDragOf(friesgreenSouce.get(), false);
  DestroyDishLayers();
}

// ---- the empty box

void FriesBox::Placed() {
  if (auto* shelf = FastFoodShlf::instance.get()) shelf->FrenchFiresFoodShalf();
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
  // With friesRandomSouce at 1, bottle 0 leaves here before any state has changed.
  if (tutorial && index != manager->friesRandomSouce) return;
  Snap(node(), a->frechFriesSouce.get(), true);
  SetDrag(quickDrag.get(), false);
  m->DoneSound();
  if (tutorial) PlayAt(m->doneParticle.get(), node()->position());
  // Both bottles are locked, so a second sauce cannot land on the same dish.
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

// Started by name from OnDrag, 0.5 s after the bottle lands. It switches no drag itself: it
// reports the finished dish.
void FriesSouce::DelayDragOn() {
  if (auto* serve = CustomerServe::Instance.get()) serve->OnDishComplete();
}

void FoodCutAudio::PlaySound() {
  if (auto* s = Games::Lobby::SoundController::instance.get()) s->FastFoodCuttingSound();
}

}  // namespace Games::FastFoodMiniGame
