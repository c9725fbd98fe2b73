#pragma once
// A part riding the conveyor belt (the root of a belt clone): it follows the belt's path from node
// to node and answers drags of its visible child. Dragged over the cart a wanted part flies into
// the cart with a spin and an unwanted one bounces back; dragged over the bounce zone it bounces;
// let go anywhere else it slides back onto its place on the belt. At the end of the belt it is
// thrown into the dustbin. Each mode says what is wanted and what a right drop does.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace Games::ToyShop {

// The objects of the scene a belt part works with (any may be absent).
struct BeltScene {
  const std::vector<engine::Ref<engine::Node>>* path = nullptr;  // node 0: start, last: the end
  engine::Node* dragParent = nullptr;                            // where a dragged part is carried
  engine::Node* dustbin = nullptr;
  engine::ParticleSystem* dustbinParticles = nullptr;
  const engine::ui::RectLayout* cart = nullptr;
  const engine::ui::RectLayout* bounceZone = nullptr;
  engine::Node* fallBack = nullptr;  // the first stop of a part flying into the cart
  engine::Node* cartLoad = nullptr;  // where a part lies once it is in the cart
  engine::Node* tutorial = nullptr;  // hidden when a drag starts
};

// The belt scene of a mode from its spawner (path, carry parent, dustbin, hand) and its play view
// (dustbin particles, cart, fall-back point); the bounce zone is named differently per mode.
template <class Spawner, class View>
BeltScene BeltSceneOf(const Spawner* gm, const View* view, const engine::ui::RectLayout* bounceZone) {
  BeltScene s;
  if (gm) {
    s.path = &gm->PathNode;
    s.dragParent = gm->parent.get();
    s.dustbin = gm->target.get();
    s.tutorial = gm->Tutorial.get();
    s.cartLoad = gm->cartLoad.get();
  }
  if (view) {
    s.dustbinParticles = view->dustBinParticle.get();
    s.cart = view->target.get();
    s.bounceZone = bounceZone;
    s.fallBack = view->fallBackPosition.get();
  }
  return s;
}

class BeltPartBase : public engine::Component {
 public:
  engine::Ref<engine::Node> Player;  // the moved object (the part's root)
  float MoveSpeed = 1;               // progress per second along one path segment
  float Timer = 0;                   // progress along the current segment
  engine::Vec3 CurrentPositionHolder;
  int CurrentNode = 0;
  engine::Vec2 startPosition;
  bool isCollected = false;
  engine::Ref<engine::Node> childObject;
  engine::Ref<engine::ui::Image> HoverImage;
  engine::Ref<engine::ui::Image> currentImage;
  bool isReachedLastNode = false;
  bool isDragging = false;

  BeltPartBase() = default;
  BeltPartBase(const BeltPartBase&) = default;

  void CheckNode();
  // Into the dustbin (once): the child flies to the bin, shrinks and turns, then RemoveObject.
  void RemoveAnimated();
  virtual void RemoveObject();
  engine::Routine DelayDustbinParticle();
  // The spinning flight of a taken part: to the fall-back point, then into the cart, shrinking to
  // the size of a part in the cart; there it lies behind the cart's wire.
  void BasketAnimation(engine::Node* child);
  // The size of a part in the cart (of its size on the belt): small enough to lie in the basket.
  static constexpr float kInCart = 0.55f;
  void Returned();

  void OnDragStart(const engine::ui::DragGesture& g);
  void OnDrag(const engine::ui::DragGesture& g);
  void OnDragEnd(const engine::ui::DragGesture& g);

  // The drag component of the visible child (null before the first frame or without one).
  engine::ui::Draggable* drag() const { return drag_.get(); }
  // The child has flown into the cart (it never comes back to the belt).
  bool inCart() const { return inCart_; }

 protected:
  virtual BeltScene Scene() const = 0;
  // The belt moves (parts advance along the path).
  virtual bool BeltRuns() const = 0;
  // Everything stands: no advance, no placing.
  virtual bool Halted() const { return false; }
  // Whether the part now over the cart is wanted, and the work of a right drop.
  virtual bool Wanted() const = 0;
  virtual void TakeRightPart() = 0;
  // The part reached the end of the belt with its child on it.
  virtual void AtBeltEnd() { RemoveAnimated(); }
  virtual void OnDragStarted() {}
  virtual void OnReturned() {}

  void OnStart() override;
  void OnUpdate() override;

  // The flight into the cart and the drag switched off for good.
  void FlyIntoCart();
  // Ends the drag, then no more drag events for this press.
  void Bounce(const engine::ui::DragGesture& g);
  engine::ui::Draggable* childDrag() const;

 private:
  engine::Ref<engine::ui::Draggable> drag_;
  bool inCart_ = false;
};

// A mode's belt part, bound to its spawner (`Spawner::instance`) and its play view
// (`View::instance`): the belt runs while the view's `_isBeltCheck` is on, and the part works with
// the spawner's and the view's objects (BeltSceneOf), the bounce zone being the view's `*kBounce`.
// The mode's class says what is wanted, what a right drop does and what else differs.
template <class Spawner, class View, engine::Ref<engine::ui::RectLayout> View::*kBounce>
class BeltPartOf : public BeltPartBase {
 public:
  BeltPartOf() = default;
  BeltPartOf(const BeltPartOf&) = default;

 protected:
  BeltScene Scene() const override {
    const View* view = View::instance.get();
    return BeltSceneOf(Spawner::instance.get(), view, view ? (view->*kBounce).get() : nullptr);
  }
  bool BeltRuns() const override {
    const View* view = View::instance.get();
    return view && view->_isBeltCheck;
  }
};

// The picture of a belt part: it takes the drag of its own object (the picture follows the
// finger) and hands the three events to the part that carries it.
class BeltPicture : public engine::Component {
  ENGINE_COMPONENT(BeltPicture)
 public:
  engine::Ref<BeltPartBase> part;

 protected:
  void OnStart() override;
};

}  // namespace Games::ToyShop
