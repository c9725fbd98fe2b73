#pragma once
// The fries station: the empty box, the raw fries, the fryer and its button, the scoop and the two
// fries sauce bottles; the manager also owns the serve hint and the hand stop of every dish.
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
#include "shell/kit/DragPiece.h"

namespace Games::FastFoodMaker {

class FriesSouce;

class FrechFriesManager : public engine::Component {
  ENGINE_COMPONENT(FrechFriesManager)
  ENGINE_OPS(FrechFriesManager, engine::Component, {"TapFriesTool", &FrechFriesManager::TapFriesTool},
             {"StopTutorial", &FrechFriesManager::StopTutorial})

 public:
  inline static engine::Ref<FrechFriesManager> Instance;

  int FrechFriesCurrentPhase = 0;
  // The shelf slot: the shelf shown for the current dish.
  engine::Ref<engine::Node> friesObj;
  engine::Ref<engine::ui::Image> largeFriesBox;
  engine::Ref<engine::ui::Image> largeFriesChips;
  std::shared_ptr<engine::Sprite> brownFries;
  std::shared_ptr<engine::Sprite> friesOil;
  std::shared_ptr<engine::Sprite> friesWithBowl;
  std::shared_ptr<engine::Sprite> emptyBox;
  engine::Ref<engine::Node> friesScoop;
  engine::Ref<engine::Node> ScoopObj;
  engine::Ref<engine::ui::Button> friesBtn;
  engine::Ref<FriesSouce> friesredSouce;
  engine::Ref<FriesSouce> friesgreenSouce;
  int friesRandomSouce = 0;

  void TapFriesTool();
  void CreateFriesScoopBox();
  void StopTutorial();
  void FriesBoxTutorial();
  void FriesTutorial();
  void TapFriesMachienTutorial();
  void FriesScoopTutorial();
  void FriesSouceTutorial();
  void FriesServe();
  void ResetFries();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

// The empty fries box on the ingredient shelf.
class FriesBox : public Kit::PicturePiece<FriesBox, 2> {
  ENGINE_COMPONENT(FriesBox)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
};

// The raw fries on the ingredient shelf.
class Friesitem : public Kit::DragPiece<Friesitem> {
  ENGINE_COMPONENT(Friesitem)
 public:
  engine::Ref<engine::ui::Image> friesImg;
  std::shared_ptr<engine::Sprite> fries;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  engine::Routine DelayFriesBoil();
  engine::Routine DelayTutorial();

 protected:
  void OnStart() override;
};

// The scoop, made when the fryer button is tapped.
class FriesScoop : public Kit::DragPiece<FriesScoop> {
  ENGINE_COMPONENT(FriesScoop)
 public:

  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayOpenBox();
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
