/*
 * Provides the geometry and colour helpers shared by drawn elements. A mesh is built in local
 * units with uvs relative to a picture, and DrawMesh maps both to target pixels and a texture
 * region at the last moment.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/InterfaceSystem.h"

namespace engine::ui {

void Mesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
  // Indices are offset by the vertices already present, so quads can be appended: a second quad
  // uses 4, 5, 6 and 4, 6, 7.
  int base = static_cast<int>(positions.size());
  positions.push_back({p0.x, p0.y});
  positions.push_back({p0.x, p1.y});
  positions.push_back({p1.x, p1.y});
  positions.push_back({p1.x, p0.y});
  uvs.push_back({uv0.x, uv0.y});
  uvs.push_back({uv0.x, uv1.y});
  uvs.push_back({uv1.x, uv1.y});
  uvs.push_back({uv1.x, uv0.y});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

float Mesh::Area() const {
  float a = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec2 p = positions[static_cast<size_t>(indices[i])], q = positions[static_cast<size_t>(indices[i + 1])],
         r = positions[static_cast<size_t>(indices[i + 2])];
    // Half the cross product of two edges. The absolute value keeps triangles of opposite winding
    // from cancelling out, and overlapping ones count twice. A 2 x 3 quad gives 3 + 3 = 6.
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

Rect Mesh::Bounds() const {
  if (positions.empty()) return {};
  // Starting from the first point rather than zero keeps the origin out of the bounds of a mesh
  // lying away from it.
  float x0 = positions[0].x, x1 = x0, y0 = positions[0].y, y1 = y0;
  for (const Vec2& p : positions) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

RectLayout* Graphic::layout() const { return node() ? node()->Get<RectLayout>() : nullptr; }

Color Graphic::DrawColor(float groupAlpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

bool Graphic::HitTest(Vec2 local) const {
  RectLayout* l = layout();
  // Without a RectLayout there is no rectangle, so nothing is hit.
  return l && l->rect().Contains(local);
}

void Graphic::OnEnable() { InterfaceSystem::Ensure(); }

void DrawMesh(Renderer& r, const Mesh& mesh, const Affine2& localToTarget, Texture* texture, Vec2 uvMin, Vec2 uvMax,
              Color color) {
  if (mesh.indices.empty()) return;
  // Kept between calls to reuse its memory, with one buffer per thread.
  static thread_local std::vector<Vertex> verts;
  verts.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // Needs a uv for every position; a mesh filled by hand must keep both lists the same length.
    Vec2 uv = mesh.uvs[i];
    verts[i].position = localToTarget.Apply(mesh.positions[i]);
    verts[i].color = color;
    // Mesh uvs run across the region, not the whole texture: 0.5 in a region from 0.2 to 0.6
    // samples at 0.4.
    verts[i].uv = {uvMin.x + (uvMax.x - uvMin.x) * uv.x, uvMin.y + (uvMax.y - uvMin.y) * uv.y};
  }
  r.DrawGeometry(texture, verts.data(), static_cast<int>(verts.size()), mesh.indices.data(),
                 static_cast<int>(mesh.indices.size()));
}

}  // namespace engine::ui
