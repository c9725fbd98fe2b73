#pragma once
// The fast-food level's shared data: the dish and filling kinds, the item models, the sprite lists
// of the orders, the anchors of the play area, the cut popups and the two shelves.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectLayout.h"

namespace Games::FastFoodMaker {

struct MainItemsModel;
class FriesBox;
class Friesitem;
class HotDogBreadDown;
class HotDogBun;
class SandwichBreadDown;
class BurgerBreadDown;
class HotDogBreadUpDrag;
class SandWichBreadUpDrag;
class BurgerBreadUpDrag;

class FastFoodGameManager : public engine::Component {
  ENGINE_COMPONENT(FastFoodGameManager)
 public:
  // The dish a customer orders.
  enum class MainItemType { FrechFries = 0, Sandwich = 1, Burger = 2, HotDog = 3, None = 4 };
  // A filling or topping.
  enum class StuffItemType { Egg = 0, AlooTikki = 1, Cabage = 2, Onion = 3, Tomato = 4, Cheese = 5, Meat = 6, Bit = 7 };

  inline static engine::Ref<FastFoodGameManager> Instance;

  // Scene setting: the items of each dish kind.
  std::vector<MainItemsModel> mainItemsModels;

  // The first entry of that dish kind (null when there is none).
  const MainItemsModel* ModelOf(MainItemType type) const;

 protected:
  void OnCreate() override { Instance = this; }
};

using MainItemType = FastFoodGameManager::MainItemType;
using StuffItemType = FastFoodGameManager::StuffItemType;

// The name of a dish kind as the log prints it ("FrechFries", "HotDog", ...).
std::string ToString(MainItemType type);

struct StuffItemsModel {
  StuffItemType type = StuffItemType::Egg;
  // The picture of the item as a layer of the dish and in the order bubble.
  std::shared_ptr<engine::Sprite> sliceItems;
};

struct MainItemsModel {
  MainItemType type = MainItemType::None;
  std::vector<StuffItemsModel> stuffItemsModels;
};

// The sauce pictures of the orders, in the bottles' index order (0 green, 1 red).
class CustomerListManager : public engine::Component {
  ENGINE_COMPONENT(CustomerListManager)
 public:
  inline static engine::Ref<CustomerListManager> Instance;

  std::vector<std::shared_ptr<engine::Sprite>> frechFriesSouce;
  std::vector<std::shared_ptr<engine::Sprite>> souceBottle;
  std::vector<std::shared_ptr<engine::Sprite>> burgerSouceBottle;

 protected:
  void OnCreate() override { Instance = this; }
};

// The anchors of the play area. A rectangle is a drop target; its world position is the snap point.
class FrenchFriesTargetManager : public engine::Component {
  ENGINE_COMPONENT(FrenchFriesTargetManager)
 public:
  inline static engine::Ref<FrenchFriesTargetManager> Instance;

  engine::Ref<engine::Node> customerBasePos;
  engine::Ref<engine::ui::RectLayout> cusomerTargetPos;
  engine::Ref<engine::Node> frechFriesItemsParent;
  engine::Ref<engine::ui::RectLayout> frechFriesBoxPos;
  engine::Ref<engine::ui::RectLayout> frechFriesPos;
  engine::Ref<engine::Node> frechFriesScoopParent;
  engine::Ref<engine::Node> friesScoopBasePos;
  engine::Ref<engine::ui::RectLayout> friesScoopTargetPos;
  engine::Ref<engine::ui::RectLayout> frechFriesSouce;
  engine::Ref<engine::Node> dishPos;
  engine::Ref<engine::Node> dishBasePos;
  engine::Ref<engine::Node> redSoucePos;
  engine::Ref<engine::Node> greenSoucePos;
  engine::Ref<engine::Node> friesSouceParent;
  engine::Ref<engine::Node> friesRedPos;
  engine::Ref<engine::Node> friesGreenPos;
  engine::Ref<engine::ui::RectLayout> hotdogItems;
  engine::Ref<engine::ui::RectLayout> hotDogBun;
  engine::Ref<engine::ui::RectLayout> hotdogSouce;
  engine::Ref<engine::Node> alooTikkiBunch;
  engine::Ref<engine::Node> meatBunch;

 protected:
  void OnCreate() override { Instance = this; }
};

// The cabbage and cheese cut popups of the hot dog.
class FoodCutingManager : public engine::Component {
  ENGINE_COMPONENT(FoodCutingManager)
 public:
  inline static engine::Ref<FoodCutingManager> Instance;

  engine::Ref<engine::Node> cheesePopup;
  engine::Ref<engine::Node> cabagePopup;
  engine::Ref<engine::anim::Animator> cheeseCuting;
  engine::Ref<engine::anim::Animator> cabageCuting;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The ingredient shelf: the first item of every dish; it keeps those of the current customer's.
class FastFoodShlf : public engine::Component {
  ENGINE_COMPONENT(FastFoodShlf)
 public:
  inline static engine::Ref<FastFoodShlf> instance;

  engine::Ref<FriesBox> friesBox;
  engine::Ref<Friesitem> friesitem;
  engine::Ref<HotDogBreadDown> hotDogBreadDown;
  engine::Ref<HotDogBun> hotDogBun;
  engine::Ref<SandwichBreadDown> sandwichBreadDown;
  engine::Ref<BurgerBreadDown> burgerBreadDown;

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};

// The top-bread shelf: it keeps the top bread of the current customer's dish.
class FastFoodShalfBreadUP : public engine::Component {
  ENGINE_COMPONENT(FastFoodShalfBreadUP)
 public:
  inline static engine::Ref<FastFoodShalfBreadUP> Instance;

  engine::Ref<HotDogBreadUpDrag> hotDogBreadUpDrag;
  engine::Ref<SandWichBreadUpDrag> sandWichBreadUpDrag;
  engine::Ref<BurgerBreadUpDrag> burgerBreadUpDrag;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace Games::FastFoodMaker
