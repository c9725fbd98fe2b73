#pragma once
// The counter's data: the dish and layer kinds, the item models, the kind tag of every dish layer
// and order picture, the order lists and sauce lists, the anchors of the play area and the two
// shelves a dish starts from.
#include <memory>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectLayout.h"

namespace Games::FastFoodMiniGame {

struct MainItemsModel;

class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)
 public:
  // The dish a customer orders.
  enum class MainItemType { FrechFries = 0, Sandwich = 1, Burger = 2, HotDog = 3 };
  // The kind of a dish layer and of an order entry: 0 to 7 the fillings, then the dishes' parts.
  enum class StuffItemType {
    Egg = 0,
    AlooTikki = 1,
    Cabage = 2,
    Onion = 3,
    Tomato = 4,
    Cheese = 5,
    Meat = 6,
    Bit = 7,
    frenchFriesBox = 8,
    hotdogBread = 9,
    hotdogBun = 10,
    sandwichBread = 11,
    burgerBread = 12,
    redSouce = 13,
    greenSouce = 14,
  };
  // What the dish check found.
  enum class DishResult { LeftCustomer = 0, RightCustomer = 1, Wrong = 2 };

  inline static engine::Ref<GameManager> Instance;

  // Scene setting: one model per dish kind.
  std::vector<MainItemsModel> mainItemsModels;

  // The first model of that dish kind (null when there is none).
  const MainItemsModel* ModelOf(MainItemType type) const;

 protected:
  void OnCreate() override { Instance = this; }
};

using MainItemType = GameManager::MainItemType;
using StuffItemType = GameManager::StuffItemType;
using DishResult = GameManager::DishResult;

struct StuffItemsModel {
  StuffItemType type = StuffItemType::Egg;
  // The item's picture as a dish layer and in an order bubble.
  std::shared_ptr<engine::Sprite> sliceItems;
};

struct MainItemsModel {
  MainItemType type = MainItemType::FrechFries;
  std::vector<StuffItemsModel> stuffItemsModels;
};

// The kind tag of a dish layer, a draggable filling, an order picture and a sauce choice.
class StuffCompare : public engine::Component {
  ENGINE_COMPONENT(StuffCompare)
 public:
  StuffItemsModel model;
};

// The kind of a layer (null without a tag).
const StuffCompare* KindOf(const engine::Node* layer);

// The order lists of the two slots and the sauce lists the orders are drawn from.
class FastFoodCustomerListManager : public engine::Component {
  ENGINE_COMPONENT(FastFoodCustomerListManager)
 public:
  inline static engine::Ref<FastFoodCustomerListManager> Instance;

  std::vector<engine::Ref<StuffCompare>> frechFriesSouce;
  std::vector<engine::Ref<StuffCompare>> souce;
  std::vector<std::shared_ptr<engine::Sprite>> souceBottle;
  std::vector<std::shared_ptr<engine::Sprite>> burgerSouceBottle;
  std::vector<std::shared_ptr<const engine::anim::SkeletonModel>> character;
  // The kinds of the ordered dish's layers, bottom first.
  std::vector<StuffItemType> leftCustomer;
  std::vector<StuffItemType> rightCustomer;

 protected:
  void OnCreate() override { Instance = this; }
};

// The anchors of the play area. A rectangle is a drop target; its world position is the snap point.
class MiniGameTargetManager : public engine::Component {
  ENGINE_COMPONENT(MiniGameTargetManager)
 public:
  inline static engine::Ref<MiniGameTargetManager> Instance;

  engine::Ref<engine::Node> leftCustomerBasePos;
  engine::Ref<engine::ui::RectLayout> tutorialCusomerTargetPos;
  engine::Ref<engine::ui::RectLayout> leftCusomerTargetPos;
  engine::Ref<engine::ui::RectLayout> rightCusomerBasePos;
  engine::Ref<engine::ui::RectLayout> rightCusomerTargetPos;
  engine::Ref<engine::Node> frechFriesItemsParent;
  engine::Ref<engine::ui::RectLayout> frechFriesBoxPos;
  engine::Ref<engine::ui::RectLayout> frechFriesPos;
  engine::Ref<engine::Node> frechFriesScoopParent;
  engine::Ref<engine::Node> friesScoopBasePos;
  engine::Ref<engine::ui::RectLayout> friesScoopTargetPos;
  engine::Ref<engine::ui::RectLayout> frechFriesSouce;
  engine::Ref<engine::Node> dishPos;
  engine::Ref<engine::Node> dishBasePos;
  engine::Ref<engine::Node> souceParent;
  engine::Ref<engine::Node> redSoucePos;
  engine::Ref<engine::Node> greenSoucePos;
  engine::Ref<engine::Node> friesSouceParent;
  engine::Ref<engine::Node> friesRedPos;
  engine::Ref<engine::Node> friesGreenPos;
  engine::Ref<engine::ui::RectLayout> hotdogItems;
  engine::Ref<engine::ui::RectLayout> hotDogBun;
  engine::Ref<engine::ui::RectLayout> hotdogSouce;
  engine::Ref<engine::ui::RectLayout> cabageDish;
  engine::Ref<engine::ui::RectLayout> cheeseDish;
  engine::Ref<engine::Node> dustbinDishTarget;

 protected:
  void OnCreate() override { Instance = this; }
};

class FriesBox;
class Friesitem;
class HotDogBreadDown;
class HotDogBun;
class SandwichBreadDown;
class BurgerBreadDown;
class HotDogBreadUpDrag;
class SandWichBreadUpDrag;
class BurgerBreadUpDrag;

// The start shelf: the first item of every dish. The first item dropped chooses the dish.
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

  void FrenchFiresFoodShalf();
  void HotDogFoodShalf();
  void SandwichFoodShalf();
  void BurgerFoodShalf();

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};

// The top-bread shelf: it keeps the top bread of the dish being built.
class FastFoodShalfBreadUP : public engine::Component {
  ENGINE_COMPONENT(FastFoodShalfBreadUP)
 public:
  inline static engine::Ref<FastFoodShalfBreadUP> Instance;

  engine::Ref<HotDogBreadUpDrag> hotDogBreadUpDrag;
  engine::Ref<SandWichBreadUpDrag> sandWichBreadUpDrag;
  engine::Ref<BurgerBreadUpDrag> burgerBreadUpDrag;

  void HotdogShalfBreadUp();
  engine::Routine SandwichShalfBreadUp();
  engine::Routine BurgerShalfBreadUp();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace Games::FastFoodMiniGame
