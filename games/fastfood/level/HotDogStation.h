#pragma once
// The hot-dog station: the bottom bread, the sausage on the grill, the grilled sausage, the top
// bread, and the two sauce bottles that the sandwich and the burger use too.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

class HotDogSouse;

class HotDogManager : public engine::Component {
  ENGINE_COMPONENT(HotDogManager)
  ENGINE_OPS(HotDogManager, engine::Component, {"HotDogBreadUp", &HotDogManager::HotDogBreadUp},
             {"StopTutorial", &HotDogManager::StopTutorial})

 public:
  inline static engine::Ref<HotDogManager> Instance;

  int randomSouce = 0;
  engine::Ref<engine::Node> hotDogBreadDown;
  engine::Ref<engine::Node> BreadDown;
  engine::Ref<engine::Node> hotDogBun;
  engine::Ref<engine::Node> Bun;
  engine::Ref<engine::Node> hotDogBreadUp;
  engine::Ref<engine::Node> Breadup;
  engine::Ref<HotDogSouse> redSouce;
  engine::Ref<HotDogSouse> greenSouce;

  void SetHotDogItems();
  void HotDogBreadUp();
  void StopTutorial();
  void BreaddownTutorial();
  void BunTutorial();
  void BurnBunTutorial();
  void BreadUpTutorial();
  void SouceTutorial();
  void ResetHotDog();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The bottom bread on the ingredient shelf.
class HotDogBreadDown : public Kit::PicturePiece<HotDogBreadDown, 2> {
  ENGINE_COMPONENT(HotDogBreadDown)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// The raw sausage on the ingredient shelf.
class HotDogBun : public Kit::PicturePiece<HotDogBun, 2> {
  ENGINE_COMPONENT(HotDogBun)
 public:
  std::shared_ptr<engine::Sprite> bunBurn;

  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayBunBurn();

 protected:
  void OnStart() override;
};

// The sausage on the grill, then on the dish (on the Bun layer).
class HotDogBunBurn : public Kit::DragPiece<HotDogBunBurn> {
  ENGINE_COMPONENT(HotDogBunBurn)
 public:

  void OnDrag(const engine::ui::DragGesture& g);
};

// The top bread on the top-bread shelf.
class HotDogBreadUpDrag : public Kit::PicturePiece<HotDogBreadUpDrag, 2> {
  ENGINE_COMPONENT(HotDogBreadUpDrag)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

// A sauce bottle of the hot dog, sandwich and burger: index 0 the green one, 1 the red one.
class HotDogSouse : public Kit::CarriedPiece<HotDogSouse, 5> {
  ENGINE_COMPONENT(HotDogSouse)
 public:
  int index = 0;

  void OnDrag(const engine::ui::DragGesture& g);
  // The squeeze and the sauce layer of the hot dog and the sandwich.
  void CreateGreenSouce();
  void CreateRedSouce();


 private:
  // The squeeze of either bottle for the current dish: clip "Start_1" (hot dog, sandwich) or
  // "Start_2" (burger), then the sauce layer fades in and the bottle goes home.
  void Squeeze(bool red, bool burger);
  // The sauce layer has faded in: upright, home, and the dish's next step.
  void SauceDone(bool burger);
};

}  // namespace Games::FastFoodMaker
