#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Distance of b from the line through a and c (or from a when a and c coincide).
float DistanceFromLine(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 ac = c - a;
  const float len = ac.Length();
  if (len <= 1e-12f) return (b - a).Length();
  return std::fabs(Cross(ac, b - a)) / len;
}

// Drops non-finite points, points within `weld` of the previous kept one (the outline is closed,
// so the last is also compared with the first), and points that do not turn the outline.
std::vector<Vec2> Clean(const std::vector<Vec2>& in, float weld) {
  std::vector<Vec2> pts;
  pts.reserve(in.size());
  for (Vec2 p : in) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!pts.empty() && (p - pts.back()).Length() < weld) continue;
    pts.push_back(p);
  }
  while (pts.size() > 1 && (pts.back() - pts.front()).Length() < weld) pts.pop_back();
  // Remove points lying on (or almost on) the line through their neighbours, including spikes
  // that go out and straight back, until every point turns the outline.
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      if (DistanceFromLine(a, b, c) < weld || (c - a).Length() < weld) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return pts;
}

// Andrew's monotone chain, counter-clockwise, collinear points dropped, then cleaned with the
// same tolerances as outlines.
std::vector<Vec2> Hull(std::vector<Vec2> pts, float weld) {
  pts.erase(std::remove_if(pts.begin(), pts.end(),
                           [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); }),
            pts.end());
  if (pts.size() < 3) return {};
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  h.resize(k > 0 ? k - 1 : 0);
  return Clean(h, weld);
}

bool IsConvexCcw(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) <= 0) return false;
  return true;
}

bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise outline. False when no ear is found (a crossing outline).
bool EarClip(std::vector<Vec2> p, float weld, std::vector<std::vector<Vec2>>& tris) {
  std::vector<std::vector<Vec2>> out;
  size_t guard = 0;
  while (p.size() > 3) {
    const size_t n = p.size();
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Cross(b - a, c - b) <= 0) continue;
      bool inside = false;
      for (size_t j = 0; j < n && !inside; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (p[j] == a || p[j] == b || p[j] == c) continue;
        inside = InTriangle(a, b, c, p[j]);
      }
      if (inside) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      found = true;
      break;
    }
    if (!found) {
      // A vertex that no longer turns the outline (left by earlier cuts) adds no area: drop it.
      for (size_t i = 0; i < n && !found; ++i)
        if (DistanceFromLine(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) < weld) {
          p.erase(p.begin() + static_cast<long>(i));
          found = true;
        }
    }
    if (!found || ++guard > 100000) return false;
  }
  if (p.size() == 3) out.push_back(p);
  tris.insert(tris.end(), out.begin(), out.end());
  return true;
}

// Accepts a piece only when its hull passes every limit.
void Emit(const std::vector<Vec2>& piece, const PieceLimits& lim, std::vector<std::vector<Vec2>>& out) {
  std::vector<Vec2> h = Hull(piece, lim.weld);
  if (h.size() < 3 || static_cast<int>(h.size()) > lim.maxVertices) return;
  if (0.5f * TwiceSignedArea(h) < lim.minArea) return;
  out.push_back(std::move(h));
}

// A convex counter-clockwise outline as one piece or a fan of pieces sharing its first point.
void EmitConvex(const std::vector<Vec2>& p, const PieceLimits& lim, std::vector<std::vector<Vec2>>& out) {
  const size_t maxV = static_cast<size_t>(std::max(3, lim.maxVertices));
  if (p.size() <= maxV) {
    Emit(p, lim, out);
    return;
  }
  for (size_t k = 1; k + 1 < p.size(); k += maxV - 2) {
    std::vector<Vec2> piece{p[0]};
    for (size_t j = k; j < p.size() && j < k + maxV - 1; ++j) piece.push_back(p[j]);
    Emit(piece, lim, out);
  }
}

}  // namespace

float TwiceSignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
  return a;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, const PieceLimits& limits) {
  std::vector<std::vector<Vec2>> out;
  std::vector<Vec2> p = Clean(outline, limits.weld);
  if (p.size() < 3) return out;
  const float area2 = TwiceSignedArea(p);
  if (!std::isfinite(area2)) return out;
  // Points that turn but enclose (almost) no signed area cross themselves: use the hull.
  if (0.5f * std::fabs(area2) >= limits.minArea) {
    if (area2 < 0) std::reverse(p.begin(), p.end());
    if (IsConvexCcw(p)) {
      EmitConvex(p, limits, out);
      return out;
    }
    std::vector<std::vector<Vec2>> tris;
    if (EarClip(p, limits.weld, tris)) {
      for (auto& t : tris) Emit(t, limits, out);
      if (!out.empty()) return out;
    }
    out.clear();
  }
  std::vector<Vec2> h = Hull(p, limits.weld);
  if (h.size() >= 3) EmitConvex(h, limits, out);
  return out;
}

}  // namespace engine::physics
