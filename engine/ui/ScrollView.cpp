/*
 * Moves a content rectangle inside a viewport from drags, inertia, edge springs and scroll bars.
 * Drag calls place the content directly, measured from the press point, while OnLateUpdate derives
 * velocity from that motion and, once the drag is over, carries it on or springs back from an
 * edge. Limits come from CalculateOffset, which compares content and view bounds in the viewport's
 * local space. OnLateUpdate ends by comparing with the previous state, and a change updates the
 * bars and notifies listeners.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Takes temporaries such as the result of Rect::min(), which cannot bind to the reference overload
// above.
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Eases the overshoot so that it approaches the view size without reaching it. An overshoot of 100
// in a view of 200 shows as about 43: (1 - 1 / 1.275) * 200. The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True once the step reaches or passes the target from either side; snapping there prevents
  // oscillation around the edge.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

// Velocity, drag state and bound listeners are left out, so a copy starts at rest and binds the
// bars itself.
ScrollView::ScrollView(const ScrollView& o)
    : Component(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
      movementType(o.movementType), elasticity(o.elasticity), inertia(o.inertia), decelerationRate(o.decelerationRate),
      horizontalScrollbar(o.horizontalScrollbar), verticalScrollbar(o.verticalScrollbar), onValueChanged(o.onValueChanged) {}

RectLayout* ScrollView::view() const {
  if (RectLayout* v = viewport.get()) return v;
  return node() ? node()->Get<RectLayout>() : nullptr;
}

Rect ScrollView::viewBounds() const {
  RectLayout* v = view();
  return v ? v->rect() : Rect{};
}

// All four corners are converted, so scaled or rotated content gets its enclosing box in viewport
// space.
Rect ScrollView::contentBounds() const {
  RectLayout* v = view();
  RectLayout* c = content.get();
  if (!v || !c) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Vec3& w : corners) {
    Vec2 l;
    if (!v->WorldToLocal(w.xy(), &l)) return {};
    x0 = std::min(x0, l.x);
    y0 = std::min(y0, l.y);
    x1 = std::max(x1, l.x);
    y1 = std::max(y1, l.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Rect ScrollView::LimitBounds() const {
  Rect cb = contentBounds(), vb = viewBounds();
  Vec2 pivot = content ? content->pivot() : Vec2{0.5f, 0.5f};
  // Content smaller than the view: treat it as view-sized, placed by its pivot.
  if (cb.width < vb.width) {
    // The padding is split by the pivot: content 120 wide in a view of 200 gains 80, all on the
    // right for pivot 0, or 40 on each side for 0.5.
    float excess = vb.width - cb.width;
    cb.x -= excess * pivot.x;
    cb.width = vb.width;
  }
  if (cb.height < vb.height) {
    float excess = vb.height - cb.height;
    cb.y -= excess * pivot.y;
    cb.height = vb.height;
  }
  return cb;
}

// Returns the correction that brings the content back to its limits after moving by delta. With a
// view of 0..200 and content at 30..430 the x correction is -30. LimitBounds makes the content at
// least view-sized, so a gap is corrected on one side per axis.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == ScrollMovement::Unrestricted) return offset;
  Rect cb = LimitBounds(), vb = viewBounds();
  Vec2 mn = cb.min() + delta, mx = cb.max() + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    if (At(mn, axis) > At(vb.min(), axis)) At(offset, axis) = At(vb.min(), axis) - At(mn, axis);
    else if (At(mx, axis) < At(vb.max(), axis)) At(offset, axis) = At(vb.max(), axis) - At(mx, axis);
  }
  return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller computed.
void ScrollView::SetContentPosition(Vec2 p) {
  RectLayout* c = content.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (!(p == cur)) c->SetAnchoredPosition(p);
}

float ScrollView::horizontalNormalizedPosition() const {
  Rect cb = contentBounds(), vb = viewBounds();
  if (cb.width <= vb.width) return vb.xMin() > cb.xMin() ? 1.0f : 0.0f;
  // With content at -100..500 and a view of 0..200 this is 100 / (600 - 200) = 0.25.
  return (vb.xMin() - cb.xMin()) / (cb.width - vb.width);
}

float ScrollView::verticalNormalizedPosition() const {
  Rect cb = contentBounds(), vb = viewBounds();
  if (cb.height <= vb.height) return vb.yMin() > cb.yMin() ? 1.0f : 0.0f;
  return (vb.yMin() - cb.yMin()) / (cb.height - vb.height);
}

void ScrollView::SetNormalized(float v, int axis) {
  RectLayout* c = content.get();
  if (!c) return;
  Rect cb = contentBounds(), vb = viewBounds();
  // The part of the content that does not fit. For content 600, view 0..200 and v = 0.25 it is
  // 400, so the content's low edge should sit at -100.
  float hidden = At(cb.size(), axis) - At(vb.size(), axis);
  float wantMin = At(vb.min(), axis) - v * hidden;
  Vec2 p = c->anchoredPosition();
  float np = At(p, axis) + wantMin - At(cb.min(), axis);
  // Tiny differences are ignored, so setting the current position again does not kill the
  // velocity.
  if (std::fabs(np - At(p, axis)) > 0.01f) {
    At(p, axis) = np;
    c->SetAnchoredPosition(p);
    At(velocity_, axis) = 0;
  }
}

void ScrollView::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollView::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
void ScrollView::SetNormalizedPosition(Vec2 v) {
  SetNormalized(v.x, 0);
  SetNormalized(v.y, 1);
}

bool ScrollView::LocalCursor(const PointerEvent& e, Vec2* local) const {
  RectLayout* v = view();
  return v && v->WorldToLocal(e.worldPosition.xy(), local);
}

void ScrollView::OnDragBegin(const PointerEvent& e) {
  if (!content || !view()) return;
  // Measured from where the finger went down, so the content follows the finger exactly (the
  // distance moved before the drag began is not lost).
  Canvas* cv = node()->GetInParent<Canvas>(true);
  Vec2 pressWorld = cv ? cv->ScreenToWorld(e.pressPosition) : DefaultScreenToWorld(e.pressPosition);
  Vec2 l;
  if (!view()->WorldToLocal(pressWorld, &l)) return;
  // Stored in viewport space, which stays still while the content moves under the finger.
  pointerStartLocal_ = l;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDragMove(const PointerEvent& e) {
  RectLayout* c = content.get();
  if (!dragging_ || !c) return;
  Vec2 l;
  if (!LocalCursor(e, &l)) return;
  Vec2 pos = contentStartPosition_ + (l - pointerStartLocal_);
  // CalculateOffset measures from where the content is now, so it needs the step from there, not
  // the target itself.
  Vec2 offset = CalculateOffset(pos - c->anchoredPosition());
  pos += offset;
  if (movementType == ScrollMovement::Elastic) {
    Rect vb = viewBounds();
    // pos already sits at the edge here; subtracting the eased overshoot lets it go past by a
    // reduced amount. Offset -100 in a view of 200 ends about 43 beyond.
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
  }
  SetContentPosition(pos);
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging_ = false; }

void ScrollView::BindScrollbars() {
  // The scroll bars drive the view through run-time listeners (a copy binds its own).
  if (hBound_.get() != horizontalScrollbar.get()) {
    if (Scrollbar* old = hBound_.get()) old->onValueChanged.RemoveListener(hListener_);
    hBound_ = horizontalScrollbar;
    if (Scrollbar* h = hBound_.get())
      hListener_ = h->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
  }
  if (vBound_.get() != verticalScrollbar.get()) {
    if (Scrollbar* old = vBound_.get()) old->onValueChanged.RemoveListener(vListener_);
    vBound_ = verticalScrollbar;
    if (Scrollbar* v = vBound_.get())
      vListener_ = v->onValueChanged.AddListener([this](float x) { SetVerticalNormalizedPosition(x); });
  }
}

void ScrollView::OnEnable() {
  BindScrollbars();
  havePrev_ = false;
}

void ScrollView::OnDisable() {
  // The listeners capture this view, so they must not stay on bars that it no longer follows.
  if (Scrollbar* h = hBound_.get()) h->onValueChanged.RemoveListener(hListener_);
  if (Scrollbar* v = vBound_.get()) v->onValueChanged.RemoveListener(vListener_);
  hBound_.Reset();
  vBound_.Reset();
  // A disabled handler may never get its end call. Clearing the flag also makes OnDragMove ignore
  // further moves of the same press after enabling again.
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::UpdateScrollbars(Vec2 offset) {
  Rect cb = contentBounds(), vb = viewBounds();
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // The handle shrinks while the content is past an edge: view 200 and content 800 give 0.25,
    // and an overshoot of 100 gives 0.125.
    h->SetSize(cb.width > 0 ? Clamp01((vb.width - std::fabs(offset.x)) / cb.width) : 1);
    // A notifying set would come back through the bound listener and let the bar drive the view it
    // is following.
    h->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar.get()) {
    v->SetSize(cb.height > 0 ? Clamp01((vb.height - std::fabs(offset.y)) / cb.height) : 1);
    v->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

void ScrollView::OnLateUpdate() {
  BindScrollbars();
  RectLayout* c = content.get();
  if (!c) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // An axis past its edge springs back, even with inertia off; the spring takes over the
      // current velocity.
      if (movementType == ScrollMovement::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(pos, axis) = SmoothDamp(At(pos, axis), At(pos, axis) + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at 0.135, a speed of 1000 falls to
        // about 367 after half a second.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(pos, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    if (movementType == ScrollMovement::Clamped) {
      // Computed again for the new position, so that inertia stops at the edge within this frame.
      offset = CalculateOffset(pos - c->anchoredPosition());
      pos += offset;
    }
    SetContentPosition(pos);
  }
  Vec2 now = c->anchoredPosition();
  if (dragging_ && inertia && dt > 0 && havePrev_) {
    Vec2 newVelocity = (now - prevPosition_) / dt;
    // Blending smooths uneven pointer motion: at 60 frames per second each frame contributes about
    // a sixth. Holding still feeds in zeros, so a release after a pause hardly throws the content.
    velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  Rect vb = viewBounds(), cb = contentBounds();
  if (!havePrev_ || !(vb == prevView_) || !(cb == prevContent_) || !(now == prevPosition_)) {
    UpdateScrollbars(offset);
    // The first pass after enabling only records state and sets the bars, without reporting a
    // change.
    if (havePrev_) onValueChanged.Invoke(normalizedPosition());
    prevView_ = vb;
    prevContent_ = cb;
    prevPosition_ = now;
    havePrev_ = true;
  }
}

}  // namespace engine::ui
