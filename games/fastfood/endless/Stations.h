#pragma once
// The counter's stations: fries (box, raw fries, fryer, scoop, fries sauces), hot dog (bread,
// sausage on the grill, top bread) with the two sauce bottles every other dish uses too, burger
// and sandwich (breads, patties on the grill, the orders' fillings), and the filling buttons with
// their drag objects. Nothing is checked while a dish is built; the dish check comes at its end.
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/BreadStations.h"
#include "games/fastfood/common/Fillings.h"
#include "games/fastfood/common/FriesStation.h"
#include "games/fastfood/common/HotDogStation.h"
#include "games/fastfood/endless/CounterData.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMiniGame {

using Games::FastFood::FillingSeed;

class FrechFriesManager;
class FriesBox;
class Friesitem;
class FriesSouce;
class HotDogManager;
class HotDogBreadDown;
class HotDogBun;
class HotDogBreadUpDrag;
class HotDogSouse;

// The counter's classes, as the stations both modes share (games/fastfood/common) know them.
struct CounterStations {
  using Controller = FastFoodMiniGame::MiniGameMainManager;
  using Anchors = FastFoodMiniGame::MiniGameTargetManager;
  using Fries = FastFoodMiniGame::FrechFriesManager;
  using FriesBox = FastFoodMiniGame::FriesBox;
  using Friesitem = FastFoodMiniGame::Friesitem;
  using FriesSouce = FastFoodMiniGame::FriesSouce;
  using HotDog = FastFoodMiniGame::HotDogManager;
  using HotDogBreadDown = FastFoodMiniGame::HotDogBreadDown;
  using HotDogBun = FastFoodMiniGame::HotDogBun;
  using HotDogBreadUpDrag = FastFoodMiniGame::HotDogBreadUpDrag;
  using HotDogSouse = FastFoodMiniGame::HotDogSouse;
  // A new layer of the dish, active.
  static engine::Node* MakeLayer(engine::Node* templ);
};

// ---------------------------------------------------------------- fries

class FrechFriesManager : public Games::FastFood::FriesStation<FrechFriesManager, CounterStations> {
  ENGINE_COMPONENT(FrechFriesManager)
  ENGINE_OPS(FrechFriesManager, engine::Component, {"TapFriesTool", &FrechFriesManager::TapFriesTool})
 public:
  // The bottle's hint shows in the tutorial only.
  void FriesSouceTutorial();
  // The hint from the dish to the tutorial customer.
  void FriesServe();
  // The scoop and every layer of the dish go, the bottles are held again.
  void ResetFries();
};

// The empty fries box on the start shelf; its step leaves only the fries' pieces on the shelf.
class FriesBox : public Games::FastFood::FriesBoxOf<FriesBox, CounterStations> {
  ENGINE_COMPONENT(FriesBox)
 public:
  void OnSpot(FrechFriesManager* fries) { fries->FrechFriesCurrentPhase += 1; }
  void Placed();
};

// The raw fries on the start shelf.
class Friesitem : public Games::FastFood::FriesitemOf<Friesitem, CounterStations> {
  ENGINE_COMPONENT(Friesitem)
 public:
  static constexpr double kFryerHintDelay = 1.5;
};

// The scoop, put up by the fryer button.
class FriesScoop : public Games::FastFood::FriesScoopOf<FriesScoop, CounterStations> {
  ENGINE_COMPONENT(FriesScoop)
};

// A fries sauce bottle: index 0 the green one, 1 the red one.
class FriesSouce : public Kit::CarriedPiece<FriesSouce, 5> {
  ENGINE_COMPONENT(FriesSouce)
  ENGINE_OPS(FriesSouce, engine::Component, {"DelayDragOn", &FriesSouce::DelayDragOn})
 public:
  int index = 0;

  void OnDrag(const engine::ui::DragGesture& g);
  void DelayDragOn();
};

// Plays the cutting sound (bound in the scene).
class FoodCutAudio : public engine::Component {
  ENGINE_COMPONENT(FoodCutAudio)
 public:
  void PlaySound();
};

// ---------------------------------------------------------------- hot dog and the bottles

class HotDogManager : public Games::FastFood::HotDogStation<HotDogManager, CounterStations> {
  ENGINE_COMPONENT(HotDogManager)
 public:
  // A hot-dog order for the customer of one slot: bread, sausage, perhaps a topping, bread, sauce.
  void SetLeftCustomerHotDogItems();
  void SetRightCustomerHotDogItems();
  // The top-bread shelf: in the tutorial with its hint, in play showing the hot dog's bread.
  void HotDogBreadUp();
  // The bottle's hint shows in the tutorial of a hot dog only.
  void SouceTutorial();
  // The dish and its layers go, the bottles are held again, the start shelf goes.
  void ResetHotDog();
};

// The hot dog's bottom bread on the start shelf; the shelf then keeps only the hot dog's pieces.
class HotDogBreadDown : public Games::FastFood::HotDogBreadDownOf<HotDogBreadDown, CounterStations> {
  ENGINE_COMPONENT(HotDogBreadDown)
 public:
  void OnDish(MiniGameMainManager* m);
};

// The raw sausage on the start shelf; it can be dragged once the bottom bread is on the dish.
class HotDogBun : public Games::FastFood::HotDogBunOf<HotDogBun, CounterStations> {
  ENGINE_COMPONENT(HotDogBun)
};

// The sausage layer on the grill, then on the bread.
class HotDogBunBurn : public Kit::DragPiece<HotDogBunBurn> {
  ENGINE_COMPONENT(HotDogBunBurn)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The hot dog's top bread on the top-bread shelf; the filling buttons' drag objects then go and
// the hot dog is the dish being made.
class HotDogBreadUpDrag : public Games::FastFood::HotDogBreadUpDragOf<HotDogBreadUpDrag, CounterStations> {
  ENGINE_COMPONENT(HotDogBreadUpDrag)
 public:
  void OnDish(MiniGameMainManager* m);
};

// A sauce bottle of the hot dog, the sandwich and the burger: index 0 green, any other red.
class HotDogSouse : public Kit::CarriedPiece<HotDogSouse, 5> {
  ENGINE_COMPONENT(HotDogSouse)
 public:
  int index = 0;

  void OnDrag(const engine::ui::DragGesture& g);
  // The done sparkle over the dish.
  void DoneParticle();

 private:
  // The squeeze of this bottle, then the sauce layer placed by `place`, faded in, and `done`.
  void Squeeze(const char* clip, bool burgerLayer, std::function<void(engine::Node*)> place,
               std::function<void()> done);
  // Upright again and back to its rest place; `arrived` (optional) when it is there.
  void GoBack(std::function<void()> arrived);
};

// ---------------------------------------------------------------- burger and sandwich

// What the burger and the sandwich manager both are; each says its own differences.
class BreadStationBase : public Games::FastFood::BreadStation<CounterStations> {
 public:
  // Offers the tutorial's next filling; after the last one the filling objects go and the dish
  // kind's finish runs.
  void DoNextStuff();
  // The hand from the patty's drag object to the grill.
  void AlooTikkiTutorial();
  void MeatTutorial();
  void BreaddownTutorial();
  // The bottle's hint shows in the tutorial of this dish only.
  void SouceTutorial();

  virtual MainItemType Dish() const = 0;
  virtual void BreadUpTutorial() = 0;

 protected:
  BreadStationBase() = default;
  BreadStationBase(const BreadStationBase&) = default;
  // Draws an order for the customer of one slot into its bubble and order list.
  void SetCustomerItems(bool left);
  // The station's part of a reset.
  void ResetStation();
  virtual void Finish() = 0;
};

class MinGameBurgerManager : public BreadStationBase {
  ENGINE_COMPONENT(MinGameBurgerManager)
 public:
  inline static engine::Ref<MinGameBurgerManager> Instance;

  engine::Ref<engine::Node> breadUp;
  engine::Ref<engine::Node> breadUpObj;

  void SetLeftCustomerBurgerItems() { SetCustomerItems(true); }
  void SetRightCustomerBurgerItems() { SetCustomerItems(false); }
  MainItemType Dish() const override { return MainItemType::Burger; }
  void BreadUpTutorial() override;
  void ResetData();

 protected:
  void OnCreate() override { Instance = this; }
  void Finish() override;
};

class SandwichManager : public BreadStationBase {
  ENGINE_COMPONENT(SandwichManager)
 public:
  inline static engine::Ref<SandwichManager> Instance;

  engine::Ref<engine::Node> sandwichBreadUp;
  engine::Ref<engine::Node> sandwichBreadup;

  void SetLeftCustomerSandwichItems() { SetCustomerItems(true); }
  void SetRightCustomerSandwichItems() { SetCustomerItems(false); }
  MainItemType Dish() const override { return MainItemType::Sandwich; }
  void BreadUpTutorial() override;
  void ResetSandwich();

 protected:
  void OnCreate() override { Instance = this; }
  void Finish() override;
};

// The burger's bottom bun on the start shelf.
class BurgerBreadDown : public Kit::PicturePiece<BurgerBreadDown, 2> {
  ENGINE_COMPONENT(BurgerBreadDown)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The sandwich's bottom bread on the start shelf.
class SandwichBreadDown : public Kit::PicturePiece<SandwichBreadDown, 2> {
  ENGINE_COMPONENT(SandwichBreadDown)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The burger's top bun on the top-bread shelf.
class BurgerBreadUpDrag : public Kit::PicturePiece<BurgerBreadUpDrag, 2> {
  ENGINE_COMPONENT(BurgerBreadUpDrag)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The sandwich's top bread on the top-bread shelf.
class SandWichBreadUpDrag : public Kit::PicturePiece<SandWichBreadUpDrag, 2> {
  ENGINE_COMPONENT(SandWichBreadUpDrag)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The raw veggie patty (a filling button's drag object), to the grill.
class AlooTikki : public Kit::PicturePiece<AlooTikki, 2> {
  ENGINE_COMPONENT(AlooTikki)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The raw meat patty (a filling button's drag object), to the grill.
class Meat : public Kit::PicturePiece<Meat, 2> {
  ENGINE_COMPONENT(Meat)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The cooked veggie patty on the grill, to the dish.
class AlooTikkiBurn : public Kit::DragPiece<AlooTikkiBurn> {
  ENGINE_COMPONENT(AlooTikkiBurn)
 public:
  engine::Ref<engine::ui::Image> alooTikkiBurnImg;
  std::shared_ptr<engine::Sprite> alooTikkioBurn;
  float height = 16;
  float width = 76;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
};

// The cooked meat patty on the grill, to the dish.
class MeatBurn : public Kit::DragPiece<MeatBurn> {
  ENGINE_COMPONENT(MeatBurn)
 public:
  engine::Ref<engine::ui::Image> meatBurnImg;
  std::shared_ptr<engine::Sprite> meatburn;
  float height = 16;
  float width = 76;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
};

// ---------------------------------------------------------------- fillings

// A filling button of the filling shelf: it makes a fresh drag object for every dish.
class StuffItems : public engine::Component {
  ENGINE_COMPONENT(StuffItems)
 public:
  inline static engine::Ref<StuffItems> Instance;

  StuffItemsModel model;
  engine::Ref<engine::Node> dragPrefab;
  engine::Ref<engine::Node> dragObj;

  void ResetData();
  void ResetHotDogData();
  void CreatDragObj();
  void OffDragObj();
  void RemoveDragItem();
  engine::Routine DelayDragItemsOn();

 protected:
  void OnCreate() override { Instance = this; }

 private:
  engine::Node* MakeDragObj();
};

// The shared steps of the plain filling drags; each class only names its hint and whether it is
// a hot-dog topping.
template <class Self, bool kTopping>
class FillingDrag : public Kit::PicturePiece<Self, 2> {
 public:
  void OnDrag(const engine::ui::DragGesture& g);

 protected:
  void OnStart() override {
    Kit::PicturePiece<Self, 2>::OnStart();
    Kit::SetAlpha(this->boxImg.get(), 0);
  }
};

class EggStuff : public FillingDrag<EggStuff, false> {
  ENGINE_COMPONENT(EggStuff)
};
class OnionStuff : public FillingDrag<OnionStuff, false> {
  ENGINE_COMPONENT(OnionStuff)
};
class TomatoStuff : public FillingDrag<TomatoStuff, false> {
  ENGINE_COMPONENT(TomatoStuff)
};
class BitStuff : public FillingDrag<BitStuff, false> {
  ENGINE_COMPONENT(BitStuff)
};
class CabageStuff : public FillingDrag<CabageStuff, true> {
  ENGINE_COMPONENT(CabageStuff)
};
class CheeseStuff : public FillingDrag<CheeseStuff, true> {
  ENGINE_COMPONENT(CheeseStuff)
};

}  // namespace Games::FastFoodMiniGame
