#pragma once
// Rectangular layout of an interface element, on top of the node's transform.
//
// The node's local position is the element's pivot, in the parent's local space. The parent's
// rectangle (the RectLayout of the parent node, or an empty rectangle at the parent's origin when
// it has none) and the anchors give the reference point and the stretched part of the size:
//   anchor reference = parent rect min + parent rect size * lerp(anchorMin, anchorMax, pivot)
//   anchoredPosition = localPosition.xy - anchor reference
//   size             = parent rect size * (anchorMax - anchorMin) + sizeDelta
//   local rect       = (-pivot * size, size)
// Interface units are world units: a child's local offsets are in the same units as world
// positions under an unscaled canvas, so game code may mix both.
//
// When a parent's rectangle changes (a new screen size), the layout pass moves the children so
// that their anchored positions are kept. Setters keep the documented invariants at once; there is
// nothing to rebuild. The root node of a canvas takes its size from the canvas.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Inclusive on all edges.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
  // The overlap of two rectangles (zero size when they do not overlap).
  static Rect Intersect(const Rect& a, const Rect& b);
};

class Canvas;

class RectLayout : public Component {
  ENGINE_COMPONENT(RectLayout)
 public:
  static constexpr uint32_t kKind = component_kind::kRectLayout;
  using KindOwner = RectLayout;
  RectLayout();
  RectLayout(const RectLayout& o);
  ~RectLayout() override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  // Changing anchors or the pivot keeps the anchored position and the size delta (the element
  // moves with the new reference point).
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  // Corners of the element relative to its anchors (the usual "left/bottom" and "right/top" insets).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis (0 = x, 1 = y) for the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Fixed size at the anchor point: anchors together at `anchor`, pivot, size, anchored position.
  void Place(Vec2 anchor, Vec2 anchoredPos, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  // Stretches over the whole parent with the given insets (left/bottom, right/top).
  void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});

  // The element's rectangle in its own local space (relative to the pivot) and its size.
  Rect rect() const;
  Vec2 size() const;
  // The rectangle of the parent that the anchors refer to (empty when the parent has no layout).
  Rect parentRect() const;
  Vec2 anchorReference() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned bounds of the element in world space and in screen pixels (through its canvas).
  Rect worldRect() const;
  Rect screenRect() const;
  // Point tests. The world test uses the node's transform even when the node is inactive.
  bool ContainsWorldPoint(Vec2 world) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A world point in the element's local space (2D: the z scale may be 0). False when the
  // element's transform is degenerate in x or y.
  bool WorldToLocal(Vec2 world, Vec2* local) const;

  // The canvas that draws this element (nearest canvas above, also when inactive).
  Canvas* canvas() const;

  // Brings this subtree's positions up to date with changed parent rectangles at once (the layout
  // pass does this every frame before drawing and before input).
  void ForceUpdate();

  // Used by the layout pass: moves the node when its anchor reference moved since the last pass.
  void FollowAnchors();

  // Rectangles are worked out once and kept until a layout setting, a parent, a canvas or the
  // screen size changes anywhere; this marks them all stale (done by the setters).
  static void LayoutChanged();
  // Changes whenever rectangles may have changed (a layout setting, a parent, a canvas, the
  // screen size).
  static unsigned long long LayoutStamp();

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  bool followed_ = false;
  Vec2 lastReference_{};
  Node* lastParent_ = nullptr;
  Vec2 ComputeSize() const;
  mutable Rect cachedRect_{};
  mutable unsigned long long cachedStamp_ = 0;
};

// The node's layout, made when it has none.
RectLayout& Layout(Node* node);
// Inverse of a node's transform in x and y only (works with a z scale of 0).
bool WorldToLocal2D(const Node& node, Vec2 world, Vec2* local);

}  // namespace engine::ui
