#pragma once
// The popcorn level's three customers and the served box. Each customer walks in, shows its order
// in a bubble once it stands at the counter, and when served walks away; the first two then bring
// the next customer, the third completes the level.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/popcorn/common/PopcornCustomers.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/DragPiece.h"

namespace Games::PopcornRecipe {

class CustomerPopUpManger;

// What the three customer scripts share: the common customer, bobbing from its first frame.
class PopcornCustomer : public Games::Popcorn::CustomerOf<CustomerPopUpManger> {
 public:
  // The bubble goes and the customer walks back out (the first steps of every leave).
  engine::Routine WalkOut(engine::Node* customer);

 protected:
  PopcornCustomer() = default;
  PopcornCustomer(const PopcornCustomer&) = default;
  void OnStart() override { DelayFourTutorial(); }
};

// The first customer (the left rig).
class CharacterAnim : public PopcornCustomer {
  ENGINE_COMPONENT(CharacterAnim)
 public:
  inline static engine::Ref<CharacterAnim> Instance;
  engine::Ref<LeftCustomerRig> sideCharacter;

  CustomerRigBase* Rig() const override { return sideCharacter.get(); }
  // Leaves and brings the second customer.
  engine::Routine PopupCloseAnimaion();

 protected:
  void OnCreate() override { Instance = this; }
};

// The second customer.
class SecondCharacterAnim : public PopcornCustomer {
  ENGINE_COMPONENT(SecondCharacterAnim)
 public:
  inline static engine::Ref<SecondCharacterAnim> Instance;
  engine::Ref<RightCustomerRig> sideCharacter;

  CustomerRigBase* Rig() const override { return sideCharacter.get(); }
  // Leaves and brings the third customer.
  engine::Routine PopupCloseAnimaion();

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace Games::PopcornRecipe

// The third customer: its leave completes the level.
class ThirdCharacterAnim : public Games::PopcornRecipe::PopcornCustomer {
  ENGINE_COMPONENT(ThirdCharacterAnim)
 public:
  inline static engine::Ref<ThirdCharacterAnim> Instance;
  engine::Ref<RightCustomerRig> sideCharacter;

  CustomerRigBase* Rig() const override { return sideCharacter.get(); }
  engine::Routine PopupCloseAnimaion();
  // The level-complete popup 2.5 s later (runs on the scene controller).
  void DelayGameOver();

 protected:
  void OnCreate() override { Instance = this; }
};

namespace Games::PopcornRecipe {

// The filled box, handed to the customer in phase 7.
class CustomerServePopcorn : public Kit::DragPiece<CustomerServePopcorn> {
  ENGINE_COMPONENT(CustomerServePopcorn)
  ENGINE_OPS(CustomerServePopcorn, Kit::DragPiece<CustomerServePopcorn>,
             {"DelayPopcornAnim", &CustomerServePopcorn::DelayPopcornAnim})
 public:
  int ObjFirstLayer = 0;
  bool _IsDragStart = false;

  // The box can be dragged and the hand shows the way to the customer.
  void DelayServeTutorial();
  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  // The box is no longer seen and the served customer leaves.
  void DelayPopcornAnim();
};

}  // namespace Games::PopcornRecipe
