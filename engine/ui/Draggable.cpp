/*
 * Turns pointer events into drag gestures for listeners. The start point and time are stored when
 * the drag begins and repeated in every later gesture, while InterfaceSystem holds which component
 * is being dragged.
 */
#include "engine/ui/Draggable.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystem.h"

namespace engine::ui {

bool DragGesture::IsOver(const RectLayout* rect) const { return Draggable::IsTouchOver(position, rect); }

bool Draggable::IsTouchOver(Vec2 screen, const RectLayout* rect) {
  if (!rect || !rect->node()) return false;
  return rect->ContainsScreenPoint(screen);
}

bool Draggable::isDragging() const { return InterfaceSystem::dragTarget() == this; }

void Draggable::Cancel() { InterfaceSystem::CancelDrag(this); }

DragGesture Draggable::Make(const PointerEvent& e) const {
  DragGesture g;
  g.position = e.position;
  g.startPosition = startScreen_;
  g.deltaPosition = e.delta;
  g.worldPosition = e.worldPosition;
  g.startWorldPosition = startWorld_;
  // Measured on unscaled time, so slowing or pausing the game's time scale does not stretch it.
  g.actionTime = static_cast<float>(Time::unscaledTime() - startTime_);
  g.drag = const_cast<Draggable*>(this);
  return g;
}

void Draggable::OnDragBegin(const PointerEvent& e) {
  // These three fields must be set before Make, which reads them; otherwise the first gesture
  // would carry the previous drag's start.
  startScreen_ = e.pressPosition;
  startWorld_ = e.worldPosition;
  startTime_ = Time::unscaledTime();
  onDragStart.Invoke(Make(e));
}

void Draggable::OnDragMove(const PointerEvent& e) { onDrag.Invoke(Make(e)); }

void Draggable::OnDragEnd(const PointerEvent& e) {
  onDragEnd.Invoke(Make(e));
}

}  // namespace engine::ui
