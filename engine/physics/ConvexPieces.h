#pragma once
// Turns an arbitrary outline (as set at run time, possibly degenerate) into convex pieces the
// physics library accepts: each piece has 3 to `maxVertices` points, counter-clockwise, no two
// points closer than `weld`, no point within `weld` of the line through its neighbours, and an
// area of at least `minArea`. Outlines that give no such piece (fewer than 3 distinct points,
// collinear points, slivers) give no pieces.
//
// A convex outline gives one piece, or a fan of pieces when it has more than `maxVertices` points.
// A simple concave outline is cut into triangles (ear clipping). A self-crossing outline, which
// has no such cut, falls back to its convex hull.
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

struct PieceLimits {
  float weld = 0.005f;
  float minArea = 0.000025f;
  int maxVertices = 8;
};

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, const PieceLimits& limits);

// Twice the signed area (positive for counter-clockwise outlines).
float TwiceSignedArea(const std::vector<Vec2>& outline);

}  // namespace engine::physics
