#pragma once
// The customers of the coffee counter: the left and the right one (walk in, order bubble, patience
// hearts, served or out of patience, walk out and a new one in their place) and the tutorial
// customer that opens every game and starts regular play once it has been served. A customer
// leaves once (served, out of patience or at the game over): from then on its patience stops and
// it takes no cup; it is replaced once.
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/kit/Counter.h"
#include "shell/kit/CustomerRig.h"

namespace Games::CoffeeMakerMiniGame {

// What the left and the right customer share; `Rig` is the figure driver of the side.
template <class Rig>
class CounterCustomer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> decorationImg;
  engine::Ref<engine::Node> cloud1;
  engine::Ref<engine::Node> cloud2;
  engine::Ref<engine::Node> cloud3;
  float delayCloudAnim = 0.3f;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> cupImg;
  engine::Ref<engine::ui::Image> iceCream;
  float popupAnim = 0.3f;
  float delayCustomerLives = 5;
  float delayHeartAnim = 0.5f;
  engine::Ref<engine::Node> healthPanel;
  bool _DoneCustomerProgess = false;
  float delayRegenaratetime = 1;
  engine::Ref<Rig> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;
  // Its place at the counter: leaving (served, out of patience, game over) and replaced, once each.
  Kit::CustomerSlot slot;

  CounterCustomer(const CounterCustomer&) = default;

  void DelayFourTutorial();
  engine::Routine CloudAnimaion();
  engine::Routine CustomerProgress();
  engine::Routine RemoveCustomerLiveAll();
  void removeLives();
  // Served: leaves (and its patience ends with the serve).
  void MoveCustomer();
  // Closes the bubble, walks back and is replaced; started once the customer leaves (`slot`).
  engine::Routine CloudCloseAnimaion();
  engine::Routine DelayCustomerOn();
  engine::Routine RegenerateCharacter();

 protected:
  explicit CounterCustomer(bool left) : left_(left) {}
  void OnStart() override;

 private:
  const bool left_;
};

class LeftCustomer : public CounterCustomer<LeftCustomerRig> {
  ENGINE_COMPONENT(LeftCustomer)
 public:
  inline static engine::Ref<LeftCustomer> Instance;
  LeftCustomer() : CounterCustomer(true) {}
  LeftCustomer(const LeftCustomer&) = default;

 protected:
  void OnCreate() override { Instance = this; }
};

class RightCustomer : public CounterCustomer<RightCustomerRig> {
  ENGINE_COMPONENT(RightCustomer)
 public:
  inline static engine::Ref<RightCustomer> Instance;
  RightCustomer() : CounterCustomer(false) {}
  RightCustomer(const RightCustomer&) = default;

 protected:
  void OnCreate() override { Instance = this; }
};

class TutorialCharacterAnim : public engine::Component {
  ENGINE_COMPONENT(TutorialCharacterAnim)
 public:
  inline static engine::Ref<TutorialCharacterAnim> Instance;

  engine::Ref<engine::ui::Image> decorationImg;
  engine::Ref<engine::Node> cloud1;
  engine::Ref<engine::Node> cloud2;
  engine::Ref<engine::Node> cloud3;
  float delayCloudAnim = 0.3f;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> cupImg;
  engine::Ref<LeftCustomerRig> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;

  void DelayFourTutorial();
  engine::Routine CloudAnimaion();
  engine::Routine CloudCloseAnimaion();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace Games::CoffeeMakerMiniGame
