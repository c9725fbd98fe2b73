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
class HotDogBreadDown : public engine::Component {
  ENGINE_COMPONENT(HotDogBreadDown)
 public:
  inline static engine::Ref<HotDogBreadDown> Instance;
  engine::Ref<engine::ui::Draggable> quickDrag;
  bool wrongPos = false;
  engine::Vec2 ObjFirstPos;
  engine::Ref<engine::ui::Image> boxImg;
  std::shared_ptr<engine::Sprite> box;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The raw sausage on the ingredient shelf.
class HotDogBun : public engine::Component {
  ENGINE_COMPONENT(HotDogBun)
 public:
  inline static engine::Ref<HotDogBun> Instance;
  engine::Ref<engine::ui::Draggable> quickDrag;
  bool wrongPos = false;
  engine::Vec2 ObjFirstPos;
  engine::Ref<engine::ui::Image> boxImg;
  std::shared_ptr<engine::Sprite> box;
  std::shared_ptr<engine::Sprite> bunBurn;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  engine::Routine DelayBunBurn();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The sausage on the grill, then on the dish (on the Bun layer).
class HotDogBunBurn : public engine::Component {
  ENGINE_COMPONENT(HotDogBunBurn)
 public:
  inline static engine::Ref<HotDogBunBurn> Instance;
  engine::Ref<engine::ui::Draggable> quickDrag;
  bool wrongPos = false;
  engine::Vec2 ObjFirstPos;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The top bread on the top-bread shelf.
class HotDogBreadUpDrag : public engine::Component {
  ENGINE_COMPONENT(HotDogBreadUpDrag)
 public:
  inline static engine::Ref<HotDogBreadUpDrag> Instance;
  engine::Ref<engine::ui::Draggable> quickDrag;
  bool wrongPos = false;
  engine::Vec2 ObjFirstPos;
  engine::Ref<engine::ui::Image> boxImg;
  std::shared_ptr<engine::Sprite> box;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// A sauce bottle of the hot dog, sandwich and burger: index 0 the green one, 1 the red one.
class HotDogSouse : public engine::Component {
  ENGINE_COMPONENT(HotDogSouse)
 public:
  inline static engine::Ref<HotDogSouse> Instance;
  engine::Ref<engine::ui::Draggable> quickDrag;
  bool wrongPos = false;
  engine::Vec2 ObjFirstPos;
  int index = 0;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  // The squeeze and the sauce layer of the hot dog and the sandwich.
  void CreateGreenSouce();
  void CreateRedSouce();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  // The squeeze of either bottle for the current dish: clip "Start_1" (hot dog, sandwich) or
  // "Start_2" (burger), then the sauce layer fades in and the bottle goes home.
  void Squeeze(bool red, bool burger);
  // The sauce layer has faded in: upright, home, and the dish's next step.
  void SauceDone(bool burger);
};

}  // namespace Games::FastFoodMaker
