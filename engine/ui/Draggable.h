#pragma once
// The drag component: put it on an interface element (with a graphic that catches touches on it
// or below it) and listen to its three events.
//
//   onDragStart  the finger goes down on the element
//   onDrag       every frame while the finger is held, moving or not (also the frame it went down)
//   onDragEnd    the finger is lifted
// The element does not move by itself: a listener moves it (usually to the touch's world
// position, which lies on the element's canvas).
//
// Switching the component off (or deactivating its node) during a drag ends that drag silently:
// no onDragEnd. Switching it on again while the same finger is still down resumes the drag
// (onDrag goes on, onDragEnd comes on release). A component that is off when the finger goes down
// does not take the touch.
//
// Cancel() ends the drag under way for good: no onDragEnd (a listener that wants its end work done
// calls it itself first), no more onDrag for this press, also when the component is switched off
// and on again; the next press starts a new drag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Draggable;

// One drag step as the listeners see it.
struct DragGesture {
  Vec2 position;            // the touch, screen pixels (origin top-left, y down)
  Vec2 startPosition;       // where the finger went down, screen pixels
  Vec2 deltaPosition;       // screen pixels since the previous frame
  Vec3 worldPosition;       // the touch on the element's canvas, world units
  Vec3 startWorldPosition;  // where the finger went down, world units
  float actionTime = 0;     // seconds since the finger went down (real time)
  Draggable* drag = nullptr;

  // Whether this touch lies over the rectangle (see Draggable::IsTouchOver).
  bool IsOver(const RectLayout* rect) const;
};

class Draggable : public Component, public DragHandler {
  ENGINE_COMPONENT(Draggable)
 public:
  Draggable() = default;
  Draggable(const Draggable&) = default;

  Signal<const DragGesture&> onDragStart;
  Signal<const DragGesture&> onDrag;
  Signal<const DragGesture&> onDragEnd;

  // A drag of this component is under way (also while it is switched off and may resume).
  bool isDragging() const;

  // Ends the drag under way now and for the rest of this press (see above). Nothing without one.
  void Cancel();

  // Whether a screen point lies over an interface rectangle, through the rectangle's canvas and
  // transform; works for hidden and inactive elements too.
  static bool IsTouchOver(Vec2 screen, const RectLayout* rect);

  void OnDragBegin(const PointerEvent& e) override;
  void OnDragMove(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;
  float dragThreshold() const override { return 0; }

 private:
  DragGesture Make(const PointerEvent& e) const;
  Vec2 startScreen_{};
  Vec3 startWorld_{};
  double startTime_ = 0;
};

}  // namespace engine::ui
