#pragma once
// The pieces the player drags in the coffee level: the four pour items (beans bowl, ground-coffee
// bowl, sugar spoon, milk), each made anew for every customer, tilted over its target to pour
// and gone when it has poured; the cup objects, one per cup kind, filled at the machine, moved to
// the decoration spot and served; the setter of the machine's coffee stream; and a spare cup drag.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "shell/kit/DragPiece.h"

namespace Games::CoffeeMaker {

// A pour item: logs the start of its drag and is drawn above the play area while carried.
template <class Self>
class PourItem : public Kit::DragPiece<Self> {
 public:
  static constexpr int kCarriedOrder = 20;
  void OnDragStart(const engine::ui::DragGesture&) {
    engine::Log::Write("drag start");
    Kit::CarriedDragStart(this, kCarriedOrder);
  }
  void OnDragEnd(const engine::ui::DragGesture&) { Kit::CarriedDragEnd(this); }
};

class CoffeeBeansBowl : public PourItem<CoffeeBeansBowl> {
  ENGINE_COMPONENT(CoffeeBeansBowl)
 public:
  engine::Ref<engine::ui::Image> coffeeBeansBowlImg;
  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayBowlAnim();

 protected:
  void OnStart() override;
};

class CrushCoffeeBowl : public PourItem<CrushCoffeeBowl> {
  ENGINE_COMPONENT(CrushCoffeeBowl)
 public:
  engine::Ref<engine::ui::Image> crushCoffeeImg;
  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayBowlAnim();

 protected:
  void OnStart() override;
};

class SugerSpoon : public PourItem<SugerSpoon> {
  ENGINE_COMPONENT(SugerSpoon)
 public:
  engine::Ref<engine::ui::Image> sugerSpoon;
  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayBowlAnim();

 protected:
  void OnStart() override;
};

class DragMilk : public PourItem<DragMilk> {
  ENGINE_COMPONENT(DragMilk)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
  engine::Routine DelayMilBoxMove();

 protected:
  void OnStart() override;
};

// A cup object of one kind (the common large cup): it comes out under the machine with the milk of
// an order of its kind, goes to the decoration spot and is served to the one customer.
class CoffeeFillCupPhase : public CoffeeShared::CupPiece<CoffeeFillCupPhase> {
  ENGINE_COMPONENT(CoffeeFillCupPhase)
 public:
  std::string fillCupId;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  engine::Routine DelayCupAnim();
};

// The list of every cup object of the level (a scene setting).
class CoffeeLargeCupParent : public engine::Component {
  ENGINE_COMPONENT(CoffeeLargeCupParent)
 public:
  std::vector<engine::Ref<CoffeeFillCupPhase>> largeCupParent;
};

// Sets the coffee stream's length for the cup under the machine, so that it reaches into a cup of
// that height, and plays it (SetCoffeeParticle).
class CoffeeParticle : public CoffeeShared::CupStreams {
  ENGINE_COMPONENT(CoffeeParticle)
 public:
  inline static engine::Ref<CoffeeParticle> instance;

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};

// A spare cup drag onto the decoration spot.
class CoffeCup : public PourItem<CoffeCup> {
  ENGINE_COMPONENT(CoffeCup)
 public:
  void OnDrag(const engine::ui::DragGesture& g);
};

}  // namespace Games::CoffeeMaker
