/*
 * Carries a hot-dog order from the random choice in the customer's bubble through sausage, topping
 * and top bread to the sauce, and clears it again. The sauce bottles also serve the sandwich and
 * the burger, so their code branches on the current dish. After an accepted bottle drop the work
 * goes on in callbacks: Squeeze plays the clip, a timer adds the sauce layer, and the end of its
 * fade calls SauceDone, which opens the next step.
 */
#include "games/fastfood/level/HotDogStation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Tweens.h"
#include "games/fastfood/level/BurgerStations.h"
#include "games/fastfood/level/Customer.h"
#include "shell/kit/DragPiece.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/LevelData.h"
#include "games/fastfood/level/StationCommon.h"
#include "shell/kit/Timer.h"

namespace Games::FastFoodMaker {

using engine::Node;
using engine::Vec3;
using engine::ui::DragGesture;

namespace {

// A world point above the assembly spot on the dish.
Vec3 AboveSpot(float dy) { return Games::FastFood::AboveSpot<LevelStations>(dy); }

}  // namespace

// ---- the manager

void HotDogManager::SetHotDogItems() {
  auto* lists = CustomerListManager::Instance.get();
  auto* customerAnim = CustomerAnim::Instance.get();
  if (!lists || !customerAnim) return;
  const int sauces = static_cast<int>(lists->souceBottle.size());
  randomSouce = RandomIndex(sauces);
  // With an empty list, index 0 fails the test 0 < 0 and the picture keeps the sprite it had.
  if (auto* img = customerAnim->hotdogSouce.get(); img && randomSouce < sauces)
    img->sprite = lists->souceBottle[randomSouce];
  // A 2 orders cheese, a 1 orders cabbage, and a 0 orders no topping. Only the chosen picture is
  // turned on here; HotDogBunBurn::OnDrag later reads which one is active to pick the next step.
  const int t = engine::Random::Range(0, 3);
  auto* data = FastFoodGameManager::Instance.get();
  const MainItemsModel* model = data ? data->ModelOf(MainItemType::HotDog) : nullptr;
  // Slices are found by position, not by StuffItemType: in the scene's hot-dog entry cabbage must
  // come first and cheese second. A missing entry gives a null sprite.
  auto slice = [model](size_t i) {
    return model && i < model->stuffItemsModels.size() ? model->stuffItemsModels[i].sliceItems : nullptr;
  };
  if (t == 2) {
    if (auto* img = customerAnim->hotdogCheese.get()) {
      img->node()->SetActive(true);
      img->sprite = slice(1);
    }
  } else if (t == 1) {
    if (auto* img = customerAnim->hotdogCabage.get()) {
      img->node()->SetActive(true);
      img->sprite = slice(0);
    }
  }
}

void HotDogManager::HotDogBreadUp() {
  // The hint is skipped when the shelf could not be made, as there would be no bread to point at.
  if (MakeTopShelf()) BreadUpTutorial();
}

void HotDogManager::SouceTutorial() {
  if (CurrentDish() == MainItemType::HotDog) SauceHint();
}

void HotDogManager::ResetHotDog() {
  engine::Log::Write("hot dog reset: ");
  DishToRest();
  auto* m = Main();
  engine::Destroy(BreadDown);
  engine::Destroy(Bun);
  engine::Destroy(Breadup);
  if (m) {
    engine::Destroy(m->GreenSouceObj);
    engine::Destroy(m->RedSouceObj);
    engine::Destroy(m->cabagestuff);
    engine::Destroy(m->cheesestuff);
  }
  // Despite its owner, friesObj is not only for fries: MakeTopShelf stores the top-bread shelf
  // there, so this removes that one too.
  if (auto* fries = FrechFriesManager::Instance.get()) engine::Destroy(fries->friesObj);
}

// ---- the grilled sausage

void HotDogBunBurn::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* hotDog = HotDogManager::Instance.get();
  auto* customerAnim = CustomerAnim::Instance.get();
  if (!a || !m || !hotDog || !customerAnim) return;
  // The nextLayer step captures by reference, so it is valid only while OnDrag runs and must not
  // be kept for a later callback.
  const StationDrop onDish{.target = a->hotdogItems.get(),
                           .sound = [m] { m->DoneSound(); },
                           .particles = m->doneParticle.get(),
                           .stopHint = [hotDog] { hotDog->StopTutorial(); },
                           .nextLayer = [&] { PlaceWorld(hotDog->Bun.get(), AboveSpot(5)); }};
  if (!DropOnStation(this, g, onDish)) return;
  // The customer's bubble serves as the record of the order: the active topping gets its button
  // enabled, and without a topping the top bread comes next.
  auto active = [](const engine::Ref<engine::ui::Image>& img) { return img && img->node()->activeSelf(); };
  if (active(customerAnim->hotdogCabage)) {
    if (auto* b = m->cabageBtn.get()) b->interactable = true;
    m->TapCabageBtnTutorial();
  } else if (active(customerAnim->hotdogCheese)) {
    if (auto* b = m->cheeseBtn.get()) b->interactable = true;
    m->TapCheeseBtnTutorial();
  } else {
    hotDog->HotDogBreadUp();
  }
}

// ---- the sauce bottles (hot dog, sandwich and burger)

void HotDogSouse::OnDrag(const DragGesture& g) {
  auto* a = Anchors();
  auto* m = Main();
  auto* hotDog = HotDogManager::Instance.get();
  if (!a || !m || !hotDog) return;
  const MainItemType dish = CurrentDish();
  if (dish == MainItemType::FrechFries || dish == MainItemType::None) return;
  // No bottle has index -1, so the drop is refused when the dish's manager is absent. For example,
  // a sandwich with randomSouce 1 accepts only the bottle with index 1.
  int ordered = -1;
  if (dish == MainItemType::HotDog)
    ordered = hotDog->randomSouce;
  else if (dish == MainItemType::Sandwich) {
    if (auto* s = SandwichManager::Instance.get()) ordered = s->randomSouce;
  } else if (auto* b = BurgerManager::Instance.get()) {
    ordered = b->randomSouce;
  }
  if (!Accepted(this, TouchOver(g, a->hotdogSouce.get()) && index == ordered)) return;
  const Vec3 spot = WorldPos(a->hotdogSouce.get());
  PlaceWorld(node(), spot);
  // Turned upside down for the squeeze; SauceDone sets it upright again.
  node()->SetEulerAngles({0, 0, 180});
  SetDrag(quickDrag.get(), false);
  SetDragOf(hotDog->redSouce.get(), false);
  SetDragOf(hotDog->greenSouce.get(), false);
  m->RandomHappySound();
  if (auto* fries = FrechFriesManager::Instance.get()) fries->StopTutorial();
  if (dish == MainItemType::Burger)
    Squeeze(index != 0, true);
  else if (index != 0)
    CreateRedSouce();
  else
    CreateGreenSouce();
  OverrideSorting(node(), false);
}

void HotDogSouse::CreateGreenSouce() { Squeeze(false, false); }
void HotDogSouse::CreateRedSouce() { Squeeze(true, false); }

void HotDogSouse::Squeeze(bool red, bool burger) {
  auto* m = Main();
  if (!m) return;
  // The bottle's own picture is hidden while the animator shows the squeeze; the timer callback
  // brings it back.
  if (auto* img = node()->Get<engine::ui::Image>()) img->SetEnabled(false);
  engine::anim::Animator* squeeze = red ? m->redSouceAim.get() : m->greenSouceAnim.get();
  // Stays 0 without an animator, so the timer is still scheduled and the order can go on.
  float length = 0;
  if (squeeze) {
    squeeze->node()->SetActive(true);
    squeeze->Play(burger ? "Start_2" : "Start_1", 0, 0);
    length = squeeze->GetCurrentStateInfo(0).length;
  }
  // The callback runs later, so it holds the animator through a Ref and tests it again, and it
  // fetches the managers anew instead of keeping raw pointers.
  engine::Ref<engine::anim::Animator> squeezeRef(squeeze);
  Timer::Schedule(this, length, [this, red, burger, squeezeRef] {
    auto* m = Main();
    auto* a = Anchors();
    if (!m || !a) return;
    Node* templ = burger ? (red ? m->burgerRedSouce.get() : m->burgerGreenSouce.get())
                         : (red ? m->redSouce.get() : m->greenSouce.get());
    Node* layer = MakeLayer(templ);
    if (layer) {
      if (burger) {
        (red ? m->burgerRedSouceObj : m->burgerGreenSouceObj) = layer;
        // Above the layer just below the last filling.
        if (Node* below = LayerBefore(m->sandwichCutItemObj.get()))
          layer->SetLocalPosition(below->localPosition() + Vec3{0, 20, 0});
      } else {
        (red ? m->RedSouceObj : m->GreenSouceObj) = layer;
        // Hot dog and sandwich share the same two layer fields, which ResetHotDog destroys; only
        // the placing differs between them.
        if (CurrentDish() == MainItemType::HotDog) {
          PlaceWorld(layer, AboveSpot(20));
        } else if (auto* sandwich = SandwichManager::Instance.get()) {
          // The sauce goes 15 above the layer that LayerBefore finds for the top bread: with that
          // layer at local y 40, it lands at 55.
          if (Node* below = LayerBefore(sandwich->sandwichBreadup.get()))
            layer->SetLocalPosition(below->localPosition() + Vec3{0, 15, 0});
        }
      }
    }
    if (auto* s = squeezeRef.get()) s->node()->SetActive(false);
    if (auto* img = node()->Get<engine::ui::Image>()) img->SetEnabled(true);
    m->SuccessSound();
    PlayAt(m->doneParticle.get(), WorldPos(a->hotdogItems.get()));
    auto* sauce = layer ? layer->Get<engine::ui::Image>() : nullptr;
    if (sauce) {
      engine::ui::TweenAlpha(sauce, 1, m->souceAnim).OnComplete([this, burger] { SauceDone(burger); });
    } else {
      // Without an Image there is no fade whose end could call SauceDone, so it is called
      // directly; otherwise the order would stop here.
      SauceDone(burger);
    }
  });
}

void HotDogSouse::SauceDone(bool burger) {
  auto* m = Main();
  auto* a = Anchors();
  if (!m || !a) return;
  node()->SetEulerAngles({0, 0, 0});
  Node* home = index != 0 ? a->redSoucePos.get() : a->greenSoucePos.get();
  if (home) engine::Tween::Move(node(), WorldPos(home), m->Delayanim);
  // A burger still needs its top bread after the sauce. The other dishes are ready to serve, so
  // they get the serve hint and the drag of CustomerServe, without waiting for the bottle to reach
  // its place.
  if (burger) {
    if (auto* b = BurgerManager::Instance.get()) b->FoodShalfUpBread();
    return;
  }
  if (auto* fries = FrechFriesManager::Instance.get()) fries->FriesServe();
  if (auto* serve = CustomerServe::Instance.get()) SetDrag(serve->quickDrag.get(), true);
}

}  // namespace Games::FastFoodMaker
