/*
 * Narrows the two shelves to the dish being made and supplies the lookups and dish-layer helpers
 * the rest of the counter works through. In the tutorial a shelf reads the left customer's dish
 * once at start and switches off what belongs to other dishes; outside it the per-dish methods do
 * that when called. The lookups read singleton references that may be empty, so their callers test
 * the pointer they get. The layers of a dish are the children of dishPos, and their sibling order
 * is what an order is compared with.
 */
#include "games/fastfood/endless/CounterData.h"

#include "engine/core/Log.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"

namespace Games::FastFoodMiniGame {

// The result points into mainItemsModels, so it must not be kept across a change to that vector.
const MainItemsModel* GameManager::ModelOf(MainItemType type) const {
  for (const auto& m : mainItemsModels)
    if (m.type == type) return &m;
  return nullptr;
}

// A null layer is accepted, so what LayerBefore returns can be passed straight in.
const StuffCompare* KindOf(const engine::Node* layer) { return layer ? layer->Get<StuffCompare>() : nullptr; }

namespace {

// The node is only deactivated, not destroyed, and an empty reference is skipped.
template <class T>
void Hide(const engine::Ref<T>& item) {
  if (auto* c = item.get()) c->node()->SetActive(false);
}

}  // namespace

// ---- the start shelf

void FastFoodShlf::OnStart() {
  // In normal play the shelf starts complete, because the first item dropped decides the dish.
  if (!InTutorial()) return;
  auto* left = LeftCustomerAnim::Instance.get();
  if (!left) return;
  switch (left->type) {
    case MainItemType::FrechFries:
      engine::Log::Write("FrechFries");
      Hide(burgerBreadDown);
      Hide(sandwichBreadDown);
      Hide(hotDogBreadDown);
      Hide(hotDogBun);
      break;
    case MainItemType::Sandwich:
      engine::Log::Write("Sandwich");
      Hide(friesBox);
      Hide(friesitem);
      Hide(hotDogBreadDown);
      Hide(hotDogBun);
      Hide(burgerBreadDown);
      break;
    case MainItemType::Burger:
      engine::Log::Write("Burger");
      Hide(friesBox);
      Hide(friesitem);
      Hide(hotDogBreadDown);
      Hide(hotDogBun);
      Hide(sandwichBreadDown);
      break;
    case MainItemType::HotDog:
      engine::Log::Write("HotDog");
      Hide(friesBox);
      Hide(friesitem);
      Hide(sandwichBreadDown);
      Hide(burgerBreadDown);
      break;
  }
}

// This and the next three methods hide only the first items of the other dishes: friesitem and
// hotDogBun keep their state, unlike in OnStart. None of them shows an item again, so calling a
// second one hides more instead of switching dishes.
void FastFoodShlf::FrenchFiresFoodShalf() {
  Hide(hotDogBreadDown);
  Hide(sandwichBreadDown);
  Hide(burgerBreadDown);
}

void FastFoodShlf::HotDogFoodShalf() {
  Hide(friesBox);
  Hide(sandwichBreadDown);
  Hide(burgerBreadDown);
}

void FastFoodShlf::SandwichFoodShalf() {
  Hide(friesBox);
  Hide(hotDogBreadDown);
  Hide(burgerBreadDown);
}

void FastFoodShlf::BurgerFoodShalf() {
  Hide(friesBox);
  Hide(hotDogBreadDown);
  Hide(sandwichBreadDown);
}

// ---- the top-bread shelf

void FastFoodShalfBreadUP::OnStart() {
  if (!InTutorial()) return;
  auto* left = LeftCustomerAnim::Instance.get();
  if (!left) return;
  switch (left->type) {
    // Fries have no top bread, so all three go; the other cases leave exactly one.
    case MainItemType::FrechFries:
      Hide(hotDogBreadUpDrag);
      Hide(sandWichBreadUpDrag);
      Hide(burgerBreadUpDrag);
      break;
    case MainItemType::Sandwich:
      Hide(hotDogBreadUpDrag);
      Hide(burgerBreadUpDrag);
      break;
    case MainItemType::Burger:
      Hide(hotDogBreadUpDrag);
      Hide(sandWichBreadUpDrag);
      break;
    case MainItemType::HotDog:
      Hide(sandWichBreadUpDrag);
      Hide(burgerBreadUpDrag);
      break;
  }
}

void FastFoodShalfBreadUP::HotdogShalfBreadUp() {
  Hide(sandWichBreadUpDrag);
  Hide(burgerBreadUpDrag);
}

engine::Routine FastFoodShalfBreadUP::SandwichShalfBreadUp() {
  // The shelf may be destroyed during the wait, so the reference is tested before a member is
  // read.
  const engine::Ref<FastFoodShalfBreadUP> self(this);
  co_await engine::Wait(0.2);
  if (!self) co_return;
  engine::Log::Write("samdwich: breadup");
  Hide(burgerBreadUpDrag);
  Hide(hotDogBreadUpDrag);
}

engine::Routine FastFoodShalfBreadUP::BurgerShalfBreadUp() {
  const engine::Ref<FastFoodShalfBreadUP> self(this);
  co_await engine::Wait(0.2);
  if (!self) co_return;
  engine::Log::Write("burger: breadup");
  Hide(hotDogBreadUpDrag);
  Hide(sandWichBreadUpDrag);
}

// ---- what the sources share

MiniGameMainManager* Main() { return MiniGameMainManager::Instance.get(); }
MiniGameTargetManager* Anchors() { return MiniGameTargetManager::Instance.get(); }
FastFoodCustomerListManager* Lists() { return FastFoodCustomerListManager::Instance.get(); }

// Without a main manager the answer is false, so callers then behave as in normal play.
bool InTutorial() {
  auto* m = Main();
  return m && m->isTutorial;
}

bool LeftCustomerWants(MainItemType dish) {
  auto* c = LeftCustomerAnim::Instance.get();
  return c && c->type == dish;
}

CustomerAnimBase* CustomerOf(bool left) {
  if (left) return LeftCustomerAnim::Instance.get();
  return RightCustomerAnim::Instance.get();
}

// The pointer leads to the live list: writing or clearing through it changes the standing order
// itself.
std::vector<StuffItemType>* OrderOf(bool left) {
  auto* lists = Lists();
  if (!lists) return nullptr;
  return left ? &lists->leftCustomer : &lists->rightCustomer;
}

void Hint(engine::Vec3 from, engine::Vec3 to) {
  if (auto* m = Main()) m->DragHint(from, to);
}

void StopHint() {
  if (auto* m = Main()) m->StopHint();
}

engine::Vec3 AboveSpot(float dy) { return FastFood::AboveSpot<CounterStations>(dy); }

// The template may be inactive or scaled, so the clone is set active at scale 1 whatever its
// state.
engine::Node* MakeLayer(engine::Node* templ) {
  auto* a = Anchors();
  if (!a || !templ || !a->dishPos.get()) return nullptr;
  engine::Node* layer = engine::Node::Clone(*templ, a->dishPos.get());
  layer->SetActive(true);
  layer->SetLocalScale({1, 1, 1});
  return layer;
}

// The namespace must be spelled out here, since a plain MakeLayer would find this method and call
// itself without end.
engine::Node* CounterStations::MakeLayer(engine::Node* templ) { return FastFoodMiniGame::MakeLayer(templ); }

// A layer at index 2 gives the one at index 1; the bottom layer, at index 0, gives null.
engine::Node* LayerBefore(engine::Node* layer) {
  if (!layer || !layer->parent()) return nullptr;
  const int i = layer->GetSiblingIndex();
  return i > 0 ? layer->parent()->GetChild(i - 1) : nullptr;
}

// Only the children go; dishPos stays as the parent for the next dish.
void DestroyDishLayers() {
  auto* a = Anchors();
  if (!a || !a->dishPos.get()) return;
  for (const auto& child : a->dishPos->children()) engine::Destroy(child.get());
}

void BottlesDrag(bool on) {
  if (auto* hotDog = HotDogManager::Instance.get()) {
    SetDragOf(hotDog->redSouce.get(), on);
    SetDragOf(hotDog->greenSouce.get(), on);
  }
}

// The buttons themselves stay; only the drag object each one holds is destroyed.
void DestroyFillingDragObjects() {
  if (auto* m = Main())
    for (const auto& b : m->stuffItemsBtn)
      if (auto* item = b.get()) engine::Destroy(item->dragObj);
}

}  // namespace Games::FastFoodMiniGame
