/*
 * Looks up the item models and dish names, and sets at start which shelf items and cutting
 * animators are visible. Both shelves read the dish from CustomerAnim once, in OnStart, so the
 * customer's type must be set before they start.
 */
#include "games/fastfood/level/LevelData.h"

#include "engine/core/Log.h"
#include "games/fastfood/level/BurgerStations.h"
#include "games/fastfood/level/Customer.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/HotDogStation.h"

namespace Games::FastFoodMaker {

// The result points into mainItemsModels, so it must not be kept across a change to that vector.
const MainItemsModel* FastFoodGameManager::ModelOf(MainItemType type) const {
  for (const auto& m : mainItemsModels)
    if (m.type == type) return &m;
  return nullptr;
}

std::string ToString(MainItemType type) {
  switch (type) {
    case MainItemType::FrechFries: return "FrechFries";
    case MainItemType::Sandwich: return "Sandwich";
    case MainItemType::Burger: return "Burger";
    case MainItemType::HotDog: return "HotDog";
    case MainItemType::None: return "None";
  }
  // Reached only by a value outside the enum, which prints as its number: 7 gives "7".
  return std::to_string(static_cast<int>(type));
}

void FoodCutingManager::OnStart() {
  if (auto* a = cheeseCuting.get()) a->node()->SetActive(false);
  if (auto* a = cabageCuting.get()) a->node()->SetActive(false);
}

namespace {

// Unwanted items are made inactive, not destroyed; an unset reference is skipped.
template <class T>
void Keep(const engine::Ref<T>& item, bool keep) {
  if (auto* c = item.get()) c->node()->SetActive(keep);
}

MainItemType CurrentDish() {
  auto* c = CustomerAnim::Instance.get();
  return c ? c->type : MainItemType::None;
}

}  // namespace

void FastFoodShlf::OnStart() {
  const MainItemType type = CurrentDish();
  engine::Log::Write(ToString(type));
  Keep(friesBox, type == MainItemType::FrechFries);
  Keep(friesitem, type == MainItemType::FrechFries);
  Keep(hotDogBreadDown, type == MainItemType::HotDog);
  Keep(hotDogBun, type == MainItemType::HotDog);
  Keep(sandwichBreadDown, type == MainItemType::Sandwich);
  Keep(burgerBreadDown, type == MainItemType::Burger);
}

// Fries have no top bread, so for them, as for None, all three items are turned off.
void FastFoodShalfBreadUP::OnStart() {
  const MainItemType type = CurrentDish();
  Keep(hotDogBreadUpDrag, type == MainItemType::HotDog);
  Keep(sandWichBreadUpDrag, type == MainItemType::Sandwich);
  Keep(burgerBreadUpDrag, type == MainItemType::Burger);
}

}  // namespace Games::FastFoodMaker
