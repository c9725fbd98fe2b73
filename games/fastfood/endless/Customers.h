#pragma once
// The two customer slots of the counter (the left one also plays the tutorial customer): walk in,
// order bubble and order, patience hearts, the time-out, the leave and the next customer; and the
// dish, checked whole against both orders and served, refused or binned. A customer's patience,
// its leave and replacement, the lives, the dustbin and the coins run on the counter kit.
#include <vector>

#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/endless/CounterData.h"
#include "shell/kit/Counter.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMiniGame {

// What both slots' customers are; LeftCustomerAnim and RightCustomerAnim say which slot.
class CustomerAnimBase : public engine::Component {
 public:
  MainItemType type = MainItemType::FrechFries;
  engine::Ref<engine::ui::Image> frechFriesSouce;
  engine::Ref<engine::ui::Image> frechFriespopUpImg;
  engine::Ref<engine::ui::Image> hotDogPopUpImg;
  engine::Ref<engine::ui::Image> sandwichPopupImg;
  engine::Ref<engine::ui::Image> burgerPopupImg;
  float popupAnim = 0.4f;
  engine::Ref<engine::ui::Image> hotDogBreadDown;
  engine::Ref<engine::ui::Image> hotdogBun;
  engine::Ref<engine::ui::Image> hotDogBreadUp;
  engine::Ref<engine::ui::Image> sandwichBreadDown;
  engine::Ref<engine::ui::Image> sandwichBreadUp;
  engine::Ref<engine::ui::Image> burgerBreadDown;
  engine::Ref<engine::ui::Image> burgerBreadUp;
  engine::Ref<engine::ui::Image> hotdogCabage;
  engine::Ref<engine::ui::Image> hotdogCheese;
  engine::Ref<engine::ui::Image> hotdogSouce;
  engine::Ref<engine::ui::Image> sandwichSouce;
  engine::Ref<engine::ui::Image> burgerSouce;
  std::vector<engine::Ref<engine::ui::Image>> sandwichItem;
  std::vector<engine::Ref<engine::ui::Image>> burgerItem;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  float delayCustomerLives = 4;
  float delayHeartAnim = 1;
  engine::Ref<engine::Node> healthPanel;
  bool _DoneCustomerProgess = false;
  float delayRegenaratetime = 1;
  engine::Ref<CustomerRigBase> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;
  // It leaves once (served, timed out or at the game over) and is replaced once.
  Kit::CustomerSlot slot;

  // Which slot this customer stands in.
  virtual bool IsLeft() const = 0;

  engine::Routine PopupAnimaion();
  void DelayFourTutorial();
  engine::Routine DelayHelathBarAnim();
  engine::Routine DelayCoustomerOn();
  engine::Routine CustomerProgress();
  void RemoveCustomerLiveAll();
  void removeLives();
  void MoveCustomer();
  engine::Routine PopupCloseAnim();
  engine::Routine DelayHelathBarCloseAnim();
  engine::Routine RegenerateCharacter();

  // The order bubble of a dish kind.
  engine::ui::Image* BubbleOf(MainItemType dish) const;

 protected:
  CustomerAnimBase() = default;
  CustomerAnimBase(const CustomerAnimBase&) = default;
  void OnStart() override;

  // The slot's flag (it accepts serves), its order list and its figure in the controller.
  bool* SlotFlag() const;
  std::vector<StuffItemType>* OrderList() const;

 private:
  void FadeBubble(float alpha);
  void GenerateOrder();
};

class LeftCustomerAnim : public CustomerAnimBase {
  ENGINE_COMPONENT(LeftCustomerAnim)
 public:
  inline static engine::Ref<LeftCustomerAnim> Instance;
  bool IsLeft() const override { return true; }
  engine::Routine RegenerateCharacterTutrial();

 protected:
  void OnCreate() override { Instance = this; }
};

class RightCustomerAnim : public CustomerAnimBase {
  ENGINE_COMPONENT(RightCustomerAnim)
 public:
  inline static engine::Ref<RightCustomerAnim> Instance;
  bool IsLeft() const override { return false; }

 protected:
  void OnCreate() override { Instance = this; }
};

// The dish: its drag is on only while a finished dish may be served or binned. It is judged against
// the orders when its last layer lands and again where it is served; a finished dish that matches
// no order opens the dustbin.
class CustomerServe : public Kit::DragPiece<CustomerServe> {
  ENGINE_COMPONENT(CustomerServe)
  ENGINE_OPS(CustomerServe, engine::Component, {"ResetdustbinDish", &CustomerServe::ResetdustbinDish})
 public:
  // What the last dish check found: when the last layer landed, then at every step of a serve.
  DishResult dishResult = DishResult::Wrong;

  // The dish check, when its last layer is on.
  void OnDishComplete();
  // A finished dish that matches no order standing now can go into the dustbin: it opens.
  void OpenDustbinIfUnwanted();
  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  void ResetGameOver();
  void ResetdustbinDish();

  engine::Routine DelayDishAnim();
  engine::Routine DelayDishMove();
  engine::Routine DelaydustbinTutorial();
  engine::Routine DelayDustbinCandyDown();
  engine::Routine LeftCustomerCoinOn();
  engine::Routine RightCustomerCoinOn();
  engine::Routine DelayLeftIdleWrong();
  engine::Routine DelayRightIdleWrong();
  void ResetItems();

 protected:
  void OnStart() override;

 private:
  // The dish's layers against one order list: true when they match entry for entry.
  bool Matches(const std::vector<StuffItemType>& order);
  // The dish's layers against the left and then the right order.
  DishResult Verdict();
  void TutorialServe();
  void CorrectServe(bool left);
  void WrongServe(bool left);
  void Binning();
};

}  // namespace Games::FastFoodMiniGame
