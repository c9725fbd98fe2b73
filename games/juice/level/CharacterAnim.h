#pragma once
// A customer of the juice level: walks in bobbing, opens its order in three clouds (the last
// shows the juice's colour) and brings the shelf and the order panel with the third; served, it
// closes its clouds, walks back, and 4 s later the next customer takes its place, unless the level
// has ended.
#include "engine/anim/SkeletonImage.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/kit/CustomerRig.h"

namespace Games::JuiceMakerRecipe {

class CharacterAnim : public engine::Component {
  ENGINE_COMPONENT(CharacterAnim)
  ENGINE_OPS(CharacterAnim, engine::Component, {"RegenerateCharacter", &CharacterAnim::RegenerateCharacter})

 public:
  // The newest customer.
  inline static engine::Ref<CharacterAnim> Instance;

  engine::Ref<engine::Node> cloud1;
  engine::Ref<engine::Node> cloud2;
  engine::Ref<engine::Node> cloud3;
  float delayCloudAnim = 0.3f;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<engine::ui::Image> juice;
  engine::Ref<LeftCustomerRig> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;

  // The bob while walking.
  void DelayFourTutorial();
  // Served: the clouds close and the customer leaves.
  void MoveCustomer();
  void RegenerateCharacter();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  engine::Routine CloudAnimaion();
  engine::Routine CloudCloseAnimaion();
};

}  // namespace Games::JuiceMakerRecipe
