/*
 * Turns world views into renderer calls and keeps one list of sorting layers for the whole
 * program. Sprites and polygons are placed by their node's transform followed by worldToTarget; a
 * trail skips the node's transform, as its points are already world positions. A trail's late
 * update drops and adds points, and its Draw turns what is left into a ribbon of triangles.
 */
#include "engine/render/Views.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

// ---------------------------------------------------------------- sorting layers

namespace {
struct Layers {
  std::vector<std::string> names{"Default"};
  std::set<std::string, std::less<>> unknownLogged;
};
Layers& L() {
  static Layers l;
  return l;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  // {"Sky", "Front"} becomes {"Default", "Sky", "Front"}. IndexOf falls back on looking up
  // "Default" by calling itself, which ends only because the name is in the list.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  L().names = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() { return L().names; }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& n = L().names;
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  if (L().unknownLogged.insert(std::string(name)).second)
    Log::Write("SortingLayers: unknown layer " + std::string(name));
  return IndexOf("Default");
}

// ---------------------------------------------------------------- SpriteView

void SpriteView::Draw(Renderer& r, const Affine2& worldToTarget) {
  if (!sprite || color.a <= 0) return;
  r.DrawSprite(*sprite, worldToTarget * Affine2::FromNode(*node()), color, flipX, flipY);
}

// ---------------------------------------------------------------- PolygonView

void PolygonView::Draw(Renderer& r, const Affine2& worldToTarget) {
  const int n = static_cast<int>(points.size());
  if (n < 3 || color.a <= 0) return;
  const Affine2 m = worldToTarget * Affine2::FromNode(*node());
  Texture* tex = nullptr;
  if (sprite) {
    const Vec2 s = sprite->size();
    const Vec2 rest = r.RestPixels(s);
    tex = sprite->FrameFor(s.x * m.ScaleX(), s.y * m.ScaleY(), rest.x, rest.y).texture;
    if (!tex) return;
  } else if (texture) {
    tex = texture.get();
  }
  std::vector<Vertex> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    v[k] = {m.Apply(points[k]), color, k < uvs.size() ? uvs[k] : Vec2{}};
  }
  if (!triangles.empty()) {
    std::vector<int> idx;
    idx.reserve(triangles.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      // A triple pointing outside the points is dropped whole, which keeps every index passed on
      // within v.
      if (triangles[i] < 0 || triangles[i] >= n || triangles[i + 1] < 0 || triangles[i + 1] >= n || triangles[i + 2] < 0 ||
          triangles[i + 2] >= n)
        continue;
      idx.insert(idx.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
    r.DrawGeometry(tex, v.data(), n, idx.data(), static_cast<int>(idx.size()));
    return;
  }
  std::vector<int> fan;
  // Five points give (0,1,2), (0,2,3) and (0,3,4), which fills the outline properly when it is
  // convex.
  for (int i = 1; i + 1 < n; ++i) fan.insert(fan.end(), {0, i, i + 1});
  r.DrawGeometry(tex, v.data(), n, fan.data(), static_cast<int>(fan.size()));
}

// ---------------------------------------------------------------- TrailView

TrailView::TrailView(const TrailView& o)
    : WorldView(o),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor),
      minVertexDistance(o.minVertexDistance),
      emitting(o.emitting),
      sprite(o.sprite) {}

void TrailView::Clear() { points_.clear(); }

// Without this a view enabled again elsewhere would join its old points to the new place.
void TrailView::OnEnable() { points_.clear(); }

void TrailView::OnLateUpdate() {
  const double now = Time::time();
  while (!points_.empty() && now - points_.front().born >= static_cast<double>(time)) points_.pop_front();
  // Checked after the old points are dropped, so a trail that stops emitting still runs out.
  if (!emitting) return;
  const Vec2 p = node()->position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().pos, p) >= minVertexDistance) points_.push_back({p, now});
}

void TrailView::Draw(Renderer& r, const Affine2& worldToTarget) {
  const int n = static_cast<int>(points_.size());
  // A time of zero or less is turned away here because the age below divides by it.
  if (n < 2 || time <= 0) return;
  const double now = Time::time();
  verts_.resize(static_cast<size_t>(n) * 2);
  idx_.clear();
  Texture* tex = nullptr;
  if (sprite) tex = sprite->FrameFor(sprite->size().x, sprite->size().y).texture;
  for (int i = 0; i < n; ++i) {
    const Vec2 p = points_[static_cast<size_t>(i)].pos;
    const Vec2 prev = points_[static_cast<size_t>(std::max(0, i - 1))].pos;
    const Vec2 next = points_[static_cast<size_t>(std::min(n - 1, i + 1))].pos;
    Vec2 dir = (next - prev).Normalized();
    // Neighbours at the same place give no direction; the x axis stands in so that the normal, and
    // with it the width, does not vanish.
    if (dir.LengthSquared() == 0) dir = {1, 0};
    const Vec2 normal{-dir.y, dir.x};
    // 0 at the newest point, 1 at the oldest.
    const float age = Clamp01(static_cast<float>((now - points_[static_cast<size_t>(i)].born) / time));
    // Half the width goes to each side: with widths 24 to 0 and time 0.25, a point 0.125 s old has
    // age 0.5, width 12 and w 6.
    const float w = Lerp(startWidth, endWidth, age) * 0.5f;
    const Color c = Color::Lerp(startColor, endColor, age);
    const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    verts_[static_cast<size_t>(i) * 2] = {worldToTarget.Apply(p + normal * w), c, {u, 1}};
    verts_[static_cast<size_t>(i) * 2 + 1] = {worldToTarget.Apply(p - normal * w), c, {u, 0}};
    if (i > 0) {
      // Points i - 1 and i own vertices a, a + 1 and a + 2, a + 3; for i = 1 the quad is (0,1,3)
      // and (0,3,2).
      const int a = (i - 1) * 2;
      idx_.insert(idx_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  r.DrawGeometry(tex, verts_.data(), n * 2, idx_.data(), static_cast<int>(idx_.size()));
}

}  // namespace engine
