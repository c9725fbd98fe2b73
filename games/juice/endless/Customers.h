#pragma once
// The customers of the endless juice counter: one on the left, one on the right and the guided
// customer of every scene start. A side's customer bobs while it walks in, shows its order bubble,
// accepts a serve a second later, and its patience hearts fade one by one (the counter kit's
// patience); served or out of patience (a life lost) it leaves once, its patience stops, and it is
// replaced once on its side, unless the game is over.
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/kit/Counter.h"
#include "shell/kit/CustomerRig.h"

// What the left and the right customer share; each side says which of the controller's and the
// order book's fields are its own.
class CounterCustomer : public engine::Component {
  ENGINE_OPS(CounterCustomer, engine::Component, {"RegenerateCharacter", &CounterCustomer::RegenerateCharacter})

 public:
  engine::Ref<engine::ui::Image> popupImg;
  float popupAnim = 0.4f;
  engine::Ref<engine::ui::Image> fruitImg;
  engine::Ref<engine::ui::Image> randomItemImg;
  engine::Ref<engine::ui::Image> milkImg;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> juiceColor;
  float delayCustomerLives = 12;
  float delayHeartAnim = 1;
  engine::Ref<engine::Node> healthPanel;
  bool _DoneCustomerProgess = false;
  float delayRegenaratetime = 4;
  engine::Ref<CustomerRigBase> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;
  // Its place at the counter: it leaves once (served, out of patience or at the game over) and is
  // replaced once.
  Games::Kit::CustomerSlot slot;

  void DelayFourTutorial();
  // Served: the customer leaves.
  void MoveCustomer();
  // The leave: the bubble and hearts fade, the customer walks back and is replaced later.
  engine::Routine CloudCloseAnimaion();
  void RegenerateCharacter();

 protected:
  CounterCustomer() = default;
  CounterCustomer(const CounterCustomer&) = default;

  virtual bool IsLeft() const = 0;
  void OnStart() override;

 private:
  engine::Routine CloudAnimaion();
  engine::Routine CustomerProgress();
  engine::Routine DelayCustomerOn();
  void RemoveCustomerLiveAll();
  void removeLives();
  void SetServable(bool on);
  engine::Node* CurrentClone() const;
  engine::Node* BaseAnchor() const;
};

class LeftCharacterAnim : public CounterCustomer {
  ENGINE_COMPONENT(LeftCharacterAnim)
 public:
  inline static engine::Ref<LeftCharacterAnim> instance;

 protected:
  bool IsLeft() const override { return true; }
  void OnCreate() override { instance = this; }
};

class RightCharacterAnim : public CounterCustomer {
  ENGINE_COMPONENT(RightCharacterAnim)
 public:
  inline static engine::Ref<RightCharacterAnim> instance;

 protected:
  bool IsLeft() const override { return false; }
  void OnCreate() override { instance = this; }
};

namespace Games::JuiceMakerMiniGame {

// The guided customer: its bubble carries a tick over each order picture; its leaving starts play.
class TutorialCharacterAnim : public engine::Component {
  ENGINE_COMPONENT(TutorialCharacterAnim)
 public:
  inline static engine::Ref<TutorialCharacterAnim> Instance;

  engine::Ref<engine::ui::Image> popupImg;
  float popupAnim = 0.4f;
  engine::Ref<engine::ui::Image> fruitImg;
  engine::Ref<engine::ui::Image> randomItemImg;
  engine::Ref<engine::ui::Image> milkImg;
  engine::Ref<engine::ui::Image> fruitDone;
  engine::Ref<engine::ui::Image> randomItemDone;
  engine::Ref<engine::ui::Image> milkDone;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> juiceColor;
  engine::Ref<LeftCustomerRig> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;

  void DelayFourTutorial();
  void MoveCustomer();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  engine::Routine CloudAnimaion();
  engine::Routine CloudCloseAnimaion();
};

}  // namespace Games::JuiceMakerMiniGame
