/*
 * Builds hot-dog orders, takes the parts of the hot dog as they are dropped, and pours sauce on
 * hot dogs, sandwiches and burgers. The steps are linked through flags on MiniGameMainManager: the
 * grilled sausage brings up the top-bread shelf, and the top bread sets isHotdog, which lets a
 * bottle act in play. A bottle drop picks one of four cases, then Squeeze plays the bottle, makes
 * the sauce layer and runs that case's finishing step. Those steps run later, from timers and
 * tweens, so they look their objects up again.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Tweens.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/StationCommon.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/kit/Timer.h"

namespace Games::FastFoodMiniGame {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

// ---- the manager

namespace {

// A hot-dog order for the customer of one slot: bread, sausage, perhaps a topping, bread, sauce.
void HotDogOrder(HotDogManager* h, bool left) {
  auto* lists = Lists();
  CustomerAnimBase* c = CustomerOf(left);
  std::vector<StuffItemType>* order = OrderOf(left);
  if (!lists || !c || !order || lists->souceBottle.empty()) return;
  h->randomSouce = RandomIndex(static_cast<int>(lists->souceBottle.size()));
  // One index picks both the bottle picture and the sauce type. If souce is shorter than
  // souceBottle, the picture is still set but the order gets no sauce.
  const size_t r = static_cast<size_t>(h->randomSouce);
  const StuffCompare* sauce = r < lists->souce.size() ? lists->souce[r].get() : nullptr;
  if (auto* img = c->hotdogSouce.get()) {
    img->sprite = lists->souceBottle[r];
    if (auto* tag = img->node()->Get<StuffCompare>(); tag && sauce) tag->model.type = sauce->model.type;
  }
  order->push_back(StuffItemType::hotdogBread);
  order->push_back(StuffItemType::hotdogBun);
  auto* data = GameManager::Instance.get();
  const MainItemsModel* model = data ? data->ModelOf(MainItemType::HotDog) : nullptr;
  // Gives null for a missing model or an index past the end, so a short list is never read out of
  // range.
  auto slice = [model](size_t i) {
    return model && i < model->stuffItemsModels.size() ? model->stuffItemsModels[i].sliceItems : nullptr;
  };
  // Draws 0, 1 or 2, where 0 means no topping. With 2 the order reads hotdogBread, hotdogBun,
  // Cheese, hotdogBread, sauce; with 0 the Cheese entry is absent.
  const int t = engine::Random::Range(0, 3);
  if (t == 2) {
    if (auto* img = c->hotdogCheese.get()) {
      img->node()->SetActive(true);
      img->sprite = slice(1);
    }
    order->push_back(StuffItemType::Cheese);
  } else if (t == 1) {
    if (auto* img = c->hotdogCabage.get()) {
      img->node()->SetActive(true);
      img->sprite = slice(0);
    }
    order->push_back(StuffItemType::Cabage);
  }
  order->push_back(StuffItemType::hotdogBread);
  if (sauce) order->push_back(sauce->model.type);
}

}  // namespace

void HotDogManager::SetLeftCustomerHotDogItems() { HotDogOrder(this, true); }
void HotDogManager::SetRightCustomerHotDogItems() { HotDogOrder(this, false); }

// FoodShalfUpBread must run first, because it sets the foodShalfBreadUpObj read below. It starts
// the sandwich or burger bread by itself; the hot dog's bread is started here.
void HotDogManager::HotDogBreadUp() {
  auto* m = Main();
  if (!m) return;
  m->FoodShalfUpBread();
  if (m->isTutorial) {
    StopTutorial();
    BreadUpTutorial();
  } else if (Node* shelf = m->foodShalfBreadUpObj.get()) {
    if (auto* top = shelf->Get<FastFoodShalfBreadUP>()) top->HotdogShalfBreadUp();
  }
}

void HotDogManager::SouceTutorial() {
  if (InTutorial() && LeftCustomerWants(MainItemType::HotDog)) SauceHint();
}

void HotDogManager::ResetHotDog() {
  engine::Log::Write("hot dog reset: ");
  if (auto* m = Main()) m->ResetDish();
  BottlesDrag(false);
  DestroyDishLayers();
  // friesObj holds the shelf that CreateFriesBox makes for every kind of dish, so it is cleared
  // here as well.
  if (auto* fries = FrechFriesManager::Instance.get()) engine::Destroy(fries->friesObj);
}

// ---- the bottom bread

void HotDogBreadDown::OnDish(MiniGameMainManager* m) {
  m->isHotdogBreadDown = true;
  if (auto* shelf = FastFoodShlf::instance.get()) shelf->HotDogFoodShalf();
}

// ---- the grilled sausage

void HotDogBunBurn::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* hotDog = HotDogManager::Instance.get();
  if (!a || !m || !hotDog) return;
  const StationDrop onBread{.target = a->hotdogItems.get(),
                            .sound = [m] { m->DoneSound(); },
                            .particles = m->doneParticle.get(),
                            .stopHint = [hotDog] { hotDog->StopTutorial(); },
                            .nextLayer = [&] { PlaceWorld(node(), AboveSpot(5)); }};
  if (!DropOnStation(this, g, onBread)) return;
  // Reached only after an accepted drop. The filling items are reset before the top-bread shelf
  // comes up.
  for (const auto& b : m->stuffItemsBtn)
    if (auto* item = b.get()) item->ResetHotDogData();
  hotDog->HotDogBreadUp();
  OverrideSorting(node(), false);
}

// ---- the top bread

void HotDogBreadUpDrag::OnDish(MiniGameMainManager* m) {
  DestroyFillingDragObjects();
  // From here HotDogSouse::OnDrag accepts a bottle in play.
  m->isHotdog = true;
}

// ---- the sauce bottles (every dish but fries)

void HotDogSouse::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  if (!a || !m) return;
  auto* sandwich = SandwichManager::Instance.get();
  auto* burger = MinGameBurgerManager::Instance.get();
  const bool tutorialSandwich = m->isTutorial && LeftCustomerWants(MainItemType::Sandwich);
  const bool tutorialBurger = m->isTutorial && LeftCustomerWants(MainItemType::Burger);
  // In play a bottle works only once a dish flag is set; before that the drag is ignored. The
  // tutorial cases look at what the left customer wants instead of the flags.
  const bool playSauce = !m->isTutorial && (m->isHotdog || m->isSandwich);
  const bool playBurger = !m->isTutorial && m->isburger;
  if (!tutorialSandwich && !tutorialBurger && !playSauce && !playBurger) return;
  // In play the ordered index stays the bottle's own, so either colour passes. In a sandwich
  // tutorial with randomSouce 1, bottle 0 fails the test.
  int ordered = index;
  if (tutorialSandwich && sandwich) ordered = sandwich->randomSouce;
  if (tutorialBurger && burger) ordered = burger->randomSouce;
  if (!Accepted(this, TouchOver(g, a->hotdogSouce.get()) && index == ordered)) return;

  PlaceWorld(node(), WorldPos(a->hotdogSouce.get()));
  node()->SetEulerAngles({0, 0, 180});
  SetDrag(quickDrag.get(), false);
  m->RandomHappySound();
  // The callbacks fire after the animation, when the bottle may be gone, so they hold a Ref and
  // test it before use.
  const engine::Ref<HotDogSouse> self(this);
  auto done = [self] {
    if (auto* s = self.get()) s->GoBack(nullptr);
    if (auto* fries = FrechFriesManager::Instance.get()) fries->FriesServe();
    if (auto* serve = CustomerServe::Instance.get()) serve->OnDishComplete();
  };
  // The sandwich sauce sits above the layer before the top bread: 10 in the tutorial, 15 in play.
  auto sandwichPlace = [](float dy) {
    // dy is captured by value because the placing runs from a timer, long after sandwichPlace has
    // returned.
    return [dy](Node* layer) {
      auto* s = SandwichManager::Instance.get();
      if (Node* below = s ? LayerBefore(s->sandwichBreadup.get()) : nullptr)
        layer->SetLocalPosition(below->localPosition() + Vec3{0, dy, 0});
    };
  };
  // The burger sauce sits 20 above the layer before the last filling.
  auto burgerPlace = [](Node* layer) {
    auto* m = Main();
    if (Node* below = m ? LayerBefore(m->sandwichCutItemObj.get()) : nullptr)
      layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
  };
  if (tutorialSandwich) {
    if (sandwich) sandwich->StopTutorial();
    Squeeze("Start_1", false, sandwichPlace(10), done);
  } else if (tutorialBurger) {
    if (burger) burger->StopTutorial();
    // On a burger the sauce comes before the top bread, so the finishing step brings up the bread
    // shelf and its hint instead of reporting the dish complete.
    Squeeze("Start_2", true, burgerPlace, [self] {
      if (auto* s = self.get()) s->GoBack(nullptr);
      if (auto* m = Main()) m->FoodShalfUpBread();
      if (auto* b = MinGameBurgerManager::Instance.get()) b->BreadUpTutorial();
    });
  } else if (playSauce) {
    BottlesDrag(false);
    if (m->isHotdog)
      Squeeze("Start_1", false, [](Node* layer) { PlaceWorld(layer, AboveSpot(20)); }, done);
    else
      Squeeze("Start_1", false, sandwichPlace(15), done);
  } else {
    BottlesDrag(false);
    // The pieces still held by the filling items are removed half a second after the drop,
    // independently of the squeeze, whose length depends on its clip.
    Timer::Schedule(this, 0.5f, [] {
      if (auto* m = Main())
        for (const auto& b : m->stuffItemsBtn)
          if (auto* item = b.get(); item && item->dragObj.get()) {
            engine::Log::Write("destroy:");
            engine::Destroy(item->dragObj);
          }
    });
    // The bread shelf waits until the bottle is back at its place, and the test on
    // foodShalfBreadUpObj keeps a second shelf from being made over an existing one.
    Squeeze("Start_2", true, burgerPlace, [self] {
      if (auto* s = self.get())
        s->GoBack([] {
          auto* m = Main();
          if (m && !m->foodShalfBreadUpObj.get()) m->FoodShalfUpBread();
        });
    });
  }
}

// Hides the bottle's picture and plays the squeeze animator in its place. When the clip ends it
// restores the picture, adds the sauce layer, places it and fades it in; done runs after the fade.
// The place callback is skipped if no layer could be made, but done still runs.
void HotDogSouse::Squeeze(const char* clip, bool burgerLayer, std::function<void(Node*)> place,
                          std::function<void()> done) {
  auto* m = Main();
  if (!m) return;
  const bool red = index != 0;
  if (auto* img = node()->Get<engine::ui::Image>()) img->SetEnabled(false);
  engine::anim::Animator* squeeze = red ? m->redSouceAim.get() : m->greenSouceAnim.get();
  // Stays 0 without an animator, so the sauce follows with no wait for a clip.
  float length = 0;
  if (squeeze) {
    squeeze->node()->SetActive(true);
    squeeze->Play(clip, 0, 0);
    length = squeeze->GetCurrentStateInfo(0).length;
  }
  OverrideSorting(node(), false);
  const engine::Ref<engine::anim::Animator> squeezeRef(squeeze);
  Timer::Schedule(this, length, [this, red, burgerLayer, squeezeRef, place = std::move(place),
                                 done = std::move(done)] {
    auto* m = Main();
    if (!m) return;
    if (auto* s = squeezeRef.get()) s->node()->SetActive(false);
    if (auto* img = node()->Get<engine::ui::Image>()) img->SetEnabled(true);
    // Colour and dish pick one of four templates, and the new layer is stored in the matching slot
    // of the manager. Bottle 1 on a burger clones burgerRedSouce into burgerRedSouceObj; bottle 0
    // on a sandwich clones greenSouce into GreenSouceObj.
    Node* templ = burgerLayer ? (red ? m->burgerRedSouce.get() : m->burgerGreenSouce.get())
                              : (red ? m->redSouce.get() : m->greenSouce.get());
    Node* layer = MakeLayer(templ);
    if (layer) {
      (burgerLayer ? (red ? m->burgerRedSouceObj : m->burgerGreenSouceObj) : (red ? m->RedSouceObj : m->GreenSouceObj)) =
          layer;
      place(layer);
    }
    m->SuccessSound();
    DoneParticle();
    // A layer without an image has nothing to fade, so done is called directly; otherwise the dish
    // would never be finished.
    auto* sauce = layer ? layer->Get<engine::ui::Image>() : nullptr;
    if (sauce)
      engine::ui::TweenAlpha(sauce, 1, m->souceAnim).OnComplete(done);
    else
      done();
  });
}

// Turns the bottle upright again after the 180 degrees of the pour and moves it home by its
// colour. The arrived step runs at the end of the move, or at once if there is no home position;
// without the manager or the anchors it does not run.
void HotDogSouse::GoBack(std::function<void()> arrived) {
  auto* m = Main();
  auto* a = Anchors();
  if (!m || !a) return;
  node()->SetEulerAngles({0, 0, 0});
  Node* home = index != 0 ? a->redSoucePos.get() : a->greenSoucePos.get();
  if (home)
    engine::Tween::Move(node(), WorldPos(home), m->Delayanim).OnComplete(std::move(arrived));
  else if (arrived)
    arrived();
}

void HotDogSouse::DoneParticle() {
  auto* m = Main();
  auto* a = Anchors();
  if (m && a) PlayAt(m->doneParticle.get(), WorldPos(a->hotdogItems.get()));
}

}  // namespace Games::FastFoodMiniGame
