/*
 * Decides which part the belt gets next and what follows when a part is taken into the cart or
 * binned. Spawn picks a template whose name is not on the belt, clones it at the start of the path
 * and enters the name in ShoppingManager's belt list. A part that leaves by cart or bin has its
 * name taken off that list, which frees its template for a later spawn. The `collected` counters
 * on the template tags limit the general pool: they are refilled on enable and lowered for parts
 * put in the cart.
 */
#include "games/toy_shop/level/ConveyorBelt.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/toy_shop/level/ToyShopLevel.h"
#include "shell/kit/VibrationController.h"
#include "shell/sound/SoundController.h"

namespace Games::ToyCollect {

using engine::Node;

MenuItemsName* GameManager::TagOf(const Node* templ) {
  if (!templ || templ->childCount() == 0) return nullptr;
  return templ->GetChild(0)->Get<MenuItemsName>();
}

void GameManager::OnEnable() {
  for (auto& ref : AllToysParts)
    if (MenuItemsName* tag = TagOf(ref.get())) tag->collected = tag->quantity;
}

void GameManager::StartGame() { StartSpawning(ShoppingManager::instance.get()); }

void GameManager::Spawn() {
  auto* shop = ShoppingManager::instance.get();
  auto* view = ViewGamePlay::instance.get();
  TaskUiListObject* order = view ? view->MenuItemsName.get() : nullptr;
  if (!shop || !order || order->taskUIlist.empty()) return;
  const int coin = engine::Random::Range(0, 2);
  const auto& rows = order->taskUIlist;
  const int rowCount = static_cast<int>(rows.size());
  // The templates of one order are expected side by side in AllToysParts, in row order, so row j
  // is looked up at first + j: with the first row's template at index 5, row 2 uses index 7.
  int first = -1;
  if (MenuItemsName* row0 = rows.front().get())
    for (size_t i = 0; i < AllToysParts.size(); ++i)
      if (AllToysParts[i] && AllToysParts[i]->name == row0->menuName) {
        first = static_cast<int>(i);
        break;
      }
  removeToysParts.clear();
  auto templ = [&](int i) -> Node* {
    return i >= 0 && i < static_cast<int>(AllToysParts.size()) ? AllToysParts[static_cast<size_t>(i)].get() : nullptr;
  };
  int visible = 0;
  for (int j = 0; j < rowCount; ++j)
    if (Node* t = templ(first + j); t && shop->OnBelt(t->name)) ++visible;
  engine::Log::Write("visibleCorrectCount : " + std::to_string(visible));
  if (coin == 1 && visible == 0) {
    for (int j = 0; j < rowCount; ++j) {
      Node* t = templ(first + j);
      MenuItemsName* row = rows[static_cast<size_t>(j)].get();
      if (t && row && row->quantity != 0 && !shop->OnBelt(t->name)) removeToysParts.emplace_back(t);
    }
  } else {
    // The general pool includes the order's own parts, so a needed part can come from this branch
    // too.
    for (auto& ref : AllToysParts) {
      MenuItemsName* tag = TagOf(ref.get());
      if (tag && !shop->OnBelt(ref->name) && tag->collected > 0) removeToysParts.push_back(ref);
    }
  }
  const int count = static_cast<int>(removeToysParts.size());
  engine::Log::Write("removeToysParts: " + std::to_string(count));
  if (count == 0) return;
  const int c = engine::Random::Range(0, count);
  Node* chosen = removeToysParts[static_cast<size_t>(c)].get();
  Node* start = PathNode.empty() ? nullptr : PathNode.front().get();
  Node* made = Node::Clone(*chosen, parent.get());
  made->SetActive(true);
  if (start) made->SetPosition(start->position());
  objGenerate = made;
  // The list receives the template's object name, but removal later passes the tag's menuName. The
  // two must be equal, or the entry stays and blocks this part from being sent again.
  temp = chosen->name;
  shop->AddOnBelt(temp);
}

// ---- a part on the belt

std::string PathFollower::PartName() const {
  Node* child = childObject.get();
  if (!child) child = node()->childCount() > 0 ? node()->GetChild(0) : nullptr;
  auto* tag = child ? child->Get<MenuItemsName>() : nullptr;
  return tag ? tag->menuName : std::string();
}

// GetQuantity alone gives 0 for an unknown name; the first call also refreshes the shop's isExist
// flag.
bool PathFollower::Wanted() const {
  auto* shop = ShoppingManager::instance.get();
  const std::string name = PartName();
  return shop && shop->isItemExistInOrder(name) && shop->GetQuantity(name) > 0;
}

void PathFollower::TakeRightPart() {
  auto* shop = ShoppingManager::instance.get();
  auto* view = ViewGamePlay::instance.get();
  const std::string name = PartName();
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->PlayRandomHappySound();
  FlyIntoCart();
  if (shop) shop->PlaceItem(name);
  if (view) view->MakeItemCaptureParticle();
  if (auto* haptics = Games::Lobby::VibrationController::instance.get()) haptics->Impact();
  auto* gm = GameManager::instance.get();
  if (gm)
    for (auto& ref : gm->AllToysParts)
      if (ref && ref->name == name) {
        if (MenuItemsName* tag = GameManager::TagOf(ref.get()); tag && tag->collected > 0) --tag->collected;
        break;
      }
  if (shop) shop->RemoveFromBelt(name);
  // PlaceItem has already lowered the row, so the last needed part brings the sum to 0 here. An
  // order of one part and a pair starts at 3 and ends on the third placement.
  if (shop && shop->GetRemainingItemToCollect() == 0 && view) {
    view->_isBeltCheck = false;
    if (gm) gm->StopMoving();
    view->StartRoutine(view->DelayOpentoyPanel());
  }
}

void PathFollower::RemoveObject() {
  // The binned part's own name leaves the belt list, so that part can be sent again.
  if (auto* shop = ShoppingManager::instance.get()) shop->RemoveFromBelt(PartName());
  BeltPartBase::RemoveObject();
}

void PathFollower::OnDragStarted() { engine::Log::Write("drag start: "); }

void PathFollower::OnReturned() {
  auto* shop = ShoppingManager::instance.get();
  engine::Log::Write("Returned : " + std::to_string(shop ? shop->randomItemgenerator.size() : 0));
}

}  // namespace Games::ToyCollect
