#pragma once
// What interface components can implement to hear the pointer. A component that derives from one
// of these receives the matching calls when the pointer acts on its node or on a node below it
// that catches touches (the nearest enabled handler up the hierarchy gets the call).
//
//   press      the pointer goes down over the element
//   release    the pointer that pressed the element goes up (wherever it is then)
//   click      press and release over the same element (not when a drag of another handler began)
//   drag       begins once the pointer has moved `dragThreshold()` interface units from where it
//              went down (0: at once, on the press), then one move call EVERY frame while the
//              pointer is held (also when it does not move), and an end call on release.
//              While the handler is disabled (or its node inactive) it gets no calls; enabled
//              again with the same pointer still down it goes on getting move calls and the end
//              call. A handler that is disabled when the pointer goes up gets no end call.
#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace engine::ui {

struct PointerEvent {
  Vec2 position;        // screen pixels, origin top-left, y down
  Vec2 pressPosition;   // where the pointer went down (screen pixels)
  Vec2 delta;           // screen pixels moved since the previous frame
  Vec3 worldPosition;   // `position` in world units, through the canvas of the receiving element
  Node* pressed = nullptr;  // the element the pointer went down on (may be null)
  int gesture = 0;      // counts presses: the same for every call of one press-to-release
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPress(const PointerEvent& e) = 0;
};

class ReleaseHandler {
 public:
  virtual ~ReleaseHandler() = default;
  virtual void OnRelease(const PointerEvent& e) = 0;
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnClick(const PointerEvent& e) = 0;
};

class DragHandler {
 public:
  static constexpr float kDefaultDragThreshold = 10;  // interface units
  virtual ~DragHandler() = default;
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDragMove(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual float dragThreshold() const { return kDefaultDragThreshold; }
};

}  // namespace engine::ui
