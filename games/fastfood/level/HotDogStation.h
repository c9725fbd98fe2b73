#pragma once
// The hot-dog station: the bottom bread, the sausage on the grill, the grilled sausage, the top
// bread, and the two sauce bottles that the sandwich and the burger use too (the station of
// games/fastfood/common, with the level's order, top-bread shelf, sauce hint, reset, grilled sausage
// and bottles).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/HotDogStation.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/LevelStations.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

class HotDogManager : public Games::FastFood::HotDogStation<HotDogManager, LevelStations> {
  ENGINE_COMPONENT(HotDogManager)
  ENGINE_OPS(HotDogManager, engine::Component, {"HotDogBreadUp", &HotDogManager::HotDogBreadUp},
             {"StopTutorial", &HotDogManager::StopTutorial})

 public:
  // The customer's bubble: the sauce and perhaps a topping.
  void SetHotDogItems();
  // A fresh top-bread shelf and its hint.
  void HotDogBreadUp();
  // The bottle's hint, while the customer wants a hot dog.
  void SouceTutorial();
  // The dish back at rest, its layers and the start shelf gone.
  void ResetHotDog();
};

// The bottom bread on the ingredient shelf.
class HotDogBreadDown : public Games::FastFood::HotDogBreadDownOf<HotDogBreadDown, LevelStations> {
  ENGINE_COMPONENT(HotDogBreadDown)
};

// The raw sausage on the ingredient shelf.
class HotDogBun : public Games::FastFood::HotDogBunOf<HotDogBun, LevelStations> {
  ENGINE_COMPONENT(HotDogBun)
};

// The sausage on the grill, then on the dish (on the Bun layer).
class HotDogBunBurn : public Kit::DragPiece<HotDogBunBurn> {
  ENGINE_COMPONENT(HotDogBunBurn)
 public:

  void OnDrag(const engine::ui::DragGesture& g);
};

// The top bread on the top-bread shelf.
class HotDogBreadUpDrag : public Games::FastFood::HotDogBreadUpDragOf<HotDogBreadUpDrag, LevelStations> {
  ENGINE_COMPONENT(HotDogBreadUpDrag)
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
