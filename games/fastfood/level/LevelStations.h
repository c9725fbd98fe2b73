#pragma once
// The level's classes, as the stations both modes share (games/fastfood/common) know them.
#include "engine/core/Node.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/LevelData.h"

namespace Games::FastFoodMaker {

class FrechFriesManager;
class FriesBox;
class Friesitem;
class FriesSouce;
class HotDogManager;
class HotDogBreadDown;
class HotDogBun;
class HotDogBreadUpDrag;
class HotDogSouse;

struct LevelStations {
  using Controller = FastFoodMaker::FastFoodMainManager;
  using Anchors = FastFoodMaker::FrenchFriesTargetManager;
  using Fries = FastFoodMaker::FrechFriesManager;
  using FriesBox = FastFoodMaker::FriesBox;
  using Friesitem = FastFoodMaker::Friesitem;
  using FriesSouce = FastFoodMaker::FriesSouce;
  using HotDog = FastFoodMaker::HotDogManager;
  using HotDogBreadDown = FastFoodMaker::HotDogBreadDown;
  using HotDogBun = FastFoodMaker::HotDogBun;
  using HotDogBreadUpDrag = FastFoodMaker::HotDogBreadUpDrag;
  using HotDogSouse = FastFoodMaker::HotDogSouse;
  // A new layer of the dish, as the level's templates are.
  static engine::Node* MakeLayer(engine::Node* templ);
};

}  // namespace Games::FastFoodMaker
