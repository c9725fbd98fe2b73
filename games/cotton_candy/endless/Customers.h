#pragma once
// The customers of the endless cotton-candy counter. A customer walks in bobbing, grows its three
// cloud puffs (the last shows the five ordered parts), shows its patience hearts and can be served
// one second later; its hearts dim one by one, and when the last one starts dimming a customer with
// an earlier heart fully dimmed has timed out: its cloud closes, it turns angry and a life is
// lost. It leaves once (served, timed out or at the game over): from then on its patience stops
// and no candy is taken. It is replaced once by a new customer of its side unless the game is
// over. The tutorial customer has a cloud only, and hands over to normal play when it leaves.
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Draggable.h"
#include "shell/kit/Counter.h"
#include "shell/kit/CustomerRig.h"

namespace Games::CottonCandyMiniGame {

// What the left and right customers share; `right` picks the side's objects.
class CloudAnimBase : public engine::Component {
 public:
  // ---- settings of the template
  engine::Ref<engine::Node> cloud1, cloud2, cloud3;
  engine::Ref<engine::ui::Image> stick, shape, candy, fruit, flower;
  engine::Ref<engine::Node> healthPanel;  // an image, a group and one child image per heart
  float delayCloudAnim = 0.3f;
  float delayCustomerLives = 7;
  float delayHeartAnim = 0.5f;
  float delayRegenaratetime = 1;
  float popupAnim = 0.3f;
  engine::Ref<engine::anim::SkeletonImage> character;
  engine::Ref<CustomerRigBase> sideCharacter;
  engine::Ref<engine::Node> characterParent;

  // ---- state
  bool _DoneCustomerProgess = false;
  engine::Sequence Sequence;
  Games::Kit::CustomerSlot slot;

  engine::Routine CloudAnimaion();
  void DelayFourTutorial();
  engine::Routine CustomerProgress();
  engine::Routine RemoveCustomerLiveAll();
  void removeLives();
  engine::Routine DelayCustomerOn();
  engine::Routine CloudCloseAnimaion();
  engine::Routine RegenerateCharacter();

 protected:
  explicit CloudAnimBase(bool right) : right_(right) {}
  CloudAnimBase(const CloudAnimBase&) = default;
  void OnStart() override;

 private:
  bool right_;
};

class LeftCloudAnim : public CloudAnimBase {
  ENGINE_COMPONENT(LeftCloudAnim)
 public:
  inline static engine::Ref<LeftCloudAnim> Instance;
  LeftCloudAnim() : CloudAnimBase(false) {}
  LeftCloudAnim(const LeftCloudAnim&) = default;

 protected:
  void OnCreate() override { Instance = this; }
};

class RightCloudAnim : public CloudAnimBase {
  ENGINE_COMPONENT(RightCloudAnim)
 public:
  inline static engine::Ref<RightCloudAnim> Instance;
  RightCloudAnim() : CloudAnimBase(true) {}
  RightCloudAnim(const RightCloudAnim&) = default;

 protected:
  void OnCreate() override { Instance = this; }
};

class TutorialLeftCloudAnim : public engine::Component {
  ENGINE_COMPONENT(TutorialLeftCloudAnim)
 public:
  inline static engine::Ref<TutorialLeftCloudAnim> Instance;
  engine::Ref<engine::Node> cloud1, cloud2, cloud3;
  float delayCloudAnim = 0.3f;
  engine::Ref<engine::anim::SkeletonImage> character;
  engine::Ref<engine::ui::Image> stick, shape, candy, flower, fruit;
  engine::Ref<CustomerRigBase> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;

  TutorialLeftCloudAnim() = default;
  TutorialLeftCloudAnim(const TutorialLeftCloudAnim&) = default;
  engine::Routine CloudAnimaion();
  void DelayFourTutorial();
  engine::Routine CloudCloseAnimaion();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The serving component on the candy: the order check, the score and the lives.
class DragAndDropCandy : public engine::Component {
  ENGINE_COMPONENT(DragAndDropCandy)
  ENGINE_OPS(DragAndDropCandy, engine::Component, {"RegerateFirstChar", &DragAndDropCandy::RegerateFirstChar},
             {"RegerateSecondChar", &DragAndDropCandy::RegerateSecondChar},
             {"DestryFirstChar", &DragAndDropCandy::DestryFirstChar},
             {"DestroySecondChar", &DragAndDropCandy::DestroySecondChar},
             {"ResetDustBinCandy", &DragAndDropCandy::ResetDustBinCandy},
             {"ResetdustbinCandy", &DragAndDropCandy::ResetdustbinCandy})
 public:
  inline static engine::Ref<DragAndDropCandy> Instance;
  static constexpr float kRefuseDistance = 100;  // a wrong candy this near a customer's spot
  static constexpr float kDustbinDistance = 100;

  engine::Ref<engine::ui::Draggable> drag;
  engine::Vec2 ObjFirstPos;
  float delayScaleAnim = 0.4f;

  DragAndDropCandy() = default;
  DragAndDropCandy(const DragAndDropCandy&) = default;

  void OnDragStart(const engine::ui::DragGesture& e);
  void OnDrag(const engine::ui::DragGesture& e);
  void OnDragEnd(const engine::ui::DragGesture& e);
  void AddScore();
  void LivesDrecreseText();
  void ResetdustbinCandy();
  void ResetDustBinCandy();
  void DestryFirstChar();
  void DestroySecondChar();
  void RegerateFirstChar();
  void RegerateSecondChar();
  // A customer has run out of patience: a finished candy on the counter that no customer still
  // waiting has ordered is wanted by nobody, and the dustbin opens for it.
  void OpenDustbinForUnwantedCandy();
  // The order check: the candy fits when all of its parts, five of them, are in the order.
  static int Matches(const std::vector<std::shared_ptr<engine::Sprite>>& order,
                     const std::vector<std::shared_ptr<engine::Sprite>>& candy);

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  void ServeSide(const engine::ui::DragGesture& e, bool right);
  bool DustbinOpen() const;
  void SetDrag(bool on);
  engine::Routine DelayMoveCharacter(bool right);
  engine::Routine CustomerCoinOn(bool right);
  engine::Routine DelayIdleWrong(bool right);
  engine::Routine DelayDustBinTutorial();
  engine::Routine DelayDustbinMove();
  engine::Routine DelayDustbinCandyDown();
};

}  // namespace Games::CottonCandyMiniGame
