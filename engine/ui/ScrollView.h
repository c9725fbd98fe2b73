#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, with inertia and
// elastic or clamped edges, and optional scroll bars that follow it and can drive it.
//
// Normalized position per axis, 0..1: 0 shows the content's left (bottom) edge at the viewport's
// left (bottom) edge, 1 its right (top) edge at the viewport's right (top) edge. Content smaller
// than the viewport reads 0 or 1.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public DragHandler {
  ENGINE_COMPONENT(ScrollView)
 public:
  ScrollView() = default;
  ScrollView(const ScrollView& o);

  // The moving rectangle, a child of the viewport.
  Ref<RectLayout> content;
  // The visible window (default: this node's layout).
  Ref<RectLayout> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back from past an edge
  bool inertia = true;
  float decelerationRate = 0.135f;  // part of the speed left after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  Signal<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetNormalizedPosition(Vec2 v);
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);

  // Bounds of the viewport and of the content, in the viewport's local units.
  Rect viewBounds() const;
  Rect contentBounds() const;

  void OnDragBegin(const PointerEvent& e) override;
  void OnDragMove(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  RectLayout* view() const;
  // The content bounds used for limits: padded to the viewport's size when smaller.
  Rect LimitBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetNormalized(float v, int axis);
  void SetContentPosition(Vec2 p);
  void UpdateScrollbars(Vec2 offset);
  void BindScrollbars();
  bool LocalCursor(const PointerEvent& e, Vec2* local) const;

  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointerStartLocal_{};
  Vec2 contentStartPosition_{};
  Vec2 prevPosition_{};
  Rect prevView_{}, prevContent_{};
  bool havePrev_ = false;
  uint64_t hListener_ = 0, vListener_ = 0;
  Ref<Scrollbar> hBound_, vBound_;
};

}  // namespace engine::ui
