/*
 * Runs the burger and sandwich stations of the endless mode, from the customer's random order to
 * the last piece on the dish. SetCustomerItems draws the sauce and fillings and writes them to the
 * order and the bubble, and keeps the filling indexes for the tutorial. There DoNextStuff walks
 * those indexes: the bottom bread starts it, and a cooked patty that lands moves it on. The two
 * dishes end differently, a burger with sauce and then its top bun, a sandwich with its top bread
 * and then sauce. The drag handlers find managers and stations through their Instance pointers and
 * give up when one they need is missing.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectLayout.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/kit/Timer.h"

namespace Games::FastFoodMiniGame {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

namespace {

// The filling entries of a dish kind.
const MainItemsModel* ModelFor(MainItemType dish) {
  auto* data = GameManager::Instance.get();
  return data ? data->ModelOf(dish) : nullptr;
}

// The station of the tutorial customer's dish (sandwich or burger; null for the others).
BreadStationBase* TutorialStation() {
  // The result is also null when the wanted station has no instance, so callers must check it.
  if (LeftCustomerWants(MainItemType::Burger)) return MinGameBurgerManager::Instance.get();
  if (LeftCustomerWants(MainItemType::Sandwich)) return SandwichManager::Instance.get();
  return nullptr;
}

// The clearing runs half a second later, so the drag handler that asked for it has returned by
// then.
void DestroyFillingDragObjectsLater(engine::Component* on) {
  Timer::Schedule(on, 0.5f, [] { DestroyFillingDragObjects(); });
}

}  // namespace

// ---------------------------------------------------------------- what both managers do

void BreadStationBase::SetCustomerItems(bool left) {
  // Entries are appended in the order the dish is built. With the fillings egg and onion a burger
  // becomes bread, egg, onion, sauce, bread, and a sandwich becomes bread, egg, onion, bread,
  // sauce. What the list already holds stays in front.
  auto* lists = Lists();
  CustomerAnimBase* c = CustomerOf(left);
  std::vector<StuffItemType>* order = OrderOf(left);
  if (!lists || !c || !order) return;
  const bool burger = Dish() == MainItemType::Burger;
  const auto& bottles = burger ? lists->burgerSouceBottle : lists->souceBottle;
  // Without bottles there is no index to draw, and the order is left untouched.
  if (bottles.empty()) return;
  randomSouce = RandomIndex(static_cast<int>(bottles.size()));
  const size_t r = static_cast<size_t>(randomSouce);
  // The same index picks the bottle picture and the sauce's kind, so both lists must keep the same
  // order. If the kinds list is shorter, the order gets no sauce entry.
  const StuffCompare* sauce = r < lists->souce.size() ? lists->souce[r].get() : nullptr;
  if (auto* img = (burger ? c->burgerSouce : c->sandwichSouce).get()) {
    img->sprite = bottles[r];
    if (auto* tag = img->node()->Get<StuffCompare>(); tag && sauce) tag->model.type = sauce->model.type;
  }
  const StuffItemType bread = burger ? StuffItemType::burgerBread : StuffItemType::sandwichBread;
  order->push_back(bread);
  const int n = engine::Random::Range(1, 4);
  rnd = std::mt19937(FillingSeed::Next());
  // The loop below reads the entries 0 to n - 1 unchecked, so at least n indexes must come back.
  stuffIndexList = GenerateRandom(n);
  const MainItemsModel* model = ModelFor(c->type);
  const auto& pictures = burger ? c->burgerItem : c->sandwichItem;
  for (int i = 0; i < n; ++i) {
    const int idx = stuffIndexList[static_cast<size_t>(i)];
    // An index beyond the model is skipped whole: with 8 entries, index 8 is neither shown nor
    // ordered.
    if (!model || idx >= static_cast<int>(model->stuffItemsModels.size())) continue;
    const StuffItemsModel& e = model->stuffItemsModels[static_cast<size_t>(idx)];
    // Picture 0 is the lowest of the bubble's stack, so fillings show from the bottom up. A
    // filling without a picture still enters the order.
    if (i < static_cast<int>(pictures.size()))
      if (auto* img = pictures[static_cast<size_t>(i)].get()) {
        img->node()->SetActive(true);
        img->sprite = e.sliceItems;
        if (auto* tag = img->node()->Get<StuffCompare>()) tag->model.type = e.type;
      }
    // DoNextStuff counts this down to learn when the last filling has landed.
    count = n;
    order->push_back(e.type);
  }
  if (burger) {
    if (sauce) order->push_back(sauce->model.type);
    order->push_back(bread);
  } else {
    order->push_back(bread);
    if (sauce) order->push_back(sauce->model.type);
  }
}

// Called once for the bottom bread and once for each filling that lands, so n fillings take n + 1
// calls. With n = 2, count goes from 2 to 1, to 0, to -1, and the third call finishes the station.
// Outside the tutorial it does nothing, so callers need not check the mode.
void BreadStationBase::DoNextStuff() {
  auto* m = Main();
  if (!m || !m->isTutorial) return;
  auto* left = LeftCustomerAnim::Instance.get();
  const MainItemsModel* model = left ? ModelFor(left->type) : nullptr;
  const int n = static_cast<int>(stuffIndexList.size());
  if (model && currentStuffIndex >= 0 && currentStuffIndex < n) {
    const int idx = stuffIndexList[static_cast<size_t>(currentStuffIndex)];
    if (idx < static_cast<int>(model->stuffItemsModels.size())) {
      const StuffItemType kind = model->stuffItemsModels[static_cast<size_t>(idx)].type;
      StuffItems* button = nullptr;
      // Takes the first button of the wanted kind; `!button` keeps later matches from replacing
      // it.
      for (const auto& b : m->stuffItemsBtn)
        if (auto* item = b.get(); item && !button && item->model.type == kind) button = item;
      switch (kind) {
        case StuffItemType::Egg: m->EggTutorial(); break;
        // The two patties use this station's own hints, which lead to the grill; the other
        // fillings use the manager's.
        case StuffItemType::AlooTikki: AlooTikkiTutorial(); break;
        case StuffItemType::Cabage: m->CabageTutorial(); break;
        case StuffItemType::Onion: m->OnionTutorial(); break;
        case StuffItemType::Tomato: m->TomatoTutorial(); break;
        case StuffItemType::Cheese: m->CheeseTutorial(); break;
        case StuffItemType::Meat: MeatTutorial(); break;
        case StuffItemType::Bit: m->BitTutorial(); break;
        default: break;
      }
      if (button) button->CreatDragObj();
    }
  }
  // The index stops at the last filling, so the finishing call points to that filling once more
  // before StopTutorial ends the hint.
  if (currentStuffIndex < n - 1) currentStuffIndex += 1;
  count -= 1;
  if (count >= 0) return;
  // The last filling has landed.
  DestroyFillingDragObjectsLater(this);
  // Must come before Finish, which starts the next hint.
  StopTutorial();
  engine::Log::Write("done : ");
  if (auto* fries = FrechFriesManager::Instance.get()) engine::Destroy(fries->friesObj);
  Finish();
}

void BreadStationBase::AlooTikkiTutorial() {
  // The flag must agree with the one in AlooTikki::OnDrag: false for aloo tikki, true for meat.
  if (AlooTikki::Instance.get()) Hint(WorldPos(AlooTikki::Instance.get()), FastFood::GrillSpot<CounterStations>(false));
}

void BreadStationBase::MeatTutorial() {
  if (Meat::Instance.get()) Hint(WorldPos(Meat::Instance.get()), FastFood::GrillSpot<CounterStations>(true));
}

void BreadStationBase::BreaddownTutorial() {
  if (Dish() == MainItemType::Burger)
    BreadHint<BurgerBreadDown>();
  else
    BreadHint<SandwichBreadDown>();
}

void BreadStationBase::SouceTutorial() {
  // The top bread of a sandwich calls this in normal play too, so the tutorial check has to stay
  // here.
  if (InTutorial() && LeftCustomerWants(Dish())) SauceHint();
}

void BreadStationBase::ResetStation() {
  auto* m = Main();
  if (m) m->ResetDish();
  if (m) engine::Destroy(m->foodShalfBreadUpObj);
  // Finish of the burger and the sandwich's top bread switch the bottles on; a new dish must begin
  // with them off.
  SetDragOf(redSouce.get(), false);
  SetDragOf(greenSouce.get(), false);
  // Only the index starts again here; count gets its new value from SetCustomerItems.
  currentStuffIndex = 0;
  DestroyDishLayers();
}

// ---------------------------------------------------------------- burger

void MinGameBurgerManager::Finish() {
  // The bottles must be draggable before the hand points at one, since a burger takes its sauce
  // before the top bun.
  BottlesDrag(true);
  SouceTutorial();
}

void MinGameBurgerManager::BreadUpTutorial() { BreadHint<BurgerBreadUpDrag>(); }

void MinGameBurgerManager::ResetData() { ResetStation(); }

// ---------------------------------------------------------------- sandwich

void SandwichManager::Finish() {
  // The top-bread shelf is put up first, unless it already stands, because the hint that follows
  // concerns a bread from it.
  if (auto* m = Main(); m && !m->foodShalfBreadUpObj.get()) m->FoodShalfUpBread();
  BreadUpTutorial();
}

void SandwichManager::BreadUpTutorial() { BreadHint<SandWichBreadUpDrag>(10); }

void SandwichManager::ResetSandwich() {
  engine::Log::Write("resetSandwich ");
  ResetStation();
}

// ---------------------------------------------------------------- the breads

namespace {

// The bottom bread of a burger or sandwich on the dish: the dish kind is chosen.
template <class Bread>
void BottomBreadOnDish(Bread* p, const DragGesture& g, BreadStationBase* station) {
  // Shared by both bottom breads; the station's Dish() decides which shelf and which flag follow.
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m || !station) return;
  const bool burger = station->Dish() == MainItemType::Burger;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get()};
  // Nothing below runs until the drop on the dish is accepted.
  if (!DropOnStation(p, g, onDish)) return;
  if (!burger) engine::Log::Write("drag");
  if (Node* layer = MakeLayer(station->breadDown.get())) {
    PlaceWorld(layer, WorldPos(a->hotdogItems.get()));
    station->breadDownObj = layer;
  }
  if (m->isTutorial) {
    // The old hint ends before DoNextStuff below starts the next one; the other way round the new
    // hint would be stopped.
    station->StopTutorial();
    if (!burger) engine::Log::Write("next");
  } else if (auto* shelf = FastFoodShlf::instance.get()) {
    // In normal play the shelf changes to the chosen dish, and the matching flag records the
    // choice.
    if (burger) {
      shelf->BurgerFoodShalf();
      m->isburger = true;
    } else {
      shelf->SandwichFoodShalf();
      m->isSandwich = true;
    }
  }
  // The filling buttons are reset before DoNextStuff makes a drag object from one of them.
  m->ResetStuffItmes();
  station->DoNextStuff();
  if (auto* fries = FrechFriesManager::Instance.get()) engine::Destroy(fries->friesObj);
}

}  // namespace

void BurgerBreadDown::OnDrag(const DragGesture& g) { BottomBreadOnDish(this, g, MinGameBurgerManager::Instance.get()); }

void SandwichBreadDown::OnDrag(const DragGesture& g) { BottomBreadOnDish(this, g, SandwichManager::Instance.get()); }

// The top bun completes a burger, so this handler also reports the dish as complete; the
// sandwich's handler does not, as its sauce is still to come.
void BurgerBreadUpDrag::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* burger = MinGameBurgerManager::Instance.get();
  if (!a || !m || !burger) return;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .snap = false,
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get(),
                           .particlesAt = WorldPos(a->hotdogItems.get())};
  if (!DropOnStation(this, g, onDish)) return;
  if (Node* layer = MakeLayer(burger->breadUp.get())) {
    burger->breadUpObj = layer;
    // The top bun lies 20 of the dish layers' units above the last filling (over the sauce), as
    // every layer is placed in those units: the filling under it stays in sight.
    auto above = [layer](Node* sauce) {
      // The height is taken from the layer under the sauce, not from the sauce: with that layer at
      // y 30 the bun lies at 50.
      if (Node* below = LayerBefore(sauce)) layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
    };
    // The green sauce is looked for first. With neither sauce on the dish the bun stays where
    // MakeLayer put it.
    if (Node* green = m->burgerGreenSouceObj.get()) {
      engine::Log::Write("green  : ");
      above(green);
    } else if (Node* red = m->burgerRedSouceObj.get()) {
      above(red);
      engine::Log::Write("red  : ");
    }
  }
  burger->StopTutorial();
  if (auto* fries = FrechFriesManager::Instance.get()) fries->FriesServe();
  if (auto* serve = CustomerServe::Instance.get()) serve->OnDishComplete();
}

void SandWichBreadUpDrag::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* sandwich = SandwichManager::Instance.get();
  if (!a || !m || !sandwich) return;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .snap = false,
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get(),
                           .particlesAt = WorldPos(a->hotdogItems.get())};
  if (!DropOnStation(this, g, onDish)) return;
  if (Node* layer = MakeLayer(sandwich->sandwichBreadUp.get())) {
    // Measured from the layer below the last filling. If that layer is at y 30, CookedOnDish puts
    // a patty at 40 and the bread lies at 50, so it is 10 above the patty.
    if (Node* below = LayerBefore(m->sandwichCutItemObj.get()))
      layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
    sandwich->sandwichBreadup = layer;
  }
  // Stop first, then start the sauce hint, or the new hint would end at once.
  sandwich->StopTutorial();
  sandwich->SouceTutorial();
  // The bottles are switched on only now, in normal play too, because a sandwich gets its sauce
  // after the top bread.
  BottlesDrag(true);
  DestroyFillingDragObjectsLater(this);
}

// ---------------------------------------------------------------- the patties

namespace {

// The raw patty on the grill: after the grill time the cooked one lies there and the raw one goes.
engine::Routine Grill(engine::Component* raw, bool meat) {
  auto* m = Main();
  // Without a manager the wait is zero, and the check that follows ends the routine.
  co_await engine::Wait(m ? m->delayBurn : 0);
  // The manager is fetched again because it may have gone during the wait; then the raw patty
  // stays as it is.
  m = Main();
  if (!m) co_return;
  if (meat)
    m->CreateMeatBurn();
  else
    m->CreateAlooTikkiBurn();
  // The hint comes after the cooked patty is created, so there is a piece for it to start from.
  if (BreadStationBase* station = TutorialStation()) {
    if (meat)
      station->MeatBurnTutorial();
    else
      station->AlooTikkiBurnTutorial();
  }
  // The raw patty is only made inactive, not destroyed.
  raw->node()->SetActive(false);
}

// Turns a dropped cooked patty into a layer of the dish: a new layer takes over its kind and size,
// gets the picture `layerLook`, and the dragged piece is destroyed. Burgers and sandwiches share
// this path, and both keep the layer in sandwichCutItemObj.
template <class Cooked>
void CookedOnDish(Cooked* p, const DragGesture& g, engine::ui::Image* look, const std::shared_ptr<engine::Sprite>& cooked,
                  const std::shared_ptr<engine::Sprite>& layerLook) {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m) return;
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get()};
  if (!DropOnStation(p, g, onDish)) return;
  OverrideSorting(p->node(), false);
  if (look) look->sprite = cooked;
  // Ends the hint for this patty before DoNextStuff gives the one for the next filling.
  StopHint();
  if (BreadStationBase* station = TutorialStation()) station->DoNextStuff();
  m->CreateItems();
  // Read only after CreateItems, so that it refers to the new layer.
  Node* layer = m->sandwichCutItemObj.get();
  if (layer) {
    if (auto* img = layer->Get<engine::ui::Image>()) img->sprite = layerLook;
    // The layer carries the patty's own kind, so it can be told apart from other fillings.
    if (auto* tag = layer->Get<StuffCompare>())
      if (const StuffCompare* kind = KindOf(p->node())) tag->model.type = kind->model.type;
    if (auto* r = layer->Get<engine::ui::RectLayout>()) r->SetSizeDelta({p->width, p->height});
    // Each patty lies 10 above the layer under it: from y 20 it goes to 30. Without a layer below
    // it keeps its place.
    if (Node* below = LayerBefore(layer)) layer->SetLocalPosition(below->localPosition() + Vec3{0, 10, 0});
  }
  // Destroyed last, as its kind and size are read above.
  engine::Destroy(p->node());
}

}  // namespace

void AlooTikki::OnDrag(const DragGesture& g) {
  // The routine is wrapped in a lambda, so no grilling begins until PattyOnGrill calls it.
  Games::FastFood::PattyOnGrill<CounterStations>(this, g, false, [this] { return Grill(this, false); });
}
void Meat::OnDrag(const DragGesture& g) {
  Games::FastFood::PattyOnGrill<CounterStations>(this, g, true, [this] { return Grill(this, true); });
}

void AlooTikkiBurn::OnDragStart(const DragGesture&) { CarriedDragStart(this, 2); }
void AlooTikkiBurn::OnDrag(const DragGesture& g) {
  auto* m = Main();
  // Without a manager the layer picture is null, but CookedOnDish returns before using it.
  CookedOnDish(this, g, alooTikkiBurnImg.get(), alooTikkioBurn, m ? m->alooTikkiBurnImg : nullptr);
}
void AlooTikkiBurn::OnDragEnd(const DragGesture&) { CarriedDragEnd(this); }

void MeatBurn::OnDragStart(const DragGesture&) { CarriedDragStart(this, 2); }
void MeatBurn::OnDrag(const DragGesture& g) {
  auto* m = Main();
  CookedOnDish(this, g, meatBurnImg.get(), meatburn, m ? m->meatBurnImg : nullptr);
}
void MeatBurn::OnDragEnd(const DragGesture&) { CarriedDragEnd(this); }

}  // namespace Games::FastFoodMiniGame
