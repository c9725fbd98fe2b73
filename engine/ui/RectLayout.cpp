/*
 * Works out rectangles of interface elements from anchors, pivot and parent size, and moves nodes
 * so their anchored positions hold. A size query climbs the parent chain through parentRect until
 * it meets a root canvas or a parent without layout, and each layout caches its result under a
 * global stamp. Setters that change a size, anchor or pivot advance that stamp, so the next query
 * computes afresh. Node positions are stored, not derived: SetAnchoredPosition writes them, and
 * FollowAnchors shifts them later when the reference point has moved.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Disjoint inputs collapse to zero size instead of going negative: x spans 0..10 and 20..30 give
// x0 = 20 and x1 = 10, which is raised to 20.
Rect Rect::Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 < x0) x1 = x0;
  if (y1 < y0) y1 = y0;
  return MinMax(x0, y0, x1, y1);
}

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpV(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

bool WorldToLocal2D(const Node& node, Vec2 world, Vec2* local) {
  Mat4 m = node.localToWorld();
  // x' = a x + c y + tx ; y' = b x + d y + ty
  float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5], tx = m.m[12], ty = m.m[13];
  // The 2x2 part is inverted by its determinant. With scale 2 and translation 10, world x 14
  // becomes px 4, and 2 * 4 / 4 gives local 2.
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  float px = world.x - tx, py = world.y - ty;
  *local = {(d * px - c * py) / det, (-b * px + a * py) / det};
  return true;
}

namespace {
// Starts at 1 so that a cachedStamp_ of 0 reads as stale in a new or copied layout.
unsigned long long gLayoutEpoch = 1;
unsigned long long gSeenStructure = 0;
Vec2 gSeenUnits{};
}  // namespace

// The stamp rectangles worked out now carry; a different one means they must be worked out again.
unsigned long long RectLayout::LayoutStamp() {
  // Structure and screen changes are polled here rather than announced, so a cached rectangle may
  // only be used after comparing its stamp with this result.
  const unsigned long long structure = Node::structureVersion();
  const Vec2 units = Screen::unitSize();
  if (structure != gSeenStructure || !(units == gSeenUnits)) {
    gSeenStructure = structure;
    gSeenUnits = units;
    ++gLayoutEpoch;
  }
  return gLayoutEpoch;
}

void RectLayout::LayoutChanged() { ++gLayoutEpoch; }

RectLayout::RectLayout() {
  MarkKind(kKind);
  LayoutChanged();
}
// The follow state is copied but the cached rectangle is not. If the copy ends up under another
// parent, FollowAnchors sees the difference and only records the new reference.
RectLayout::RectLayout(const RectLayout& o)
    : Component(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      followed_(o.followed_),
      lastReference_(o.lastReference_),
      lastParent_(o.lastParent_) {
  LayoutChanged();
}
RectLayout::~RectLayout() { LayoutChanged(); }

void RectLayout::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  LayoutChanged();
}

RectLayout& Layout(Node* node) {
  if (auto* r = node->Get<RectLayout>()) return *r;
  return *node->Add<RectLayout>();
}

// In the parent's local space. The parent's own layout wins over its canvas; with neither, anchors
// refer to the parent's origin.
Rect RectLayout::parentRect() const {
  Node* p = node() ? node()->parent() : nullptr;
  if (!p) return {};
  if (auto* pr = p->Get<RectLayout>()) return pr->rect();
  // A root canvas without a layout of its own still gives its children the canvas rectangle.
  if (auto* c = p->Get<Canvas>(); c && c->isRootCanvas()) {
    Vec2 s = c->size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
  }
  return {};
}

Vec2 RectLayout::size() const {
  const unsigned long long stamp = LayoutStamp();
  // ComputeSize asks the parent for its rectangle, so one query also refreshes stale ancestors.
  if (cachedStamp_ != stamp) {
    const Vec2 s = ComputeSize();
    cachedRect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    cachedStamp_ = stamp;
  }
  return cachedRect_.size();
}

// A root canvas ignores its anchors and size delta. Otherwise a parent 800 wide, anchors 0 to 1
// and a delta of -40 give 760.
Vec2 RectLayout::ComputeSize() const {
  if (node()) {
    if (auto* c = node()->Get<Canvas>(); c && c->isRootCanvas()) return c->size();
  }
  Rect pr = parentRect();
  return Mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectLayout::rect() const {
  // Called for its side effect of refreshing cachedRect_.
  size();
  return cachedRect_;
}

// For a parent rectangle from -400 to 400, anchors 0 and 1 and pivot 0.25, the reference is -400 +
// 800 * 0.25 = -200.
Vec2 RectLayout::anchorReference() const {
  if (node()) {
    if (auto* c = node()->Get<Canvas>(); c && c->isRootCanvas()) return {};
  }
  Rect pr = parentRect();
  return pr.min() + Mul(pr.size(), LerpV(anchorMin_, anchorMax_, pivot_));
}

Vec2 RectLayout::anchoredPosition() const {
  if (!node()) return {};
  return node()->localPosition().xy() - anchorReference();
}

void RectLayout::SetAnchoredPosition(Vec2 v) {
  if (!node()) return;
  Vec2 ref = anchorReference();
  Vec3 lp = node()->localPosition();
  node()->SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
  // Recording the reference used here keeps FollowAnchors from applying the same shift a second
  // time.
  lastReference_ = ref;
  lastParent_ = node()->parent();
  followed_ = true;
}

void RectLayout::SetAnchorMin(Vec2 v) {
  // Must be read before the anchor changes, because it is measured from the reference that the
  // anchors define.
  Vec2 ap = anchoredPosition();
  anchorMin_ = v;
  LayoutChanged();
  SetAnchoredPosition(ap);
}
void RectLayout::SetAnchorMax(Vec2 v) {
  Vec2 ap = anchoredPosition();
  anchorMax_ = v;
  LayoutChanged();
  SetAnchoredPosition(ap);
}
void RectLayout::SetAnchors(Vec2 min, Vec2 max) {
  Vec2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  LayoutChanged();
  SetAnchoredPosition(ap);
}
void RectLayout::SetPivot(Vec2 v) {
  Vec2 ap = anchoredPosition();
  pivot_ = v;
  LayoutChanged();
  SetAnchoredPosition(ap);
}

Vec2 RectLayout::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vec2 RectLayout::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectLayout::SetOffsetMin(Vec2 v) {
  // Taking off from the size and moving the pivot by off * (1 - pivot) shifts the lower-left
  // corner by off and leaves the upper-right one in place.
  Vec2 off = v - offsetMin();
  Vec2 ap = anchoredPosition();
  sizeDelta_ -= off;
  LayoutChanged();
  SetAnchoredPosition(ap + Mul(off, Vec2{1, 1} - pivot_));
}
void RectLayout::SetOffsetMax(Vec2 v) {
  Vec2 off = v - offsetMax();
  Vec2 ap = anchoredPosition();
  sizeDelta_ += off;
  LayoutChanged();
  SetAnchoredPosition(ap + Mul(off, pivot_));
}

void RectLayout::SetSizeWithCurrentAnchors(int axis, float s) {
  Vec2 ps = parentRect().size();
  if (axis == 0) sizeDelta_.x = s - ps.x * (anchorMax_.x - anchorMin_.x);
  else sizeDelta_.y = s - ps.y * (anchorMax_.y - anchorMin_.y);
  LayoutChanged();
}

void RectLayout::Place(Vec2 anchor, Vec2 anchoredPos, Vec2 sz, Vec2 pv) {
  anchorMin_ = anchorMax_ = anchor;
  pivot_ = pv;
  sizeDelta_ = sz;
  LayoutChanged();
  SetAnchoredPosition(anchoredPos);
}

void RectLayout::Stretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // Insets of 10 left and 30 right give a delta of -40; with pivot 0.5 the anchored x is 5 - 15 =
  // -10.
  sizeDelta_ = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
  LayoutChanged();
  // With pivot p the anchored position of a stretched element is inset_min*(1-p) - inset_max*p.
  Vec2 ap{insetMin.x * (1 - pivot_.x) - insetMax.x * pivot_.x, insetMin.y * (1 - pivot_.y) - insetMax.y * pivot_.y};
  SetAnchoredPosition(ap);
}

void RectLayout::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const Node* n = node();
  Vec3 local[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
  for (int i = 0; i < 4; ++i) out[i] = n ? n->TransformPoint(local[i]) : local[i];
}

Rect RectLayout::worldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Canvas* RectLayout::canvas() const { return node() ? node()->GetInParent<Canvas>(true) : nullptr; }

Rect RectLayout::screenRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  Canvas* cv = canvas();
  Vec2 s[4];
  for (int i = 0; i < 4; ++i) s[i] = cv ? cv->WorldToScreen(c[i].xy()) : DefaultWorldToScreen(c[i].xy());
  // Screen y runs down and elements may be rotated, so no corner can be assumed to be the minimum.
  float x0 = s[0].x, x1 = s[0].x, y0 = s[0].y, y1 = s[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, s[i].x);
    x1 = std::max(x1, s[i].x);
    y0 = std::min(y0, s[i].y);
    y1 = std::max(y1, s[i].y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

bool RectLayout::WorldToLocal(Vec2 world, Vec2* local) const {
  if (!node()) return false;
  return WorldToLocal2D(*node(), world, local);
}

// Tested in local space, so a rotated element is matched by its true shape, not by its worldRect
// bounds. A degenerate transform contains nothing.
bool RectLayout::ContainsWorldPoint(Vec2 world) const {
  Vec2 l;
  return WorldToLocal(world, &l) && rect().Contains(l);
}

bool RectLayout::ContainsScreenPoint(Vec2 screen) const {
  Canvas* cv = canvas();
  Vec2 world = cv ? cv->ScreenToWorld(screen) : DefaultScreenToWorld(screen);
  return ContainsWorldPoint(world);
}

void RectLayout::FollowAnchors() {
  if (!node()) return;
  Vec2 ref = anchorReference();
  Node* parent = node()->parent();
  // The first pass and a change of parent only record the reference, since the old one lies in no
  // comparable space. Otherwise the node moves by the shift: a parent growing from 800 to 1000
  // around its centre moves a left-anchored child by -100.
  if (followed_ && parent == lastParent_ && !(ref == lastReference_)) {
    Vec3 lp = node()->localPosition();
    node()->SetLocalPosition({lp.x + ref.x - lastReference_.x, lp.y + ref.y - lastReference_.y, lp.z});
  }
  lastReference_ = ref;
  lastParent_ = parent;
  followed_ = true;
}

void RectLayout::ForceUpdate() {
  if (!node()) return;
  // Canvas sizes feed the rectangles below them, so they are refreshed before the walk.
  Canvas::RefreshAll();
  struct Walk {
    static void Run(Node* n) {
      if (auto* r = n->Get<RectLayout>()) r->FollowAnchors();
      for (auto& c : n->children()) Run(c.get());
    }
  };
  Walk::Run(node());
}

}  // namespace engine::ui
