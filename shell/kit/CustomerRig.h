#pragma once
// Drivers of the customer figures' skeleton animation: idle look-around loops, happy and angry.
// LeftCustomerRig and RightCustomerRig behave alike; a customer holds the one of its side.
//
// Every loop sets Idle on track 0, queues its looks behind it and invokes itself again after
// DelayInvok seconds, for as long as the object exists. Nothing cancels a loop: each IdelAnim
// starts one more beside those already running, and HappyAnim / AngryAnim only set their
// animation, which the next pass of a running loop replaces with Idle.
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/kit/SpinCharacterAnimation.h"

// The behaviour both sides share.
class CustomerRigBase : public engine::Component {
 public:
  // The figure whose track 0 the rig drives (scene setting).
  engine::Ref<engine::anim::SkeletonImage> character;
  // Seconds after which a running look-around loop starts again from Idle (scene setting).
  float DelayInvok = 10;

  // One of the three look-around loops, drawn at random.
  void IdelAnim();
  // Happy, looping, in place of whatever plays.
  void HappyAnim();
  // Tap_8_Angry, looping, in place of whatever plays.
  void AngryAnim();
  void CharacterAnimOne();
  void CharacterAnimTwo();
  void CharacterAnimThree();

  ENGINE_OPS(CustomerRigBase, engine::Component, {"CharacterAnimOne", &CustomerRigBase::CharacterAnimOne},
             {"CharacterAnimTwo", &CustomerRigBase::CharacterAnimTwo},
             {"CharacterAnimThree", &CustomerRigBase::CharacterAnimThree},
             {"IdelAnim", &CustomerRigBase::IdelAnim}, {"HappyAnim", &CustomerRigBase::HappyAnim},
             {"AngryAnim", &CustomerRigBase::AngryAnim})

 protected:
  CustomerRigBase() = default;
  CustomerRigBase(const CustomerRigBase&) = default;

  // Track 0 of the figure: replaces what plays and what is queued by `anim`, looping.
  void SetAnimation(Games::SpinCharacterAnimation anim);
  // Track 0 of the figure: `anim`, looping, after the entry before it has played through once.
  void AddAnimation(Games::SpinCharacterAnimation anim);
};

class LeftCustomerRig : public CustomerRigBase {
  ENGINE_COMPONENT(LeftCustomerRig)
};

class RightCustomerRig : public CustomerRigBase {
  ENGINE_COMPONENT(RightCustomerRig)
};

// The figure on the home screen: Idle, Happy, Idle, again every DelayInvok seconds from its first
// frame on.
class HomeScreenRig : public engine::Component {
  ENGINE_COMPONENT(HomeScreenRig)
 public:
  engine::Ref<engine::anim::SkeletonImage> character;
  float DelayInvok = 10;

  void CharacterAnimOne();

  ENGINE_OPS(HomeScreenRig, engine::Component, {"CharacterAnimOne", &HomeScreenRig::CharacterAnimOne})

 protected:
  void OnStart() override;
};
