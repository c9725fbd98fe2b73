#pragma once
// Small pieces of both toy-shop scenes: the tick of an order row, the slide-in of the cart and the
// list, the scrolling belt picture and a guard against repeated taps on a button.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Games::ToyShop {

// The tick of an order row: it pops in (with its particles, when set) when the row is done.
class TickMark : public engine::Component {
  ENGINE_COMPONENT(TickMark)
 public:
  inline static engine::Ref<TickMark> Ins;  // the one made last

  engine::Ref<engine::ui::Image> image;                // taken from its own object when enabled
  engine::Ref<engine::ParticleSystem> particleSystem;  // optional

  // Particles; the tick scales from 0 to 1 in 0.5 s with an out-back ease.
  void Animate();

 protected:
  void OnCreate() override { Ins = this; }
  void OnEnable() override;
};

// Moves its object to `baseTransform` on the first frame; Wait() slides it to `targetTransform`
// in 0.75 s, 1.2 s after it is called.
class MenuAnimation : public engine::Component {
  ENGINE_COMPONENT(MenuAnimation)
 public:
  engine::Ref<engine::Node> baseTransform;
  engine::Ref<engine::Node> targetTransform;

  engine::Routine Wait();

 protected:
  void OnStart() override;
};

// The belt picture: the upper run slides one way and the lower run the other while the belt runs;
// the wheel at its end turns all the time. A mode says when the belt runs and when everything
// stands (BeltRuns, Halted).
class BeltScrollerBase : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> upside;
  engine::Ref<engine::ui::Image> downSide;
  engine::Ref<engine::ui::Image> halfCircle;
  float speed = 10;
  float rotateSpeed = 10;
  float offset = 0.08f;

  BeltScrollerBase() = default;
  BeltScrollerBase(const BeltScrollerBase&) = default;

 protected:
  virtual bool BeltRuns() const = 0;
  virtual bool Halted() const { return false; }
  void OnUpdate() override;
  void OnDisable() override;
};

// A mode's belt picture: the belt runs while its play view's (`View::instance`) `_isBeltCheck` is on.
template <class View>
class BeltScrollerOf : public BeltScrollerBase {
 public:
  BeltScrollerOf() = default;
  BeltScrollerOf(const BeltScrollerOf&) = default;

 protected:
  bool BeltRuns() const override {
    const View* view = View::instance.get();
    return view && view->_isBeltCheck;
  }
};

// The hint over the belt: its picture fills in over 0.5 s and its words (a child label) fade in
// with it; and its fade out over 0.1 s.
void FillInHint(engine::ui::Image* hint);
void FadeOutHint(engine::ui::Image* hint);

// A button that ignores taps for 1 s after each tap.
class TapGuard : public engine::Component {
  ENGINE_COMPONENT(TapGuard)
  ENGINE_OPS(TapGuard, engine::Component, {"EnableButton", &TapGuard::EnableButton})
 public:
  engine::Ref<engine::ui::Button> button;

  void OnButtonClick();
  void EnableButton();

 protected:
  void OnStart() override;
};

}  // namespace Games::ToyShop
