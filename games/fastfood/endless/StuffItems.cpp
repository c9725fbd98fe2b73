/*
 * Gives each filling button a draggable copy of its template and turns a copy dropped on the dish
 * into a layer there. A reset makes the copy, keeps it in dragObj and settles whether it shows at
 * once, later or when it is offered. An accepted drop first moves the tutorial on, then has the
 * controller make a layer, which takes its picture and kind from the dropped piece.
 */
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"

namespace Games::FastFoodMiniGame {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

// ---- the filling buttons

Node* StuffItems::MakeDragObj() {
  Node* prefab = dragPrefab.get();
  if (!prefab) return nullptr;
  Node* made = Node::Clone(*prefab, node()->parent());
  made->SetActive(true);
  PlaceWorld(made, node()->position());
  dragObj = made;
  return made;
}

void StuffItems::ResetData() {
  Node* made = MakeDragObj();
  if (!made) return;
  // In the tutorial the copy waits hidden until CreatDragObj offers it.
  if (auto* m = Main(); m && m->tutorial.get()) OffDragObj();
  StartRoutine(DelayDragItemsOn());
}

engine::Routine StuffItems::DelayDragItemsOn() {
  // Remembers which copy this wait belongs to: if a later reset has put another one into dragObj,
  // the comparison at the end shows nothing.
  const engine::Ref<Node> made = dragObj;
  co_await engine::Wait(0.2);
  // Shown once a customer waits for a dish. (Made while both customers were still walking in, they
  // would otherwise stay hidden, and a burger or sandwich begun then could never be finished.)
  auto served = [made] {
    // A vanished copy or controller also ends the wait, so the routine cannot hang on either.
    auto* m = Main();
    return !made || !m || (!m->isTutorial && (m->_isFirstCustomer || m->_IsSecondCustomer));
  };
  co_await engine::Until(served);
  if (Node* obj = made.get(); obj && dragObj.get() == obj) obj->SetActive(true);
}

void StuffItems::ResetHotDogData() {
  Node* made = MakeDragObj();
  if (!made) return;
  // Cheese and cabbage are the two kinds a hot dog takes, matching the classes with kTopping set.
  made->SetActive(model.type == StuffItemType::Cheese || model.type == StuffItemType::Cabage);
}

void StuffItems::CreatDragObj() {
  if (Node* obj = dragObj.get()) obj->SetActive(true);
}

void StuffItems::OffDragObj() {
  if (Node* obj = dragObj.get()) obj->SetActive(false);
}

// Takes the template, not the copy in dragObj; without a template MakeDragObj returns null and a
// reset makes nothing.
void StuffItems::RemoveDragItem() { engine::Destroy(dragPrefab); }

// ---- the filling drags

template <class Self, bool kTopping>
void FillingDrag<Self, kTopping>::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m) return;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .hidePicture = false,
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get()};
  if (!DropOnStation(this, g, onDish)) return;
  OverrideSorting(this->node(), false);
  if (auto* s = SandwichManager::Instance.get()) s->StopTutorial();
  if constexpr (kTopping) {
    if (m->isTutorial && LeftCustomerWants(MainItemType::HotDog))
      if (auto* h = HotDogManager::Instance.get()) h->HotDogBreadUp();
  }
  if (LeftCustomerWants(MainItemType::Burger)) {
    if (auto* b = MinGameBurgerManager::Instance.get()) b->DoNextStuff();
  } else if (LeftCustomerWants(MainItemType::Sandwich)) {
    if (auto* s = SandwichManager::Instance.get()) s->DoNextStuff();
  }
  if constexpr (kTopping) {
    // A hot dog takes one topping at the most.
    if (m->isHotdogBreadDown) DestroyFillingDragObjects();
  }
  m->CreateItems();
  Node* layer = m->sandwichCutItemObj.get();
  if (!layer) return;
  if (auto* img = layer->Get<engine::ui::Image>())
    if (auto* own = this->node()->template Get<engine::ui::Image>()) img->sprite = own->sprite;
  if (auto* tag = layer->Get<StuffCompare>())
    if (const StuffCompare* kind = KindOf(this->node())) tag->model.type = kind->model.type;
  // Stacks by 10: above a layer at y 30 the new one lies at 40. A first layer keeps the place it
  // was made at.
  if (Node* below = LayerBefore(layer)) layer->SetLocalPosition(below->localPosition() + Vec3{0, 10, 0});
}

// OnDrag is defined in this source, so each filling class needs its instantiation here or it will
// not link.
template class FillingDrag<EggStuff, false>;
template class FillingDrag<OnionStuff, false>;
template class FillingDrag<TomatoStuff, false>;
template class FillingDrag<BitStuff, false>;
template class FillingDrag<CabageStuff, true>;
template class FillingDrag<CheeseStuff, true>;

}  // namespace Games::FastFoodMiniGame
