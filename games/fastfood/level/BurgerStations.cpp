/*
 * Builds one customer's burger or sandwich, from the drawn order to the reset after the serve.
 * DrawOrder stores the chosen filling indices and their count; the bottom bread and then each
 * filling laid on the dish call DoNextStuff, and OfferNext walks the list until the count is used
 * up. Patties go over the grill first, tapped fillings through a popup animation. After the last
 * filling the burger frees the sauce bottles, while the sandwich gets its top bread first and its
 * sauce after that. The indices point into the current dish's filling model, so the dish must not
 * change between draw and reset.
 */
#include "games/fastfood/level/BurgerStations.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/fastfood/level/Customer.h"
#include "shell/kit/DragPiece.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/HotDogStation.h"
#include "games/fastfood/level/StationCommon.h"
#include "shell/kit/Timer.h"
#include "shell/sound/SoundController.h"

namespace Games::FastFoodMaker {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

namespace {

// The filling entries of the current customer's dish.
const MainItemsModel* DishModel() {
  auto* data = FastFoodGameManager::Instance.get();
  return data ? data->ModelOf(CurrentDish()) : nullptr;
}

// The filling button of a filling kind (the first one of that kind).
StuffItems* ButtonFor(StuffItemType type) {
  auto* m = Main();
  if (!m) return nullptr;
  for (const auto& b : m->stuffItemsBtn)
    if (auto* item = b.get(); item && item->model.type == type) return item;
  return nullptr;
}

void BottlesOn() {
  // The burger and the sandwich use the hot-dog station's bottles; without that station there is
  // nothing to free.
  if (auto* hotDog = HotDogManager::Instance.get()) {
    SetDragOf(hotDog->redSouce.get(), true);
    SetDragOf(hotDog->greenSouce.get(), true);
  }
}

void DestroyDragObjects() {
  // Only the copies go. The templates stay, since StuffItems::ResetData clones the next dish's
  // copies from them.
  if (auto* m = Main())
    for (const auto& b : m->stuffItemsBtn)
      if (auto* item = b.get()) engine::Destroy(item->dragObj);
}

// A filling layer: the next layer of the stack, 10 above the one before it.
Node* MakeFillingLayer(const std::shared_ptr<engine::Sprite>& sprite) {
  auto* m = Main();
  if (!m) return nullptr;
  m->CreateItems();
  // CreateItems leaves its new layer in sandwichCutItemObj, so the layer has to be read after that
  // call. Above a layer at y 20 it is placed at 30; a first layer keeps its place.
  Node* layer = m->sandwichCutItemObj.get();
  if (!layer) return nullptr;
  if (auto* img = layer->Get<engine::ui::Image>()) img->sprite = sprite;
  if (Node* below = LayerBefore(layer)) layer->SetLocalPosition(below->localPosition() + Vec3{0, 10, 0});
  return layer;
}

// The next filling of the current customer's dish, at the sandwich or the burger.
void NextStuffOfDish() {
  // Every dish other than the sandwich counts as the burger here, so callers must already be
  // working on one of the two.
  if (CurrentDish() == MainItemType::Sandwich) {
    if (auto* s = SandwichManager::Instance.get()) s->DoNextStuff();
  } else if (auto* b = BurgerManager::Instance.get()) {
    b->DoNextStuff();
  }
}

// ---- what the two managers share

// The order: sauce, one to three fillings from a new generator, the bubble's pictures.
template <class Manager>
void DrawOrder(Manager* mgr, const std::vector<std::shared_ptr<engine::Sprite>>& sauces, engine::ui::Image* sauceImg,
               const std::vector<engine::Ref<engine::ui::Image>>& itemImgs) {
  const int sauceCount = static_cast<int>(sauces.size());
  mgr->randomSouce = RandomIndex(sauceCount);
  // The bound also covers an empty sauce list, where the bubble keeps the picture it had.
  if (sauceImg && mgr->randomSouce < sauceCount) sauceImg->sprite = sauces[mgr->randomSouce];
  // The upper bound is excluded: n is 1, 2 or 3.
  const int n = engine::Random::Range(1, 4);
  mgr->rnd = std::mt19937(FillingSeed::Next());
  mgr->stuffIndexList = mgr->GenerateRandom(n);
  const MainItemsModel* model = DishModel();
  for (int i = 0; i < n; ++i) {
    // Missing picture slots shorten only what the bubble shows; the count below still takes all n
    // fillings.
    if (i >= static_cast<int>(itemImgs.size())) break;
    auto* img = itemImgs[i].get();
    if (!img) continue;
    img->node()->SetActive(true);
    const int idx = mgr->stuffIndexList[i];
    if (model && idx < static_cast<int>(model->stuffItemsModels.size()))
      img->sprite = model->stuffItemsModels[idx].sliceItems;
  }
  // Holds the offers still to come. The position in the list is not set back here but in
  // ResetStation, which therefore has to run between two orders.
  mgr->count = n;
}

// Offers the next filling, or finishes the filling phase. Returns true when it finished.
template <class Manager>
bool OfferNext(Manager* mgr, bool sandwich) {
  // With three fillings, count starts at 3 and the position at 0. The first three calls offer
  // positions 0, 1 and 2 and bring count to 2, 1 and 0; the fourth finds 0 and finishes. The
  // finish thus comes one call after the last offer, when that filling has been laid.
  auto* m = Main();
  const int n = static_cast<int>(mgr->stuffIndexList.size());
  auto buttonAt = [&](int position) -> StuffItems* {
    const MainItemsModel* model = DishModel();
    if (!model || position < 0 || position >= n) return nullptr;
    const int idx = mgr->stuffIndexList[position];
    if (idx >= static_cast<int>(model->stuffItemsModels.size())) return nullptr;
    return ButtonFor(model->stuffItemsModels[idx].type);
  };
  if (mgr->count == 0) {
    // Leaves 0 behind, so that a further call does not finish the same order a second time.
    mgr->count = -1;
    if (StuffItems* last = buttonAt(mgr->currentStuffIndex))
      if (auto* b = last->button.get()) b->interactable = false;
    mgr->StopTutorial();
    engine::Log::Write("done : ");
    // Goes before true is returned, because the sandwich makes its top-bread shelf right after
    // that.
    if (auto* fries = FrechFriesManager::Instance.get()) engine::Destroy(fries->friesObj);
    return true;
  }
  if (StuffItems* button = buttonAt(mgr->currentStuffIndex)) {
    // Draggable fillings are treated as patties: any kind other than Meat gets the veggie patty's
    // hint.
    if (button->isDragabble) {
      const bool meat = button->model.type == StuffItemType::Meat;
      if (!sandwich) {
        if (meat) mgr->MeatTutorial(); else mgr->AlooTikkiTutorial();
      } else if (m) {
        engine::Log::Write(meat ? "tutorial meat: " : "tutorial alootikki: ");
        // At the sandwich the raw patty's hint is left out while the controller still holds a
        // cooked one of the same kind.
        if (meat && !m->meatBurnObj.get()) mgr->MeatTutorial();
        if (!meat && !m->alooTikkiBurnObj.get()) mgr->AlooTikkiTutorial();
      }
      // ResetData made this copy inactive; this is where the player first gets to see it.
      button->CreatDragObj();
    } else {
      if (auto* b = button->button.get()) {
        // Tapped fillings are open one at a time: ResetData closes them all, this opens the one on
        // turn, and TapOnStuff closes it again.
        b->interactable = true;
        if (m) m->TapHint(b->node()->position());
      }
    }
  }
  // Stops at the last position instead of running past it, so the finishing call can still find
  // the last button and close it.
  if (mgr->currentStuffIndex < n - 1) mgr->currentStuffIndex += 1;
  mgr->count -= 1;
  return false;
}

// After a serve: the dish back at rest, the buttons reset, the layers and the used top-bread shelf
// gone, so that the next customer's shelf stands alone in the shelf parent.
template <class Manager>
void ResetStation(Manager* mgr) {
  DishToRest();
  auto* m = Main();
  auto* a = Anchors();
  if (m)
    for (const auto& b : m->stuffItemsBtn)
      if (auto* item = b.get()) item->ResetData();
  // The next order starts at its first filling again; DrawOrder relies on this.
  mgr->currentStuffIndex = 0;
  if (a)
    if (Node* layers = a->dishPos.get())
      for (const auto& child : layers->children()) engine::Destroy(child.get());
  if (auto* fries = FrechFriesManager::Instance.get()) engine::Destroy(fries->friesObj);
}

}  // namespace

// ---- the burger

void BurgerManager::SetBurgerItems() {
  auto* lists = CustomerListManager::Instance.get();
  auto* c = CustomerAnim::Instance.get();
  // Without the lists or the customer nothing is drawn, and the manager keeps its previous indices
  // and count.
  if (!lists || !c) return;
  DrawOrder(this, lists->burgerSouceBottle, c->burgerSouce.get(), c->burgerItem);
}

void BurgerManager::BreaddownTutorial() { BreadHint<BurgerBreadDown>(); }

void BurgerManager::DoNextStuff() {
  // False means that a filling was just offered and the dish is not ready for sauce. The burger is
  // sauced before its top bun, so the bottles are freed here and not after the bun as at the
  // sandwich.
  if (!OfferNext(this, false)) return;
  BottlesOn();
  SouceTutorial();
}

void BurgerManager::FoodShalfUpBread() {
  // The hint needs a bread to start from, so it is given only when the shelf was really made.
  if (MakeTopShelf()) BreadUpTutorial();
}

void BurgerManager::AlooTikkiTutorial() {
  // The flag picks the grill spot: false for the veggie patty, true for the meat.
  if (auto* a = Anchors()) Hint(WorldPos(a->alooTikkiBunch.get()), Games::FastFood::GrillSpot<LevelStations>(false));
}

void BurgerManager::MeatTutorial() {
  if (auto* a = Anchors()) Hint(WorldPos(a->meatBunch.get()), Games::FastFood::GrillSpot<LevelStations>(true));
}

void BurgerManager::BreadUpTutorial() { BreadHint<BurgerBreadUpDrag>(); }

void BurgerManager::SouceTutorial() {
  // The bottles serve several dishes, so each manager gives the hint for its own dish only.
  if (CurrentDish() == MainItemType::Burger) SauceHint();
}

void BurgerManager::ResetData() { ResetStation(this); }

// ---- the sandwich

void SandwichManager::SetSandwichItems() {
  auto* lists = CustomerListManager::Instance.get();
  auto* c = CustomerAnim::Instance.get();
  if (!lists || !c) return;
  DrawOrder(this, lists->souceBottle, c->sandwichSouce.get(), c->sandwichItem);
}

void SandwichManager::BreaddownTutorial() { BreadHint<SandwichBreadDown>(); }

void SandwichManager::DoNextStuff() {
  // Has to look at count before OfferNext does, which turns the 0 into -1. The timer removes
  // whatever dragObj names half a second later, so the buttons must not be reset within that time.
  if (count == 0) Timer::Schedule(this, 0.5f, [] { DestroyDragObjects(); });
  if (!OfferNext(this, true)) return;
  FoodShalfUpBread();
}

void SandwichManager::FoodShalfUpBread() {
  if (MakeTopShelf()) BreadUpTutorial();
}

void SandwichManager::AlooTikkiTutorial() {
  if (auto* a = Anchors()) Hint(WorldPos(a->alooTikkiBunch.get()), Games::FastFood::GrillSpot<LevelStations>(false));
}

void SandwichManager::MeatTutorial() {
  if (auto* a = Anchors()) Hint(WorldPos(a->meatBunch.get()), Games::FastFood::GrillSpot<LevelStations>(true));
}

void SandwichManager::BreadUpTutorial() { BreadHint<SandWichBreadUpDrag>(10); }

void SandwichManager::SouceTutorial() {
  if (CurrentDish() == MainItemType::Sandwich) SauceHint();
}

void SandwichManager::ResetSandwich() {
  engine::Log::Write("resetSandwich ");
  ResetStation(this);
}

// ---- the filling buttons

void StuffItems::OnStart() {
  // Looked up first, because ResetData closes the button through this reference.
  button = node()->Get<engine::ui::Button>();
  ResetData();
}

void StuffItems::ResetData() {
  if (auto* b = button.get()) b->interactable = false;
  if (isDragabble) {
    // A draggable filling is handled through its copy alone, so its button component is switched
    // off and OfferNext never opens it.
    if (auto* b = button.get()) b->SetEnabled(false);
    if (Node* prefab = dragPrefab.get()) {
      // The template is inactive, so the copy is too until it is offered.
      Node* made = Node::Clone(*prefab, node()->parent());
      made->SetActive(false);
      dragObj = made;
    }
  } else if (auto* p = popup.get()) {
    p->node()->SetActive(false);
  }
}

void StuffItems::OnDisable() {
  // Leaving the scene or hiding the button during the popup would otherwise let the looped sound
  // run on. The flag keeps a button that started no loop from stopping another one's sound.
  if (loopOn_) StopLoop();
}

void StuffItems::StopLoop() {
  loopOn_ = false;
  auto* sound = Games::Lobby::SoundController::instance.get();
  if (!sound) return;
  if (model.type == StuffItemType::Egg) sound->StopFastFoodEggMusic();
  if (model.type == StuffItemType::Cheese) sound->StopFastFoodCheeseMusic();
}

void StuffItems::CreatDragObj() {
  if (!isDragabble) return;
  if (Node* obj = dragObj.get()) obj->SetActive(true);
}

void StuffItems::TapOnStuff() {
  const MainItemType dish = CurrentDish();
  // The same buttons stand there for other dishes too, where a tap does nothing and leaves the
  // button as it was.
  if (dish != MainItemType::Sandwich && dish != MainItemType::Burger) return;
  auto* m = Main();
  if (auto* b = button.get()) b->interactable = false;
  if (m) m->StopHint();
  if (isDragabble || !m) return;
  // The two canvases change places while the popup plays; the timer below swaps them back.
  if (auto* g = m->canvasOverLay.get()) g->alpha = 0;
  if (auto* g = m->canvasAnimation.get()) g->alpha = 1;
  if (Node* img = popupImg.get()) img->SetActive(true);
  // Stays 0 without a popup, so the timer then lays the filling with no animation time.
  float length = 0;
  if (auto* p = popup.get()) {
    p->node()->SetActive(true);
    p->Play("Tap", 0, 0);
    length = p->GetCurrentStateInfo(0).length;
  }
  auto* sound = Games::Lobby::SoundController::instance.get();
  if (sound && model.type == StuffItemType::Egg) sound->FastFoodEggSound();
  if (sound && model.type == StuffItemType::Cheese) sound->FastFoodCheeseSound();
  loopOn_ = true;
  // Popup, picture and sound are ended before the controller is checked, so they stop even when it
  // is gone by then. The layer is made before the next filling is offered, so a finishing sandwich
  // already has its last filling on the dish when the top shelf comes.
  Timer::Schedule(this, length, [this] {
    auto* m = Main();
    if (auto* p = popup.get()) p->node()->SetActive(false);
    if (Node* img = popupImg.get()) img->SetActive(false);
    StopLoop();
    if (!m) return;
    if (auto* g = m->canvasAnimation.get()) g->alpha = 0;
    if (auto* g = m->canvasOverLay.get()) g->alpha = 1;
    m->SuccessSound();
    m->RandomHappySound();
    MakeFillingLayer(model.sliceItems);
    NextStuffOfDish();
    if (auto* a = Anchors()) PlayAt(m->doneParticle.get(), WorldPos(a->hotdogItems.get()));
  });
}

// ---- the patties

namespace {

// The raw patty on the grill: after the grill time the cooked one lies there and the raw one goes.
engine::Routine Grill(bool meat, engine::Component* raw) {
  auto* m = Main();
  co_await engine::Wait(m ? m->delayBurn : 0);
  // Fetched again because the controller may have gone during the wait; in that case no cooked
  // patty is made and the raw one stays.
  m = Main();
  if (!m) co_return;
  if (meat) m->CreateMeatBurn(); else m->CreateAlooTikkiBurn();
  const bool sandwich = CurrentDish() == MainItemType::Sandwich;
  if (sandwich) {
    if (auto* s = SandwichManager::Instance.get()) {
      if (meat) s->MeatBurnTutorial(); else s->AlooTikkiBurnTutorial();
    }
  } else if (auto* b = BurgerManager::Instance.get()) {
    if (meat) b->MeatBurnTutorial(); else b->AlooTikkiBurnTutorial();
  }
  // The raw patty goes last, once the cooked one has been made and its hint given.
  engine::Destroy(raw->node());
}

// Shared by both cooked patties: a drop on the dish turns the piece into a filling layer, sized by
// the piece's own width and height.
template <class Cooked>
void CookedOnDish(Cooked* p, const DragGesture& g, bool meat) {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m) return;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get(),
                           .stopHint = [m] { m->StopHint(); },
                           .nextLayer = [&] {
                             // Offers the next filling before this patty's layer is made, the
                             // other way round from a tapped filling. The lambda refers to locals
                             // of this function, so it may run only during the DropOnStation call
                             // below.
                             NextStuffOfDish();
                             if (Node* layer = MakeFillingLayer(meat ? m->meatBurnImg : m->alooTikkiBurnImg))
                               if (auto* r = layer->Get<engine::ui::RectLayout>()) r->SetSizeDelta({p->width, p->height});
                           }};
  // While the drop is not accepted the cooked patty stays, so it can be dragged again.
  if (!DropOnStation(p, g, onDish)) return;
  engine::Destroy(p->node());
}

}  // namespace

void AlooTikki::OnDrag(const DragGesture& g) {
  // The flag is given twice, for the grill spot and for the patty that Grill makes; both must name
  // the same kind.
  Games::FastFood::PattyOnGrill<LevelStations>(this, g, false, [this] { return Grill(false, this); });
}
void Meat::OnDrag(const DragGesture& g) {
  Games::FastFood::PattyOnGrill<LevelStations>(this, g, true, [this] { return Grill(true, this); });
}
void AlooTikkiBurn::OnDrag(const DragGesture& g) { CookedOnDish(this, g, false); }
void MeatBurn::OnDrag(const DragGesture& g) { CookedOnDish(this, g, true); }
// ---- the breads

namespace {

template <class Bread, class Manager>
void BottomOnDish(Bread* p, const DragGesture& g, Manager* mgr) {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m || !mgr) return;
  // The closing DoNextStuff is the first one of an order: with the bottom bread down it offers the
  // filling at position 0.
  DropOnStation(p, g,
                {.target = a->hotdogItems.get(),
                 .sound = [m] { m->DoneSound(); },
                 .particles = m->doneParticle.get(),
                 .stopHint = [mgr] { mgr->StopTutorial(); },
                 .nextLayer =
                     [&] {
                       if (Node* layer = MakeLayer(mgr->breadDown.get())) {
                         // The bread goes to the drop spot itself, and the fillings stack up from
                         // it by their local positions.
                         PlaceWorld(layer, WorldPos(a->hotdogItems.get()));
                         mgr->breadDownObj = layer;
                       }
                     },
                 .nextHint = [mgr] { mgr->DoNextStuff(); }});
}

}  // namespace

void BurgerBreadDown::OnDrag(const DragGesture& g) { BottomOnDish(this, g, BurgerManager::Instance.get()); }
void SandwichBreadDown::OnDrag(const DragGesture& g) { BottomOnDish(this, g, SandwichManager::Instance.get()); }
void BurgerBreadUpDrag::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* burger = BurgerManager::Instance.get();
  if (!a || !m || !burger) return;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .snap = false,
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get(),
                           .particlesAt = WorldPos(a->hotdogItems.get()),
                           .stopHint = [burger] { burger->StopTutorial(); }};
  if (!DropOnStation(this, g, onDish)) return;
  // Waits until now, as the burger's finish leaves the filling copies alone; the sandwich removes
  // them after its last filling.
  Timer::Schedule(this, 0.5f, [] { DestroyDragObjects(); });
  if (Node* layer = MakeLayer(burger->breadUp.get())) {
    burger->breadUpObj = layer;
    // The bun is measured from the layer under the sauce, not from the sauce: with that layer at y
    // 20 the bun lies at 40. Green is looked at first and decides when both sauces are there; with
    // neither the bun keeps the place MakeLayer gave it.
    if (Node* green = m->burgerGreenSouceObj.get()) {
      engine::Log::Write("green  : ");
      if (Node* below = LayerBefore(green)) layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
    } else if (Node* red = m->burgerRedSouceObj.get()) {
      if (Node* below = LayerBefore(red)) layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
      engine::Log::Write("red  : ");
    }
  }
  if (auto* fries = FrechFriesManager::Instance.get()) fries->FriesServe();
  // The bun is the burger's last piece, so the drag for serving is switched on here.
  if (auto* serve = CustomerServe::Instance.get()) SetDrag(serve->quickDrag.get(), true);
}

void SandWichBreadUpDrag::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* sandwich = SandwichManager::Instance.get();
  if (!a || !m || !sandwich) return;
  DropOnStation(this, g,
                {.target = a->hotdogItems.get(),
                 .snap = false,
                 .sound = [m] { m->DoneSound(); },
                 .particles = m->doneParticle.get(),
                 .particlesAt = WorldPos(a->hotdogItems.get()),
                 .stopHint = [sandwich] { sandwich->StopTutorial(); },
                 .nextLayer =
                     [&] {
                       if (Node* layer = MakeLayer(sandwich->sandwichBreadUp.get())) {
                         // Measured from the layer below the last filling. With that layer at y 30
                         // and the filling at 40, the bread lies at 50, one step of 10 above the
                         // filling.
                         if (Node* below = LayerBefore(m->sandwichCutItemObj.get()))
                           layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
                         sandwich->sandwichBreadup = layer;
                       }
                     },
                 .nextHint =
                     [sandwich] {
                       // The sandwich is sauced on top of its bread, so hint and bottles come only
                       // after this drop.
                       sandwich->SouceTutorial();
                       BottlesOn();
                     }});
}

}  // namespace Games::FastFoodMaker
