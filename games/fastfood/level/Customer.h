#pragma once
// A customer of the level (walk in, order bubble, order draw, leave, next customer or level end)
// and the serving dish (dragged onto the customer when complete).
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
#include "games/fastfood/level/LevelData.h"
#include "shell/kit/CustomerRig.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

class CustomerAnim : public engine::Component {
  ENGINE_COMPONENT(CustomerAnim)
  ENGINE_OPS(CustomerAnim, engine::Component, {"RegenerateCharacter", &CustomerAnim::RegenerateCharacter},
             {"DelayFourTutorial", &CustomerAnim::DelayFourTutorial})

 public:
  // The current customer.
  inline static engine::Ref<CustomerAnim> Instance;

  MainItemType type = MainItemType::None;
  engine::Ref<engine::ui::Image> frechFriesSouce;
  engine::Ref<engine::anim::SkeletonImage> characterImg;
  engine::Ref<LeftCustomerRig> sideCharacter;
  engine::Ref<engine::Node> characterParent;
  engine::Sequence Sequence;
  engine::Ref<engine::ui::Image> frechFriespopUpImg;
  engine::Ref<engine::ui::Image> hotDogPopUpImg;
  engine::Ref<engine::ui::Image> sandwichPopupImg;
  engine::Ref<engine::ui::Image> burgerPopupImg;
  float popupAnim = 0.4f;
  float delayCustomerCall = 0.5f;
  // pictures of the hot-dog bubble
  engine::Ref<engine::ui::Image> hotDogBreadDown;
  engine::Ref<engine::ui::Image> hotdogBun;
  engine::Ref<engine::ui::Image> hotdogCabage;
  engine::Ref<engine::ui::Image> hotdogCheese;
  engine::Ref<engine::ui::Image> hotDogBreadUp;
  engine::Ref<engine::ui::Image> hotdogSouce;
  // pictures of the sandwich and burger bubbles
  engine::Ref<engine::ui::Image> sandwichBreadDown;
  std::vector<engine::Ref<engine::ui::Image>> sandwichItem;
  engine::Ref<engine::ui::Image> sandwichBreadUp;
  engine::Ref<engine::ui::Image> sandwichSouce;
  engine::Ref<engine::ui::Image> burgerBreadDown;
  std::vector<engine::Ref<engine::ui::Image>> burgerItem;
  engine::Ref<engine::ui::Image> burgerBreadUp;
  engine::Ref<engine::ui::Image> burgerSouce;

  engine::Routine PopupAnimaion();
  void DelayFourTutorial();
  engine::Routine PopupCloseAnim();
  void RegenerateCharacter();
  engine::Routine GameOver();
  engine::Routine DelayGameOver();

  // The order bubble of a dish kind (null for None).
  engine::ui::Image* BubbleOf(MainItemType dish) const;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  // Fades the bubble of this customer's dish and its direct children's pictures.
  void FadeBubble(float alpha);
};

class CustomerServe : public Kit::DragPiece<CustomerServe> {
  ENGINE_COMPONENT(CustomerServe)
 public:

  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayDishAnim();

 protected:
  void OnStart() override;
};

}  // namespace Games::FastFoodMaker
