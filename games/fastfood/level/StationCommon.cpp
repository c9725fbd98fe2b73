/*
 * Gives the stations their common access to the level's managers and the current dish, and makes
 * or resets the parts of the dish. The helpers look up the singletons on each call and do nothing,
 * or return null, None or false, when a needed one is absent.
 */
#include "games/fastfood/level/StationCommon.h"

#include "engine/ui/Group.h"
#include "games/fastfood/level/Customer.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/FriesStation.h"

namespace Games::FastFoodMaker {

using engine::Node;
using engine::Vec3;

FastFoodMainManager* Main() { return FastFoodMainManager::Instance.get(); }
FrenchFriesTargetManager* Anchors() { return FrenchFriesTargetManager::Instance.get(); }

MainItemType CurrentDish() {
  auto* c = CustomerAnim::Instance.get();
  return c ? c->type : MainItemType::None;
}

void Hint(Vec3 from, Vec3 to) {
  if (auto* m = Main()) m->DragHint(from, to);
}

void DishToRest() {
  auto* m = Main();
  Node* dish = m ? m->dish.get() : nullptr;
  if (!dish) return;
  // Undoes any fade or scaling left on the dish, so the next order starts with it fully visible.
  if (auto* group = dish->Get<engine::ui::Group>()) group->alpha = 1;
  dish->SetLocalScale({1, 1, 1});
  if (auto* a = Anchors()) PlaceWorld(dish, WorldPos(a->dishBasePos.get()));
}

Node* MakeLayer(Node* templ) {
  auto* a = Anchors();
  if (!a || !templ) return nullptr;
  Node* layer = Node::Clone(*templ, a->dishPos.get());
  layer->SetLocalScale({1, 1, 1});
  return layer;
}

// Lets the shared station templates reach this level's MakeLayer through their LevelStations
// parameter.
engine::Node* LevelStations::MakeLayer(engine::Node* templ) { return FastFoodMaker::MakeLayer(templ); }

bool MakeTopShelf() {
  auto* a = Anchors();
  auto* m = Main();
  auto* fries = FrechFriesManager::Instance.get();
  // Everything is checked before cloning, so a false result leaves friesObj unchanged.
  if (!a || !m || !fries || !m->foodshalfBreadUpBox.get()) return false;
  Node* shelf = Node::Clone(*m->foodshalfBreadUpBox.get(), a->frechFriesItemsParent.get());
  shelf->SetLocalScale({1, 1, 1});
  shelf->SetLocalPosition({0, 0, 0});
  fries->friesObj = shelf;
  return true;
}

}  // namespace Games::FastFoodMaker
