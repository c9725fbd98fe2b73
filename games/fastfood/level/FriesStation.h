#pragma once
// The fries station: the empty box, the raw fries, the fryer and its button, the scoop and the two
// fries sauce bottles (the station of games/fastfood/common, with the level's reset, box phase and
// fryer hint); the manager also owns the serve hint and the hand stop of every dish.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/fastfood/common/FriesStation.h"
#include "games/fastfood/level/LevelStations.h"
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

class FrechFriesManager : public Games::FastFood::FriesStation<FrechFriesManager, LevelStations> {
  ENGINE_COMPONENT(FrechFriesManager)
  ENGINE_OPS(FrechFriesManager, engine::Component, {"TapFriesTool", &FrechFriesManager::TapFriesTool},
             {"StopTutorial", &FrechFriesManager::StopTutorial})

 public:
  // The hint from the dish to the customer.
  void FriesServe();
  // The dish back at rest and the fries station cleared.
  void ResetFries();
};

// The empty fries box on the ingredient shelf.
class FriesBox : public Games::FastFood::FriesBoxOf<FriesBox, LevelStations> {
  ENGINE_COMPONENT(FriesBox)
 public:
  void OnSpot(FrechFriesManager* fries) { fries->FrechFriesCurrentPhase = 1; }
};

// The raw fries on the ingredient shelf.
class Friesitem : public Games::FastFood::FriesitemOf<Friesitem, LevelStations> {
  ENGINE_COMPONENT(Friesitem)
 public:
  static constexpr double kFryerHintDelay = 2.0;
};

// The scoop, made when the fryer button is tapped.
class FriesScoop : public Games::FastFood::FriesScoopOf<FriesScoop, LevelStations> {
  ENGINE_COMPONENT(FriesScoop)
};

// A fries sauce bottle: index 0 the green one, 1 the red one.
class FriesSouce : public Kit::CarriedPiece<FriesSouce, 5> {
  ENGINE_COMPONENT(FriesSouce)
  ENGINE_OPS(FriesSouce, Kit::DragPiece<FriesSouce>, {"DelayDragOn", &FriesSouce::DelayDragOn})
 public:
  int index = 0;

  void OnDrag(const engine::ui::DragGesture& g);
  void DelayDragOn();
};

}  // namespace Games::FastFoodMaker
