#pragma once
// The stations of the coffee counter: the cups of the cup shelf (one goes onto the machine), the
// large cups (one per kind: filled at the machine, put on the carpet, decorated, topped and served,
// checked against the customers' orders, or thrown into the dustbin after a wrong serve or once
// the customer it was made for has left), the ice-cream bottle and the setter of the coffee and
// ice-cream streams.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "games/coffee/common/CoffeeCommon.h"
#include "shell/kit/DragPiece.h"

namespace Games::CoffeeMakerMiniGame {

// How many of the served sprites the order holds, every entry against every one: the serve matches
// when each served sprite is ordered and the order holds no more than was served.
bool OrderMatches(const std::vector<std::shared_ptr<engine::Sprite>>& order,
                  const std::vector<std::shared_ptr<engine::Sprite>>& served);

// Opens the dustbin for a finished cup that nobody wants any more (see FillCupPhase::OfferToDustbin).
void OfferUnwantedCupToDustbin();

// A cup of the shelf: onto the machine it puts the large cup of its kind there.
class CupShalfPhase : public Kit::DragPiece<CupShalfPhase> {
  ENGINE_COMPONENT(CupShalfPhase)
 public:
  engine::Ref<engine::ui::Image> cupImg;
  std::shared_ptr<engine::Sprite> cup;
  engine::Color color = engine::Color::White();
  std::string cupShalfName;
  int index = 0;
  engine::Sequence Sequence;

  void FillCupTutorial();
  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

 protected:
  void OnStart() override;
};

// A large cup of one kind (the common large cup): it comes out under the machine with the shelf
// cup of its kind, goes onto the carpet, is decorated and topped with ice cream, and is served to
// either customer, checked against the orders, or thrown into the dustbin after a wrong serve.
class FillCupPhase : public CoffeeShared::CupPiece<FillCupPhase> {
  ENGINE_COMPONENT(FillCupPhase)
 public:
  std::string fillCupName;
  engine::Color decorationImgColor = engine::Color(1, 1, 1, 0);
  engine::Ref<engine::ui::Image> IceCream;
  engine::Ref<engine::ui::Image> fullCup;
  engine::Ref<engine::ui::Image> fullDecorateImg;
  // Whom the cup is being made for: the waiting customer that had ordered its kind when it came
  // out under the machine (none: nobody had).
  bool madeToOrder = false;
  engine::Ref<engine::Node> orderedBy;

  // Once finished (decorated), a cup whose customer has left and that no waiting customer ordered
  // can go into the dustbin without a life lost: the dustbin opens and the hand shows the way.
  void OfferToDustbin();
  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  engine::Routine DelayCupOff();
  engine::Routine LeftCustomerCoinOn();
  engine::Routine RightCustomerCoinOn();
  engine::Routine DelayLeftIdleWrong();
  engine::Routine DelayRightIdleWrong();
  engine::Routine DelayDustbinMove();
  engine::Routine DelaydustbinTutorial();
  engine::Routine DelayDustbinCandyDown();
  void ResetdustbinCandy();

 protected:
  void OnStart() override;

 private:
  void TutorialDrag(const engine::ui::DragGesture& g);
  // A serve to one side (left: the left customer); true when it took the cup.
  bool ServeTo(const engine::ui::DragGesture& g, bool left);
};

class LargeCupObjectParent : public engine::Component {
  ENGINE_COMPONENT(LargeCupObjectParent)
 public:
  std::vector<engine::Ref<FillCupPhase>> largeCupParent;
};

class IceCreameDragBottle : public Kit::DragPiece<IceCreameDragBottle> {
  ENGINE_COMPONENT(IceCreameDragBottle)
 public:
  bool _IsIceCreamDone = false;

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);
  engine::Routine DelayIceCreamOn();
};

}  // namespace Games::CoffeeMakerMiniGame

// Sets the coffee (SetCoffeeParticle) and ice-cream streams for the cup on the machine.
class CoffeeParticles : public Games::CoffeeShared::CupStreams {
  ENGINE_COMPONENT(CoffeeParticles)
 public:
  inline static engine::Ref<CoffeeParticles> instance;

  engine::Ref<engine::ParticleSystem> IceCreamParticleSystem;
  float skyBlueIceCream = 0.3f;
  float cupIceCream = 0.3f;

  void SetIceCreamParticle();

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};
