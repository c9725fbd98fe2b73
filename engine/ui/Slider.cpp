/*
 * Turns pointer positions and values set by code into a clamped, stored value, and that value into
 * anchors for the fill and the handle. In both controls the value changes only in Set, which
 * stores it and redraws before it raises onValueChanged, so a listener reads the new value. A
 * slider jumps to the pointer on a press or drag. A scroll bar moves by the distance from where
 * the drag began, so OnDragBegin has to come before OnDragMove.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine::ui {
namespace {
int AxisOf(SlideDirection d) { return (d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft) ? 0 : 1; }
// A reversed direction starts at the max edge of its axis, so callers mirror the position as 1 -
// t.
bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The pointer's position along an area's axis, 0 at its min edge and 1 at its max edge.
bool PointerAlong(const RectLayout& area, const PointerEvent& e, int axis, float* t) {
  Vec2 local;
  if (!area.WorldToLocal(e.worldPosition.xy(), &local)) return false;
  Rect r = area.rect();
  float len = axis == 0 ? r.width : r.height;
  // An empty area would mean dividing by zero. On false *t is left unset, so callers must check
  // the result first.
  if (len <= 0) return false;
  *t = (At(local, axis) - At(r.min(), axis)) / len;
  return true;
}
}  // namespace

// ---------------------------------------------------------------- Slider

void Slider::Set(float v, bool notify) {
  // minValue may lie above maxValue, while std::clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding: with wholeNumbers, going from 2.1 to 2.4 stays at 2 and raises
  // nothing.
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. Swapped ends work: 7 in a range from 10 to 0 gives -3 / -10 =
  // 0.3.
  if (Approximately(minValue, maxValue)) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int axis = AxisOf(direction);
  bool rev = Reversed(direction);
  if (RectLayout* f = fillRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // At t = 0.3 the fill spans 0.7 to 1 when reversed and 0 to 0.3 otherwise.
    if (rev) At(mn, axis) = 1 - t;
    else At(mx, axis) = t;
    f->SetAnchors(mn, mx);
  }
  if (RectLayout* h = handleRect.get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    At(mn, axis) = At(mx, axis) = rev ? 1 - t : t;
    h->SetAnchors(mn, mx);
  }
}

void Slider::SetFromPointer(const PointerEvent& e) {
  if (!IsInteractable()) return;
  // The pointer is measured in the area the handle moves in, else in the fill's area, else in the
  // slider's own rectangle.
  RectLayout* area = nullptr;
  if (RectLayout* h = handleRect.get(); h && h->node()->parent()) area = h->node()->parent()->Get<RectLayout>();
  if (!area)
    if (RectLayout* f = fillRect.get(); f && f->node()->parent()) area = f->node()->parent()->Get<RectLayout>();
  if (!area && node()) area = node()->Get<RectLayout>();
  if (!area) return;
  int axis = AxisOf(direction);
  float t;
  if (!PointerAlong(*area, e, axis, &t)) return;
  t = Clamp01(t);
  SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPress(const PointerEvent& e) {
  Control::OnPress(e);
  SetFromPointer(e);
}
void Slider::OnDragBegin(const PointerEvent& e) { SetFromPointer(e); }
void Slider::OnDragMove(const PointerEvent& e) { SetFromPointer(e); }

void Slider::OnEnable() {
  Control::OnEnable();
  // Brings a value set up outside the range back into it and places the visuals, without telling
  // listeners.
  Set(value_, false);
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::Set(float v, bool notify) {
  v = Clamp01(v);
  // With 5 steps the stops are 0.25 apart: 0.3 * 4 = 1.2 rounds to 1 and gives 0.25. One step
  // would divide by zero, so it counts as continuous.
  if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  size_ = Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectLayout* h = handleRect.get();
  if (!h) return;
  int axis = AxisOf(direction);
  float v = Reversed(direction) ? 1 - value_ : value_;
  Vec2 mn{0, 0}, mx{1, 1};
  // The handle keeps inside the area: with size 0.2, value 0.5 spans 0.4 to 0.6 and value 1 spans
  // 0.8 to 1.
  At(mn, axis) = v * (1 - size_);
  At(mx, axis) = At(mn, axis) + size_;
  h->SetAnchors(mn, mx);
}

void Scrollbar::OnDragBegin(const PointerEvent& e) {
  dragStartValue_ = value_;
  RectLayout* area = handleRect && handleRect->node()->parent() ? handleRect->node()->parent()->Get<RectLayout>() : nullptr;
  Vec2 local{};
  if (area) area->WorldToLocal(e.worldPosition.xy(), &local);
  dragStartLocal_ = local;
}

void Scrollbar::OnDragMove(const PointerEvent& e) {
  if (!IsInteractable()) return;
  RectLayout* area = handleRect && handleRect->node()->parent() ? handleRect->node()->parent()->Get<RectLayout>() : nullptr;
  if (!area) return;
  Vec2 local;
  if (!area->WorldToLocal(e.worldPosition.xy(), &local)) return;
  int axis = AxisOf(direction);
  // Only the part the handle leaves free is travel: in an area 500 long with size 0.2, moving 100
  // changes the value by 100 / 400 = 0.25.
  float length = At(area->rect().size(), axis) * (1 - size_);
  if (length <= 0) return;
  float dv = (At(local, axis) - At(dragStartLocal_, axis)) / length;
  // Counted from the drag's start, not from the last move, so small moves still add up when the
  // value snaps to steps.
  SetValue(dragStartValue_ + (Reversed(direction) ? -dv : dv));
}

void Scrollbar::OnEnable() {
  Control::OnEnable();
  Set(value_, false);
}

}  // namespace engine::ui
