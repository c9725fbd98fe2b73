/*
 * Handles the end of a fries order: the sauce drop, the hint to serve and the reset. A dropped
 * bottle is checked against the sauce picked for the order in the shared manager. An accepted drop
 * moves box and bottle under the dish's layer parent and shows the serve hint, and half a second
 * later the drag of CustomerServe is turned on.
 */
#include "games/fastfood/level/FriesStation.h"

#include "engine/core/Log.h"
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

void FrechFriesManager::FriesServe() {
  if (auto* a = Anchors()) Hint(WorldPos(a->dishPos.get()), WorldPos(a->cusomerTargetPos.get()));
}

void FrechFriesManager::ResetFries() {
  engine::Log::Write("reset : ");
  // Back to the phase before FriesBox::OnSpot sets it to 1.
  FrechFriesCurrentPhase = 0;
  DishToRest();
  ClearStation();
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
                                  // Both bottles are locked, so no second sauce can be dragged in
                                  // after the accepted one.
                                  SetDragOf(manager->friesredSouce.get(), false);
                                  SetDragOf(manager->friesgreenSouce.get(), false);
                                  Node* layers = a->dishPos.get();
                                  if (auto* box = manager->largeFriesBox.get()) box->node()->SetParent(layers);
                                  // Index 1 takes the red bottle, index 0 the green one.
                                  FriesSouce* accepted =
                                      index != 0 ? manager->friesredSouce.get() : manager->friesgreenSouce.get();
                                  if (accepted) accepted->node()->SetParent(layers);
                                  // Invoke finds the method by the name registered in ENGINE_OPS,
                                  // so a rename must change both places.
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
