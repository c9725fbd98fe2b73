#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Text.h"

namespace engine {
namespace {
Renderer* gCurrent = nullptr;

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_BlendMode ToSdl(BlendMode m) { return m == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

struct PassState {
  std::vector<DrawPasses::Entry> passes;
  std::map<std::string, DrawPasses::CameraHook> hooks;
};
PassState& P() {
  static PassState s;
  return s;
}
}  // namespace

void render_detail::SetCurrentRenderer(Renderer* r) { gCurrent = r; }
Renderer* Renderer::current() { return gCurrent; }

// ---------------------------------------------------------------- Affine2

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  const float id = 1.0f / det;
  Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Affine2::FromNode(const Node& node) { return FromMatrix(node.localToWorld()); }

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// ---------------------------------------------------------------- Renderer

// One primitive as the renderer sends it: kept in a frame list, or sent at once.
struct Renderer::Cmd {
  enum class Kind : uint8_t { Clear, Fill, Copy, Geometry };
  Kind kind = Kind::Geometry;
  bool clipped = false;
  bool perTriangle = false;  // software renderer: one triangle per call
  bool hidden = false;
  bool opaque = false;  // a copy of an opaque picture at full alpha: blending it is copying it
  SDL_Rect clip{};
  SDL_Texture* tex = nullptr;
  unsigned long long texId = 0, texVersion = 0;
  int texW = 0, texH = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color color{};
  SDL_Rect src{};
  SDL_FRect dst{};
  int flip = 0;
  uint32_t v0 = 0, vn = 0, i0 = 0, in = 0;  // into the list's vertices and indices
  PixelRect bounds;  // pixels it may touch
  PixelRect cover;   // pixels it surely paints opaque (empty: none)
  uint64_t hash = 0;
};

struct Renderer::FrameList {
  std::vector<Renderer::Cmd> cmds;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  int w = 0, h = 0;
  void Clear() {
    cmds.clear();
    verts.clear();
    idx.clear();
  }
};

struct Renderer::Scratch {
  std::vector<SDL_Vertex> verts;
  std::vector<Vertex> quad;
  bool listing = false;
  FrameList current, drawn;
  bool haveDrawn = false;
  ListFigures figures;
  std::vector<SDL_Vertex> batchVerts;
  std::vector<int> batchIdx;
};

namespace {
// SDL's software renderer stretches a copy through a per-pixel blitter several times slower than
// its straight one, and for a picture within a pixel of the size drawn the stretch only drops or
// doubles a row: there the picture is copied pixel for pixel, about the same centre.
SDL_FRect SnapToPicture(SDL_FRect dst, const SDL_Rect& src) {
  const float sw = static_cast<float>(src.w), sh = static_cast<float>(src.h);
  if (std::fabs(dst.w - sw) <= 1) {
    dst.x += (dst.w - sw) / 2;
    dst.w = sw;
  }
  if (std::fabs(dst.h - sh) <= 1) {
    dst.y += (dst.h - sh) / 2;
    dst.h = sh;
  }
  return dst;
}

// The whole pixels surely inside a drawn rectangle: a pixel in from each edge (edges are blended
// and filtered), except where it reaches past the target's own edge.
PixelRect InnerPixels(float x0, float y0, float x1, float y1, int targetW, int targetH) {
  const float ix0 = x0 <= 0 ? 0 : std::ceil(x0) + 1, iy0 = y0 <= 0 ? 0 : std::ceil(y0) + 1;
  const float ix1 = x1 >= static_cast<float>(targetW) ? static_cast<float>(targetW) : std::floor(x1) - 1;
  const float iy1 = y1 >= static_cast<float>(targetH) ? static_cast<float>(targetH) : std::floor(y1) - 1;
  if (ix1 <= ix0 || iy1 <= iy0) return {};
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

bool IsSoftwareRenderer(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl)
    : batching(!IsSoftwareRenderer(sdl)), sdl_(sdl), software_(!batching), scratch_(std::make_unique<Scratch>()) {}
Renderer::~Renderer() {
  if (gCurrent == this) gCurrent = nullptr;
}

namespace {
unsigned long long gTargetSerial = 0;
}
unsigned long long Renderer::targetSerial() { return gTargetSerial; }

void Renderer::BeginTarget(int width, int height, float pixelScale) {
  ++gTargetSerial;
  targetW_ = width;
  targetH_ = height;
  pixelScale_ = pixelScale;
  clips_.clear();
  drawCalls_ = 0;
  if (sdl_) SDL_RenderSetClipRect(sdl_, nullptr);
}

namespace {

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vec2::Lerp(a.uv, b.uv, t)};
}

// Cuts a convex polygon by one edge of the rectangle (keeps the side where inside() holds).
template <class Inside, class Cross>
void ClipEdge(std::vector<Vertex>& poly, Inside inside, Cross cross) {
  std::vector<Vertex> out;
  out.reserve(poly.size() + 2);
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vertex& a = poly[i];
    const Vertex& b = poly[(i + 1) % poly.size()];
    const bool ia = inside(a.position), ib = inside(b.position);
    if (ia) out.push_back(a);
    if (ia != ib) out.push_back(Mix(a, b, cross(a.position, b.position)));
  }
  poly.swap(out);
}

// Triangles clipped to the rectangle, as a plain triangle list. SDL's software renderer reads
// outside its surface for triangles that reach far beyond the clip rectangle, so geometry is cut
// to the visible area before it gets there.
void ClipTriangles(const Vertex* v, const int* idx, int indexCount, int vertexCount, const PixelRect& r,
                   std::vector<Vertex>& out) {
  const int n = idx ? indexCount : vertexCount;
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  std::vector<Vertex> poly;
  for (int t = 0; t + 2 < n; t += 3) {
    poly = {v[idx ? idx[t] : t], v[idx ? idx[t + 1] : t + 1], v[idx ? idx[t + 2] : t + 2]};
    ClipEdge(poly, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 a, Vec2 b) { return (x0 - a.x) / (b.x - a.x); });
    if (poly.size() >= 3)
      ClipEdge(poly, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 a, Vec2 b) { return (x1 - a.x) / (b.x - a.x); });
    if (poly.size() >= 3)
      ClipEdge(poly, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 a, Vec2 b) { return (y0 - a.y) / (b.y - a.y); });
    if (poly.size() >= 3)
      ClipEdge(poly, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 a, Vec2 b) { return (y1 - a.y) / (b.y - a.y); });
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
      out.push_back(poly[0]);
      out.push_back(poly[k]);
      out.push_back(poly[k + 1]);
    }
  }
}

// Splits triangles until no edge is longer than `maxEdge` pixels. SDL's software triangle
// rasterizer reads outside its buffers for large triangles (about 1000 pixels across); small
// ones draw the same pixels safely.
void SplitLarge(const Vertex& a, const Vertex& b, const Vertex& c, float maxEdge, std::vector<Vertex>& out, int depth = 0) {
  const float ab = Vec2::Distance(a.position, b.position), bc = Vec2::Distance(b.position, c.position),
              ca = Vec2::Distance(c.position, a.position);
  if (depth >= 6 || std::max({ab, bc, ca}) <= maxEdge) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    return;
  }
  const Vertex mab = Mix(a, b, 0.5f), mbc = Mix(b, c, 0.5f), mca = Mix(c, a, 0.5f);
  SplitLarge(a, mab, mca, maxEdge, out, depth + 1);
  SplitLarge(mab, b, mbc, maxEdge, out, depth + 1);
  SplitLarge(mca, mbc, c, maxEdge, out, depth + 1);
  SplitLarge(mab, mbc, mca, maxEdge, out, depth + 1);
}

// An upright rectangle of target pixels with its picture laid straight on it (mirrored or not):
// the uv at its left and right edges and at its top and bottom.
struct UprightRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
  Color color;
};

// Whether two triangles (six corners) tile an upright rectangle with one colour and a picture
// laid straight on it, as interface pictures, tiles and nine-slices are drawn.
bool UprightPair(const Vertex* const corner[6], UprightRect& out) {
  constexpr float kPos = 1e-3f, kUv = 1e-5f;
  float x0 = corner[0]->position.x, x1 = x0, y0 = corner[0]->position.y, y1 = y0;
  for (int i = 1; i < 6; ++i) {
    x0 = std::min(x0, corner[i]->position.x);
    x1 = std::max(x1, corner[i]->position.x);
    y0 = std::min(y0, corner[i]->position.y);
    y1 = std::max(y1, corner[i]->position.y);
  }
  if (x1 - x0 <= kPos || y1 - y0 <= kPos) return false;
  bool haveLeft = false, haveRight = false, haveTop = false, haveBottom = false;
  const Color c = corner[0]->color;
  for (int i = 0; i < 6; ++i) {
    const Vertex& v = *corner[i];
    if (v.color.r != c.r || v.color.g != c.g || v.color.b != c.b || v.color.a != c.a) return false;
    if (v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1) return false;
    const bool left = std::fabs(v.position.x - x0) <= kPos, right = std::fabs(v.position.x - x1) <= kPos;
    const bool top = std::fabs(v.position.y - y0) <= kPos, bottom = std::fabs(v.position.y - y1) <= kPos;
    if (!(left || right) || !(top || bottom)) return false;
    auto same = [&](bool& have, float& value, float uv) {
      if (!have) {
        have = true;
        value = uv;
        return true;
      }
      return std::fabs(value - uv) <= kUv;
    };
    if (left && !same(haveLeft, out.uLeft, v.uv.x)) return false;
    if (right && !same(haveRight, out.uRight, v.uv.x)) return false;
    if (top && !same(haveTop, out.vTop, v.uv.y)) return false;
    if (bottom && !same(haveBottom, out.vBottom, v.uv.y)) return false;
  }
  if (!haveLeft || !haveRight || !haveTop || !haveBottom) return false;
  // The two triangles cover the rectangle once (not one half twice).
  auto area = [](const Vertex& a, const Vertex& b, const Vertex& d) {
    return std::fabs((b.position.x - a.position.x) * (d.position.y - a.position.y) -
                     (d.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5f;
  };
  const float box = (x1 - x0) * (y1 - y0);
  const float a1 = area(*corner[0], *corner[1], *corner[2]), a2 = area(*corner[3], *corner[4], *corner[5]);
  if (a1 <= box * 0.25f || a2 <= box * 0.25f || std::fabs(a1 + a2 - box) > box * 1e-3f) return false;
  out.x0 = x0;
  out.y0 = y0;
  out.x1 = x1;
  out.y1 = y1;
  out.color = c;
  return true;
}

// A copy's source rectangle in the picture's pixels for uv from (u0, v0) to (u1, v1), bottom-up.
SDL_Rect SourceRect(float u0, float v0, float u1, float v1, float tw, float th) {
  return {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1 - v1) * th)),
          static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
}

}  // namespace

bool Renderer::DrawUprightRects(Texture* texture, SDL_Texture* tex, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
  const int n = indices ? indexCount : vertexCount;
  if (n < 6 || n % 6 != 0 || n > 6 * 64) return false;
  if (!texture && blend != BlendMode::Alpha) return false;
  std::array<UprightRect, 64> rects;
  const PixelRect target{0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)};
  const float tw = texture ? static_cast<float>(texture->width()) : 0, th = texture ? static_cast<float>(texture->height()) : 0;
  for (int t = 0; t < n / 6; ++t) {
    const Vertex* corner[6];
    for (int k = 0; k < 6; ++k) {
      const int i = indices ? indices[t * 6 + k] : t * 6 + k;
      if (i < 0 || i >= vertexCount) return false;
      corner[k] = &vertices[i];
    }
    UprightRect& r = rects[static_cast<size_t>(t)];
    if (!UprightPair(corner, r)) return false;
    if (!texture) continue;
    const SDL_Rect src = SourceRect(std::min(r.uLeft, r.uRight), std::min(r.vTop, r.vBottom), std::max(r.uLeft, r.uRight),
                                    std::max(r.vTop, r.vBottom), tw, th);
    if (src.w <= 0 || src.h <= 0) return false;
    // A stretched copy reaching past the target goes through a whole intermediate picture on
    // SDL's software renderer: such pictures stay triangles.
    const float near = software_ ? 1.0f : 0.01f;  // see SnapToPicture
    const bool stretched = std::fabs(r.x1 - r.x0 - static_cast<float>(src.w)) > near ||
                           std::fabs(r.y1 - r.y0 - static_cast<float>(src.h)) > near;
    if (stretched && (r.x0 < target.x || r.y0 < target.y || r.x1 > target.w || r.y1 > target.h)) return false;
  }
  for (int t = 0; t < n / 6; ++t) {
    const UprightRect& r = rects[static_cast<size_t>(t)];
    const SDL_Color color = ToSdl(r.color);
    if (color.a == 0) continue;
    Cmd cmd;
    cmd.color = color;
    float w = r.x1 - r.x0, h = r.y1 - r.y0;
    if (!texture) {
      cmd.kind = Cmd::Kind::Fill;
      cmd.dst = {r.x0, r.y0, w, h};
      if (color.a == 255) {
        const float x0 = std::ceil(r.x0), y0 = std::ceil(r.y0), x1 = std::floor(r.x1), y1 = std::floor(r.y1);
        if (x1 > x0 && y1 > y0) cmd.cover = {x0, y0, x1 - x0, y1 - y0};
      }
      Emit(cmd, nullptr, 0, nullptr, 0);
      continue;
    }
    cmd.kind = Cmd::Kind::Copy;
    cmd.src = SourceRect(std::min(r.uLeft, r.uRight), std::min(r.vTop, r.vBottom), std::max(r.uLeft, r.uRight),
                         std::max(r.vTop, r.vBottom), tw, th);
    // A picture made at the size drawn is copied pixel for pixel, not stretched by a rounding.
    if (std::fabs(w - static_cast<float>(cmd.src.w)) <= 0.01f) w = static_cast<float>(cmd.src.w);
    if (std::fabs(h - static_cast<float>(cmd.src.h)) <= 0.01f) h = static_cast<float>(cmd.src.h);
    cmd.dst = {r.x0, r.y0, w, h};
    if (software_) cmd.dst = SnapToPicture(cmd.dst, cmd.src);
    cmd.tex = tex;
    cmd.texId = texture->id();
    cmd.texVersion = texture->version();
    cmd.texW = texture->width();
    cmd.texH = texture->height();
    cmd.blend = ToSdl(blend);
    // Mirrored when the picture runs against the screen's x (right) or y (down) axis (uv is bottom-up).
    cmd.flip = (r.uLeft > r.uRight ? SDL_FLIP_HORIZONTAL : 0) | (r.vTop < r.vBottom ? SDL_FLIP_VERTICAL : 0);
    if (texture->opaque() && color.a == 255 && blend == BlendMode::Alpha) {
      cmd.cover = InnerPixels(r.x0, r.y0, r.x0 + w, r.y0 + h, targetW_, targetH_);
      cmd.opaque = true;
    } else if (color.a == 255 && blend == BlendMode::Alpha) {
      cmd.cover = OpaqueInsideCover(*texture, cmd.src, cmd.dst, cmd.flip);
    }
    Emit(cmd, nullptr, 0, nullptr, 0);
  }
  return true;
}

void Renderer::DrawGeometry(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            BlendMode blend) {
  if (!sdl_ || vertexCount <= 0) return;
  if (clipped() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  SDL_Texture* tex = texture ? texture->DeviceTexture(sdl_) : nullptr;
  if (texture && !tex) return;
  // Upright rectangles (interface pictures, tiles, nine-slices, plain fills) go out as plain
  // copies and fills, which SDL's software renderer does many times faster than triangles.
  if (DrawUprightRects(texture, tex, vertices, vertexCount, indices, indexCount, blend)) return;
  // The visible area: the clip rectangle, or the whole target.
  const PixelRect area = clipped() ? clips_.back()
                                   : PixelRect{0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)};
  bool inside = true;
  for (int i = 0; i < vertexCount && inside; ++i) {
    const Vec2 p = vertices[i].position;
    inside = p.x >= area.x && p.y >= area.y && p.x <= area.x + area.w && p.y <= area.y + area.h;
  }
  std::vector<Vertex> clippedVerts;
  if (!inside) {
    ClipTriangles(vertices, indices, indexCount, vertexCount, area, clippedVerts);
    if (clippedVerts.empty()) return;
    vertices = clippedVerts.data();
    vertexCount = static_cast<int>(clippedVerts.size());
    indices = nullptr;
    indexCount = 0;
  }
  std::vector<Vertex> splitVerts;
  if (software_) {
    constexpr float kMaxEdge = 384;
    bool large = false;
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (int i = 1; i < vertexCount; ++i) {
      minX = std::min(minX, vertices[i].position.x);
      maxX = std::max(maxX, vertices[i].position.x);
      minY = std::min(minY, vertices[i].position.y);
      maxY = std::max(maxY, vertices[i].position.y);
    }
    large = maxX - minX > kMaxEdge || maxY - minY > kMaxEdge;
    if (large) {
      const int n = indices ? indexCount : vertexCount;
      for (int t = 0; t + 2 < n; t += 3)
        SplitLarge(vertices[indices ? indices[t] : t], vertices[indices ? indices[t + 1] : t + 1],
                   vertices[indices ? indices[t + 2] : t + 2], kMaxEdge, splitVerts);
      vertices = splitVerts.data();
      vertexCount = static_cast<int>(splitVerts.size());
      indices = nullptr;
      indexCount = 0;
    }
  }
  // Texture coordinates stay half a texel inside the picture: SDL's software renderer reads past
  // the end of a texture for coordinates at (or beyond) its edge.
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (texture && texture->width() > 0 && texture->height() > 0) {
    u0 = 0.5f / static_cast<float>(texture->width());
    v0 = 0.5f / static_cast<float>(texture->height());
    u1 = 1 - u0;
    v1 = 1 - v0;
  }
  auto& v = scratch_->verts;
  v.resize(static_cast<size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& s = vertices[i];
    const float u = std::clamp(s.uv.x, u0, u1), t = std::clamp(1.0f - s.uv.y, v0, v1);
    v[static_cast<size_t>(i)] = SDL_Vertex{{s.position.x, s.position.y}, ToSdl(s.color), {u, t}};
  }
  // Nothing to see: fully transparent everywhere.
  bool seen = false;
  for (int i = 0; i < vertexCount && !seen; ++i) seen = v[static_cast<size_t>(i)].color.a > 0;
  if (!seen) return;
  Cmd cmd;
  cmd.kind = Cmd::Kind::Geometry;
  cmd.blend = ToSdl(blend);
  if (texture) {
    cmd.tex = tex;
    cmd.texId = texture->id();
    cmd.texVersion = texture->version();
    cmd.texW = texture->width();
    cmd.texH = texture->height();
  }
  // One triangle per call: SDL's software renderer merges triangle pairs it takes for
  // rectangles into plain copies, which drops some of the pieces.
  cmd.perTriangle = !splitVerts.empty();
  // Painted opaque: an opaque picture (or none) with opaque colours over triangles that tile
  // their bounds (their areas add up to the bounding rectangle's).
  bool solid = (!texture || texture->opaque()) && blend == BlendMode::Alpha;
  for (int i = 0; i < vertexCount && solid; ++i) solid = v[static_cast<size_t>(i)].color.a == 255;
  if (solid) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
      x0 = std::min(x0, v[static_cast<size_t>(i)].position.x);
      x1 = std::max(x1, v[static_cast<size_t>(i)].position.x);
      y0 = std::min(y0, v[static_cast<size_t>(i)].position.y);
      y1 = std::max(y1, v[static_cast<size_t>(i)].position.y);
    }
    double area = 0;
    const int n = indices ? indexCount : vertexCount;
    for (int t = 0; t + 2 < n; t += 3) {
      const SDL_FPoint a = v[static_cast<size_t>(indices ? indices[t] : t)].position;
      const SDL_FPoint b = v[static_cast<size_t>(indices ? indices[t + 1] : t + 1)].position;
      const SDL_FPoint c = v[static_cast<size_t>(indices ? indices[t + 2] : t + 2)].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    const double box = static_cast<double>(x1 - x0) * (y1 - y0);
    if (box > 0 && std::fabs(area - box) <= box * 1e-3) {
      cmd.cover = InnerPixels(x0, y0, x1, y1, targetW_, targetH_);
    }
  }
  Emit(cmd, v.data(), vertexCount, indices, indexCount);
}

void Renderer::DrawQuad(Texture* texture, const Affine2& m, UnitRect r, Vec2 uvMin, Vec2 uvMax, Color tint,
                        BlendMode blend) {
  if (tint.a <= 0) return;
  // Axis-aligned pictures (mirrored or not) go through the renderer's plain copy, which SDL's
  // software renderer does several times faster than triangles (and which mirrors correctly
  // where its triangle path does not for reversed texture coordinates).
  if (texture && sdl_ && m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0 && uvMax.x != uvMin.x && uvMax.y != uvMin.y) {
    if (clipped() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    SDL_Texture* tex = texture->DeviceTexture(sdl_);
    if (!tex) return;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const float u0 = std::min(uvMin.x, uvMax.x), u1 = std::max(uvMin.x, uvMax.x);
    const float v0 = std::min(uvMin.y, uvMax.y), v1 = std::max(uvMin.y, uvMax.y);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1 - v1) * th)),
                       static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    const Vec2 p0 = m.Apply({r.x, r.y}), p1 = m.Apply({r.x + r.w, r.y + r.h});
    const SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    // Mirrored when the texture runs against the screen's x (right) or y (down) axis.
    const bool flipH = (uvMax.x < uvMin.x) != (m.a * r.w < 0);
    const bool flipV = (uvMax.y < uvMin.y) != (m.d * r.h > 0);
    Cmd cmd;
    cmd.kind = Cmd::Kind::Copy;
    cmd.tex = tex;
    cmd.texId = texture->id();
    cmd.texVersion = texture->version();
    cmd.texW = texture->width();
    cmd.texH = texture->height();
    cmd.color = ToSdl(tint);
    cmd.blend = ToSdl(blend);
    cmd.src = src;
    cmd.dst = software_ ? SnapToPicture(dst, src) : dst;
    cmd.flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    if (texture->opaque() && cmd.color.a == 255 && blend == BlendMode::Alpha) {
      const SDL_FRect& d = cmd.dst;
      cmd.cover = InnerPixels(d.x, d.y, d.x + d.w, d.y + d.h, targetW_, targetH_);
      cmd.opaque = true;
    } else if (cmd.color.a == 255 && blend == BlendMode::Alpha) {
      cmd.cover = OpaqueInsideCover(*texture, cmd.src, cmd.dst, cmd.flip);
    }
    Emit(cmd, nullptr, 0, nullptr, 0);
    return;
  }
  const Vec2 uc = (uvMin + uvMax) * 0.5f;
  Vertex q[5] = {
      {m.Apply({r.x, r.y}), tint, {uvMin.x, uvMin.y}},
      {m.Apply({r.x + r.w, r.y}), tint, {uvMax.x, uvMin.y}},
      {m.Apply({r.x + r.w, r.y + r.h}), tint, {uvMax.x, uvMax.y}},
      {m.Apply({r.x, r.y + r.h}), tint, {uvMin.x, uvMax.y}},
      {m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}), tint, uc},
  };
  // Turned by 90 or 270 degrees: four triangles around the centre. SDL's software renderer turns
  // a two-triangle upright rectangle back into a plain copy and mirrors it wrongly in that case.
  if (texture && std::fabs(m.a) < 1e-3f * std::fabs(m.b)) {
    static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    DrawGeometry(texture, q, 5, kFan, 12, blend);
    return;
  }
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(texture, q, 4, kIdx, 6, blend);
}

void Renderer::FillRect(const Affine2& m, UnitRect r, Color color) { DrawQuad(nullptr, m, r, {}, {}, color); }

void Renderer::FillPixels(PixelRect r, Color color) {
  if (!sdl_ || color.a <= 0) return;
  Cmd cmd;
  cmd.kind = Cmd::Kind::Fill;
  cmd.color = ToSdl(color);
  cmd.dst = {r.x, r.y, r.w, r.h};
  if (cmd.color.a == 255) {
    const float x0 = std::ceil(r.x), y0 = std::ceil(r.y), x1 = std::floor(r.x + r.w), y1 = std::floor(r.y + r.h);
    if (x1 > x0 && y1 > y0) cmd.cover = {x0, y0, x1 - x0, y1 - y0};
  }
  Emit(cmd, nullptr, 0, nullptr, 0);
}

void Renderer::Clear(Color color) {
  if (!sdl_) return;
  Cmd cmd;
  cmd.kind = Cmd::Kind::Clear;
  cmd.color = ToSdl(color);
  cmd.cover = {0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)};
  Emit(cmd, nullptr, 0, nullptr, 0);
  // Clearing does not count as a draw call.
  --drawCalls_;
}

Vec2 Renderer::RestPixels(Vec2 units) const {
  // A picture at rest is seldom larger than the screen; pop-ins and overshoots stay inside it.
  constexpr float kLargestRest = 1.5f;
  const Vec2 px{std::fabs(units.x) * pixelScale_, std::fabs(units.y) * pixelScale_};
  const float limit = kLargestRest * static_cast<float>(std::max(targetW_, targetH_));
  if (limit <= 0 || std::max(px.x, px.y) > limit) return {};
  return px;
}

void Renderer::DrawSprite(Sprite& sprite, const Affine2& m, Color tint, bool flipX, bool flipY, BlendMode blend) {
  const Vec2 size = sprite.size();
  const Vec2 rest = RestPixels(size);
  SpriteFrame f = sprite.FrameFor(size.x * m.ScaleX(), size.y * m.ScaleY(), rest.x, rest.y);
  if (!f.texture) return;
  if (flipX) std::swap(f.uvMin.x, f.uvMax.x);
  if (flipY) std::swap(f.uvMin.y, f.uvMax.y);
  const Vec2 lo = sprite.boundsMin();
  // Mirroring happens about the pivot, like a negative scale.
  UnitRect r{lo.x, lo.y, size.x, size.y};
  if (flipX) r.x = -(lo.x + size.x);
  if (flipY) r.y = -(lo.y + size.y);
  DrawQuad(f.texture, m, r, f.uvMin, f.uvMax, tint, blend);
}

void Renderer::DrawSpriteRect(Sprite& sprite, const Affine2& m, UnitRect r, Color tint) {
  const Vec2 rest = RestPixels({r.w, r.h});
  SpriteFrame f = sprite.FrameFor(r.w * m.ScaleX(), r.h * m.ScaleY(), rest.x, rest.y);
  if (!f.texture) return;
  DrawQuad(f.texture, m, r, f.uvMin, f.uvMax, tint);
}

void Renderer::DrawSpriteSliced(Sprite& sprite, const Affine2& m, UnitRect r, Color tint) {
  const SpriteBorder b = sprite.border;
  const Vec2 size = sprite.size();
  if (b.empty() || size.x <= 0 || size.y <= 0) {
    DrawSpriteRect(sprite, m, r, tint);
    return;
  }
  if (tint.a <= 0) return;
  // The corners keep their size in units; the picture's resolution follows the largest corner.
  const float sx = m.ScaleX(), sy = m.ScaleY();
  const Vec2 rest = RestPixels(size);
  SpriteFrame f = sprite.FrameFor(size.x * sx, size.y * sy, rest.x, rest.y);
  if (!f.texture) return;
  float l = b.left, rt = b.right, bt = b.bottom, tp = b.top;
  if (l + rt > r.w && l + rt > 0) {
    const float k = r.w / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.h && bt + tp > 0) {
    const float k = r.h / (bt + tp);
    bt *= k;
    tp *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
  const float ys[4] = {r.y, r.y + bt, r.y + r.h - tp, r.y + r.h};
  const Vec2 du = f.uvMax - f.uvMin;
  const float us[4] = {f.uvMin.x, f.uvMin.x + du.x * (b.left / size.x), f.uvMax.x - du.x * (b.right / size.x), f.uvMax.x};
  const float vs[4] = {f.uvMin.y, f.uvMin.y + du.y * (b.bottom / size.y), f.uvMax.y - du.y * (b.top / size.y), f.uvMax.y};
  Vertex v[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) v[j * 4 + i] = {m.Apply({xs[i], ys[j]}), tint, {us[i], vs[j]}};
  int idx[54];
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const int a = j * 4 + i;
      idx[n++] = a;
      idx[n++] = a + 1;
      idx[n++] = a + 5;
      idx[n++] = a;
      idx[n++] = a + 5;
      idx[n++] = a + 4;
    }
  DrawGeometry(f.texture, v, 16, idx, n);
}

void Renderer::DrawText(const TextImage& text, const Affine2& m, Vec2 topLeft, Color tint) {
  if (!text.texture) return;
  DrawQuad(text.texture.get(), m, {topLeft.x, topLeft.y - text.size.y, text.size.x, text.size.y}, {0, 0}, {1, 1}, tint);
}

// ---------------------------------------------------------------- kept lists

namespace {
void Mix64(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
}
template <class T>
void Mix64(uint64_t& h, const T& v) {
  Mix64(h, &v, sizeof v);
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect Outward(float x0, float y0, float x1, float y1) {
  const float fx0 = std::floor(x0) - 1, fy0 = std::floor(y0) - 1;
  return {fx0, fy0, std::ceil(x1) + 1 - fx0, std::ceil(y1) + 1 - fy0};
}

SDL_Rect ToSdlRect(const PixelRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The pixels SDL's software renderer takes for a rectangle: each number cut to a whole one.
SDL_Rect WholePixels(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

PixelRect FromSdlRect(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace

namespace {
// The triangle filler for pictures drawn into memory pixels of 32 bits (0xAARRGGBB): SDL's software
// renderer fills each textured triangle through its generic per-pixel blitter, many times slower.
// Corners are snapped to a sixteenth of a pixel and edges tested exactly (a pixel on an edge
// shared by two triangles is filled by one of them only), pictures are sampled nearest, colours
// modulate them and blending is SDL's (blend: alpha over; add: colour times alpha added).
struct FillTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // in pixels
  SDL_Rect clip{};
};

// The screen's pixels as a target, up to the target's size and cut to `clip` (if any); false when
// nothing of it is left. What SDL still holds for the screen is drawn first.
bool ScreenTarget(SDL_Renderer* sdl, SDL_Surface* screen, int targetW, int targetH, const SDL_Rect* clip,
                  FillTarget& t) {
  SDL_RenderFlush(sdl);
  t.pixels = static_cast<uint32_t*>(screen->pixels);
  t.pitch = screen->pitch / 4;
  t.clip = {0, 0, std::min(screen->w, targetW), std::min(screen->h, targetH)};
  return !clip || SDL_IntersectRect(&t.clip, clip, &t.clip);
}

struct FillPicture {
  const uint32_t* argb = nullptr;  // 0xAARRGGBB
  int w = 0, h = 0, pitch = 0;     // pitch in pixels
};

// Whether the renderer can read the picture's pixels itself: a picture kept in the screen's layout
// for the software renderer, whose pixels a lock hands out as they are.
bool Readable(SDL_Texture* tex) {
  Uint32 format = 0;
  int access = 0;
  return SDL_QueryTexture(tex, &format, &access, nullptr, nullptr) == 0 && format == SDL_PIXELFORMAT_ARGB8888 &&
         access == SDL_TEXTUREACCESS_STREAMING;
}

// x / 255, rounded, for x up to 255 * 255.
inline int Div255(int x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// A pixel 0xAARRGGBB as four 16-bit lanes 0x00AA00RR00GG00BB, to blend its channels at once.
inline uint64_t Lanes(uint32_t p) {
  uint64_t x = p;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
  return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}

inline uint32_t FromLanes(uint64_t x) {
  x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
  return static_cast<uint32_t>(x | (x >> 16));
}

// Div255 in each lane (every lane up to 255 * 255).
inline uint64_t Div255Lanes(uint64_t x) {
  x += 0x0080008000800080ull;
  return ((x + ((x >> 8) & 0x00FF00FF00FF00FFull)) >> 8) & 0x00FF00FF00FF00FFull;
}

// Colour `rgb` (0x00RRGGBB) at alpha a over pixel d: each channel Div255(c * a + d * (255 - a)), the
// alpha a + Div255(da * (255 - a)), which is the same as Div255(255 * a + da * (255 - a)).
inline uint32_t BlendOver(uint32_t d, uint32_t rgb, uint32_t a) {
  return FromLanes(Div255Lanes(Lanes(rgb | 0xff000000u) * a + Lanes(d) * (255 - a)));
}

// Two pixels at once, as eight bytes widened to eight 16-bit lanes (the compilers' portable
// vectors: SSE on x86, NEON on ARM).
typedef uint8_t Bytes8 __attribute__((vector_size(8)));
typedef uint16_t Lanes8 __attribute__((vector_size(16)));
typedef uint32_t Pixels2 __attribute__((vector_size(8)));

// Div255 in each lane (x up to 255 * 255).
inline Lanes8 Div255Of(Lanes8 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline Lanes8 Widen(const void* eightBytes) {
  Bytes8 b;
  std::memcpy(&b, eightBytes, 8);
  return __builtin_convertvector(b, Lanes8);
}

inline void Narrow(Lanes8 lanes, void* eightBytes) {
  const Bytes8 b = __builtin_convertvector(lanes, Bytes8);
  std::memcpy(eightBytes, &b, 8);
}

// Pixels `in` over pixels `out` (BlendOver with each pixel's own alpha), two at a time.
void BlendRowOver(uint32_t* out, const uint32_t* in, int n) {
  int x = 0;
  for (; x + 2 <= n; x += 2) {
    const uint32_t all = in[x] & in[x + 1], any = in[x] | in[x + 1];
    if ((any >> 24) == 0) continue;
    if ((all >> 24) == 255) {
      std::memcpy(out + x, in + x, 8);
      continue;
    }
    Pixels2 s;
    std::memcpy(&s, in + x, 8);
    const Pixels2 alpha = (s >> 24) * 0x01010101u;  // each pixel's alpha in its four bytes
    s |= 0xff000000u;                                // the alpha comes out as a + Div255(da * (255 - a))
    const Lanes8 a = Widen(&alpha);
    Narrow(Div255Of(Widen(&s) * a + Widen(out + x) * (255 - a)), out + x);
  }
  for (; x < n; ++x) {
    const uint32_t p = in[x], a = p >> 24;
    if (a == 255) out[x] = p;
    else if (a != 0) out[x] = BlendOver(out[x], p & 0xffffffu, a);
  }
}

inline uint32_t BlendPixel(uint32_t d, int r, int g, int b, int a, bool add) {
  if (!add)
    return BlendOver(d, (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b),
                     static_cast<uint32_t>(a));
  const int dr = static_cast<int>((d >> 16) & 255), dg = static_cast<int>((d >> 8) & 255), db = static_cast<int>(d & 255);
  const int orr = std::min(255, dr + Div255(r * a)), og = std::min(255, dg + Div255(g * a)),
            ob = std::min(255, db + Div255(b * a));
  return (d & 0xff000000u) | (static_cast<uint32_t>(orr) << 16) | (static_cast<uint32_t>(og) << 8) |
         static_cast<uint32_t>(ob);
}

// A rectangle of one colour over the target: opaque, set; otherwise blended as BlendPixel does
// (SDL blends fills pixel by pixel, several times slower).
void FillColourRect(const FillTarget& t, const SDL_Rect& rect, SDL_Color c) {
  SDL_Rect box{};
  if (!SDL_IntersectRect(&rect, &t.clip, &box) || c.a == 0) return;
  if (c.a == 255) {
    const uint32_t v = 0xff000000u | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    for (int y = box.y; y < box.y + box.h; ++y)
      std::fill_n(t.pixels + static_cast<ptrdiff_t>(y) * t.pitch + box.x, box.w, v);
    return;
  }
  const uint32_t rgb = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
  const uint16_t ia = static_cast<uint16_t>(255 - c.a);
  // The colour times its alpha in each lane, in the pixels' byte order (alpha a + Div255(da * ia)).
  const uint32_t two[2] = {rgb | 0xff000000u, rgb | 0xff000000u};
  const Lanes8 colour = Widen(two) * static_cast<uint16_t>(c.a);
  for (int y = box.y; y < box.y + box.h; ++y) {
    uint32_t* row = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch + box.x;
    int x = 0;
    for (; x + 2 <= box.w; x += 2) Narrow(Div255Of(Widen(row + x) * ia + colour), row + x);
    for (; x < box.w; ++x) row[x] = BlendOver(row[x], rgb, c.a);
  }
}

// A picture's pixel with its colours modulated by `mod` (each channel Div255(c * m)).
inline uint32_t Tint(uint32_t p, SDL_Color mod) {
  return (static_cast<uint32_t>(Div255(static_cast<int>(p >> 24) * mod.a)) << 24) |
         (static_cast<uint32_t>(Div255(static_cast<int>((p >> 16) & 255) * mod.r)) << 16) |
         (static_cast<uint32_t>(Div255(static_cast<int>((p >> 8) & 255) * mod.g)) << 8) |
         static_cast<uint32_t>(Div255(static_cast<int>(p & 255) * mod.b));
}

// One row of picture pixels onto the target's: see CopyPicture.
inline void CopyRow(uint32_t* out, const uint32_t* in, int n, SDL_Color mod, bool plain, bool add, bool set) {
  if (plain && set) {
    for (int x = 0; x < n; ++x) out[x] = in[x] | 0xff000000u;
    return;
  }
  if (plain && !add) {
    BlendRowOver(out, in, n);
    return;
  }
  if (!add && !set) {
    // Tinted: the row's pixels modulated, a stretch at a time, then blended over.
    constexpr int kStretch = 64;
    uint32_t tinted[kStretch];
    for (int x0 = 0; x0 < n; x0 += kStretch) {
      const int k = std::min(kStretch, n - x0);
      for (int x = 0; x < k; ++x) tinted[x] = Tint(in[x0 + x], mod);
      BlendRowOver(out + x0, tinted, k);
    }
    return;
  }
  // Added, or tinted and set.
  for (int x = 0; x < n; ++x) {
    const uint32_t p = plain ? in[x] : Tint(in[x], mod);
    const int a = static_cast<int>(p >> 24);
    if (set) out[x] = p | 0xff000000u;
    else if (a != 0)
      out[x] = BlendPixel(out[x], static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                          static_cast<int>(p & 255), a, add);
  }
}

// a + (b - a) * w / 256 in each lane, w from 0 to 256.
inline uint64_t LerpLanes(uint64_t a, uint64_t b, uint32_t w) {
  return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FF00FF00FFull;
}

// Where a stretched copy samples its picture: for each pixel along a row or a column, the two
// nearest source pixels (from the part's start) and the weight of the second, 0 to 256, pixel
// centres mapping to pixel centres as SDL's linear filter has them.
struct Samples {
  std::vector<int> first, second;
  std::vector<uint32_t> weight;
};

Samples SampleAlong(int start, int count, int to, int toSize, int fromSize, bool mirror) {
  Samples s;
  s.first.resize(static_cast<size_t>(count));
  s.second.resize(static_cast<size_t>(count));
  s.weight.resize(static_cast<size_t>(count));
  const double step = static_cast<double>(fromSize) / toSize;
  for (int i = 0; i < count; ++i) {
    double at = (start - to + i + 0.5) * step;
    if (mirror) at = fromSize - at;
    const double f = at - 0.5, whole = std::floor(f);
    int i0 = static_cast<int>(whole);
    uint32_t w = static_cast<uint32_t>(std::lround((f - whole) * 256));
    if (i0 < 0) {
      i0 = 0;
      w = 0;
    } else if (i0 >= fromSize - 1) {
      i0 = fromSize - 1;
      w = 0;
    }
    s.first[static_cast<size_t>(i)] = i0;
    s.second[static_cast<size_t>(i)] = std::min(i0 + 1, fromSize - 1);
    s.weight[static_cast<size_t>(i)] = w;
  }
  return s;
}

// A picture copied onto the target (`from` of it onto `to`), mirrored or not, stretched where the
// two differ in size (each pixel blended from its four nearest, as SDL's linear filter), colours
// modulating it, blended over (alpha), added, or set where the picture is opaque. `src` is the
// picture's 0xAARRGGBB pixels, `srcPitch` in pixels.
void CopyPicture(const FillTarget& t, const uint32_t* src, int srcPitch, const SDL_Rect& from, const SDL_Rect& to,
                 int flip, SDL_Color mod, SDL_BlendMode blend) {
  SDL_Rect box{};
  if (from.w <= 0 || from.h <= 0 || !SDL_IntersectRect(&to, &t.clip, &box) || mod.a == 0) return;
  const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
  const bool add = blend == SDL_BLENDMODE_ADD, set = blend == SDL_BLENDMODE_NONE;
  const bool mirrorX = (flip & SDL_FLIP_HORIZONTAL) != 0, mirrorY = (flip & SDL_FLIP_VERTICAL) != 0;
  const uint32_t* part = src + static_cast<ptrdiff_t>(from.y) * srcPitch + from.x;
  if (from.w == to.w && from.h == to.h) {
    // Pixel for pixel.
    std::vector<uint32_t> mirrored(mirrorX ? static_cast<size_t>(box.w) : 0);
    for (int y = 0; y < box.h; ++y) {
      const int sy = box.y - to.y + y;
      const uint32_t* in = part + static_cast<ptrdiff_t>(mirrorY ? from.h - 1 - sy : sy) * srcPitch;
      uint32_t* out = t.pixels + static_cast<ptrdiff_t>(box.y + y) * t.pitch + box.x;
      if (mirrorX) {
        for (int x = 0; x < box.w; ++x) mirrored[static_cast<size_t>(x)] = in[from.w - 1 - (box.x - to.x + x)];
        in = mirrored.data();
      } else {
        in += box.x - to.x;
      }
      if (set && plain) std::memcpy(out, in, static_cast<size_t>(box.w) * 4);
      else CopyRow(out, in, box.w, mod, plain, add, set);
    }
    return;
  }
  const Samples across = SampleAlong(box.x, box.w, to.x, to.w, from.w, mirrorX);
  const Samples down = SampleAlong(box.y, box.h, to.y, to.h, from.h, mirrorY);
  std::vector<uint32_t> row(static_cast<size_t>(box.w));
  for (int y = 0; y < box.h; ++y) {
    const size_t j = static_cast<size_t>(y);
    const uint32_t* above = part + static_cast<ptrdiff_t>(down.first[j]) * srcPitch;
    const uint32_t* below = part + static_cast<ptrdiff_t>(down.second[j]) * srcPitch;
    const uint32_t wy = down.weight[j];
    for (size_t i = 0; i < row.size(); ++i) {
      const int x0 = across.first[i], x1 = across.second[i];
      const uint32_t wx = across.weight[i];
      if (wx == 0 && wy == 0) {
        row[i] = above[x0];
        continue;
      }
      const uint64_t top = LerpLanes(Lanes(above[x0]), Lanes(above[x1]), wx);
      const uint64_t bottom = LerpLanes(Lanes(below[x0]), Lanes(below[x1]), wx);
      row[i] = FromLanes(LerpLanes(top, bottom, wy));
    }
    CopyRow(t.pixels + static_cast<ptrdiff_t>(box.y + y) * t.pitch + box.x, row.data(), box.w, mod, plain, add, set);
  }
}

// floor(a / b) and ceil(a / b) for b > 0.
inline int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

void FillTriangle(const FillTarget& t, const FillPicture* pic, const SDL_Vertex* v0, const SDL_Vertex* v1,
                  const SDL_Vertex* v2, bool add) {
  auto fx = [](float f) { return static_cast<int64_t>(std::lround(static_cast<double>(f) * 16.0)); };
  int64_t ax = fx(v0->position.x), ay = fx(v0->position.y);
  int64_t bx = fx(v1->position.x), by = fx(v1->position.y);
  int64_t cx = fx(v2->position.x), cy = fx(v2->position.y);
  int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (area == 0) return;
  if (area < 0) {
    std::swap(v1, v2);
    std::swap(bx, cx);
    std::swap(by, cy);
    area = -area;
  }
  const int64_t minX = std::min({ax, bx, cx}), maxX = std::max({ax, bx, cx});
  const int64_t minY = std::min({ay, by, cy}), maxY = std::max({ay, by, cy});
  // Pixels whose centres (x + 0.5, y + 0.5) may be inside.
  int x0 = static_cast<int>(CeilDiv(minX - 8, 16)), x1 = static_cast<int>(FloorDiv(maxX - 8, 16));
  int y0 = static_cast<int>(CeilDiv(minY - 8, 16)), y1 = static_cast<int>(FloorDiv(maxY - 8, 16));
  x0 = std::max(x0, t.clip.x);
  y0 = std::max(y0, t.clip.y);
  x1 = std::min(x1, t.clip.x + t.clip.w - 1);
  y1 = std::min(y1, t.clip.y + t.clip.h - 1);
  if (x0 > x1 || y0 > y1) return;
  // Edge functions: e_ab(p) = (b - a) x (p - a), positive inside; a pixel exactly on an edge is
  // the edge's when the edge goes down (or straight left), so its neighbour across it has not.
  struct Edge {
    int64_t dx, dy, value;  // value at the centre of pixel (x0, y)
  };
  auto edge = [&](int64_t px0, int64_t py0, int64_t px1, int64_t py1) {
    Edge e;
    e.dx = px1 - px0;
    e.dy = py1 - py0;
    const int64_t sx = static_cast<int64_t>(x0) * 16 + 8, sy = static_cast<int64_t>(y0) * 16 + 8;
    e.value = e.dx * (sy - py0) - e.dy * (sx - px0);
    if (!(e.dy > 0 || (e.dy == 0 && e.dx < 0))) e.value -= 1;  // strictly inside
    return e;
  };
  Edge edges[3] = {edge(bx, by, cx, cy), edge(cx, cy, ax, ay), edge(ax, ay, bx, by)};
  // Picture coordinates (in texels) and colour as planes over the pixels.
  const float px0 = static_cast<float>(ax) / 16, py0 = static_cast<float>(ay) / 16;
  const float e1x = static_cast<float>(bx - ax) / 16, e1y = static_cast<float>(by - ay) / 16;
  const float e2x = static_cast<float>(cx - ax) / 16, e2y = static_cast<float>(cy - ay) / 16;
  const float det = e1x * e2y - e2x * e1y;
  struct Plane {
    float dx = 0, dy = 0, at = 0;  // at: the value at the centre of pixel (x0, y0)
  };
  auto plane = [&](float q0, float q1, float q2) {
    Plane p;
    p.dx = ((q1 - q0) * e2y - (q2 - q0) * e1y) / det;
    p.dy = ((q2 - q0) * e1x - (q1 - q0) * e2x) / det;
    p.at = q0 + p.dx * (static_cast<float>(x0) + 0.5f - px0) + p.dy * (static_cast<float>(y0) + 0.5f - py0);
    return p;
  };
  const float tw = pic ? static_cast<float>(pic->w) : 0, th = pic ? static_cast<float>(pic->h) : 0;
  const Plane pu = plane(v0->tex_coord.x * tw, v1->tex_coord.x * tw, v2->tex_coord.x * tw);
  const Plane pv = plane(v0->tex_coord.y * th, v1->tex_coord.y * th, v2->tex_coord.y * th);
  const bool uniform = v0->color.r == v1->color.r && v0->color.g == v1->color.g && v0->color.b == v1->color.b &&
                       v0->color.a == v1->color.a && v0->color.r == v2->color.r && v0->color.g == v2->color.g &&
                       v0->color.b == v2->color.b && v0->color.a == v2->color.a;
  Plane pc[4];
  if (!uniform) {
    pc[0] = plane(v0->color.r, v1->color.r, v2->color.r);
    pc[1] = plane(v0->color.g, v1->color.g, v2->color.g);
    pc[2] = plane(v0->color.b, v1->color.b, v2->color.b);
    pc[3] = plane(v0->color.a, v1->color.a, v2->color.a);
  }
  const int mr = v0->color.r, mg = v0->color.g, mb = v0->color.b, ma = v0->color.a;
  const bool plain = uniform && mr == 255 && mg == 255 && mb == 255 && ma == 255;
  for (int y = y0; y <= y1; ++y) {
    // The row's span: where every edge function is at least 0.
    int64_t lo = x0, hi = x1;
    for (const Edge& e : edges) {
      const int64_t step = e.dy * 16;  // the function falls by this from one pixel to the next
      if (step == 0) {
        if (e.value < 0) lo = hi + 1;
      } else if (step > 0) {
        hi = std::min(hi, x0 + FloorDiv(e.value, step));
      } else {
        lo = std::max(lo, x0 + CeilDiv(-e.value, -step));
      }
    }
    for (Edge& e : edges) e.value += e.dx * 16;
    if (lo > hi) continue;
    uint32_t* row = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch;
    const float fy = static_cast<float>(y - y0), fx0 = static_cast<float>(lo - x0);
    float u = pu.at + pu.dy * fy + pu.dx * fx0, v = pv.at + pv.dy * fy + pv.dx * fx0;
    for (int64_t x = lo; x <= hi; ++x, u += pu.dx, v += pv.dx) {
      int r = mr, g = mg, b = mb, a = ma;
      if (!uniform) {
        const float fx = static_cast<float>(x - x0);
        r = std::clamp(static_cast<int>(pc[0].at + pc[0].dx * fx + pc[0].dy * fy + 0.5f), 0, 255);
        g = std::clamp(static_cast<int>(pc[1].at + pc[1].dx * fx + pc[1].dy * fy + 0.5f), 0, 255);
        b = std::clamp(static_cast<int>(pc[2].at + pc[2].dx * fx + pc[2].dy * fy + 0.5f), 0, 255);
        a = std::clamp(static_cast<int>(pc[3].at + pc[3].dx * fx + pc[3].dy * fy + 0.5f), 0, 255);
      }
      if (pic) {
        const int tx = std::clamp(static_cast<int>(u), 0, pic->w - 1);
        const int ty = std::clamp(static_cast<int>(v), 0, pic->h - 1);
        const uint32_t p = pic->argb[static_cast<size_t>(ty) * static_cast<size_t>(pic->pitch) + static_cast<size_t>(tx)];
        const int sr = static_cast<int>((p >> 16) & 255), sg = static_cast<int>((p >> 8) & 255),
                  sb = static_cast<int>(p & 255), sa = static_cast<int>(p >> 24);
        if (plain) {
          r = sr;
          g = sg;
          b = sb;
          a = sa;
        } else {
          r = Div255(sr * r);
          g = Div255(sg * g);
          b = Div255(sb * b);
          a = Div255(sa * a);
        }
      }
      if (a == 0) continue;
      if (a == 255 && !add) {
        row[x] = 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
      } else {
        row[x] = BlendPixel(row[x], r, g, b, a, add);
      }
    }
  }
}
}  // namespace

void Renderer::SetScreenPixels(SDL_Surface* surface) {
  screen_ = nullptr;
  if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0x00FF0000u ||
      surface->format->Gmask != 0x0000FF00u || surface->format->Bmask != 0x000000FFu || SDL_MUSTLOCK(surface))
    return;
  screen_ = surface;
}

PixelRect Renderer::OpaqueInsideCover(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, int flip) const {
  const Texture::PixelBox& in = texture.opaqueInside();
  const int x0 = std::max(in.x, src.x), x1 = std::min(in.x + in.w, src.x + src.w);
  const int y0 = std::max(in.y, src.y), y1 = std::min(in.y + in.h, src.y + src.h);
  if (in.w <= 0 || x1 <= x0 || y1 <= y0 || src.w <= 0 || src.h <= 0) return {};
  const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
  float l = static_cast<float>(x0 - src.x) * sx, r = static_cast<float>(x1 - src.x) * sx;
  float t = static_cast<float>(y0 - src.y) * sy, b = static_cast<float>(y1 - src.y) * sy;
  if (flip & SDL_FLIP_HORIZONTAL) std::tie(l, r) = std::pair(dst.w - r, dst.w - l);
  if (flip & SDL_FLIP_VERTICAL) std::tie(t, b) = std::pair(dst.h - b, dst.h - t);
  return InnerPixels(dst.x + l, dst.y + t, dst.x + r, dst.y + b, targetW_, targetH_);
}

bool Renderer::FillsTrianglesItself() const { return software_ && screen_ && !SDL_GetRenderTarget(sdl_); }

bool Renderer::CopiesItself(const Cmd& cmd, const SDL_Rect* clip) {
  if ((cmd.blend != SDL_BLENDMODE_BLEND && cmd.blend != SDL_BLENDMODE_ADD) || !Readable(cmd.tex)) return false;
  const SDL_Rect to = WholePixels(cmd.dst);
  if (to.w <= 0 || to.h <= 0) return true;
  // Stretched sharp (the nearest pixel): SDL's own.
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  if ((to.w != cmd.src.w || to.h != cmd.src.h) &&
      (SDL_GetTextureScaleMode(cmd.tex, &scale) != 0 || scale == SDL_ScaleModeNearest))
    return false;
  // A part reaching past the picture (texture coordinates beyond its edges): SDL cuts it.
  if (cmd.src.x < 0 || cmd.src.y < 0 || cmd.src.x + cmd.src.w > cmd.texW || cmd.src.y + cmd.src.h > cmd.texH) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(cmd.tex, nullptr, &pixels, &pitch) != 0) return false;
  FillTarget t;
  if (ScreenTarget(sdl_, screen_, targetW_, targetH_, clip, t))
    CopyPicture(t, static_cast<const uint32_t*>(pixels), pitch / 4, cmd.src, to, cmd.flip, cmd.color,
                cmd.opaque ? SDL_BLENDMODE_NONE : cmd.blend);
  SDL_UnlockTexture(cmd.tex);
  return true;
}

void Renderer::FillGeometry(const Cmd& cmd, const SDL_Vertex* verts, const int* indices, const SDL_Rect* clip) {
  FillTarget t;
  if (!ScreenTarget(sdl_, screen_, targetW_, targetH_, clip, t)) return;
  FillPicture pic;
  if (cmd.tex) {
    void* pixels = nullptr;
    if (SDL_LockTexture(cmd.tex, nullptr, &pixels, &pic.pitch) != 0) return;
    pic.argb = static_cast<const uint32_t*>(pixels);
    pic.pitch /= 4;
    pic.w = cmd.texW;
    pic.h = cmd.texH;
  }
  const bool add = cmd.blend == SDL_BLENDMODE_ADD;
  const uint32_t n = cmd.in ? cmd.in : cmd.vn;
  for (uint32_t k = 0; k + 2 < n; k += 3) {
    const SDL_Vertex* a = &verts[cmd.in ? indices[k] : static_cast<int>(k)];
    const SDL_Vertex* b = &verts[cmd.in ? indices[k + 1] : static_cast<int>(k + 1)];
    const SDL_Vertex* c = &verts[cmd.in ? indices[k + 2] : static_cast<int>(k + 2)];
    FillTriangle(t, cmd.tex ? &pic : nullptr, a, b, c, add);
  }
  if (cmd.tex) SDL_UnlockTexture(cmd.tex);
}

void Renderer::Emit(Cmd& cmd, const SDL_Vertex* verts, int vertexCount, const int* indices, int indexCount) {
  ++drawCalls_;
  const PixelRect target{0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)};
  if (cmd.kind != Cmd::Kind::Clear && clipped()) {
    cmd.clipped = true;
    cmd.clip = ToSdlRect(clips_.back());
  }
  switch (cmd.kind) {
    case Cmd::Kind::Clear: cmd.bounds = target; break;
    case Cmd::Kind::Fill:
    case Cmd::Kind::Copy:
      // SDL's software renderer copies and fills whole pixels, its rectangle cut to whole numbers.
      if (software_) cmd.bounds = FromSdlRect(WholePixels(cmd.dst));
      else cmd.bounds = Outward(cmd.dst.x, cmd.dst.y, cmd.dst.x + cmd.dst.w, cmd.dst.y + cmd.dst.h);
      break;
    case Cmd::Kind::Geometry: {
      float x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
      for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, verts[i].position.x);
        x1 = std::max(x1, verts[i].position.x);
        y0 = std::min(y0, verts[i].position.y);
        y1 = std::max(y1, verts[i].position.y);
      }
      cmd.bounds = Outward(x0, y0, x1, y1);
      break;
    }
  }
  cmd.bounds = cmd.bounds.Intersect(target);
  if (cmd.clipped) {
    cmd.bounds = cmd.bounds.Intersect(FromSdlRect(cmd.clip));
    cmd.cover = cmd.cover.Intersect(FromSdlRect(cmd.clip));
  }
  cmd.cover = cmd.cover.Intersect(target);
  cmd.vn = static_cast<uint32_t>(std::max(0, vertexCount));
  cmd.in = static_cast<uint32_t>(indices ? std::max(0, indexCount) : 0);
  if (!scratch_->listing) {
    Issue(cmd, verts, indices, nullptr);
    return;
  }
  FrameList& list = scratch_->current;
  cmd.v0 = static_cast<uint32_t>(list.verts.size());
  if (vertexCount > 0) list.verts.insert(list.verts.end(), verts, verts + vertexCount);
  cmd.i0 = static_cast<uint32_t>(list.idx.size());
  if (indices && indexCount > 0) list.idx.insert(list.idx.end(), indices, indices + indexCount);
  uint64_t h = 1469598103934665603ull;
  Mix64(h, cmd.kind);
  Mix64(h, cmd.clipped);
  if (cmd.clipped) Mix64(h, cmd.clip);
  Mix64(h, cmd.texId);
  Mix64(h, cmd.texVersion);
  Mix64(h, cmd.blend);
  Mix64(h, cmd.color);
  Mix64(h, cmd.src);
  // A move of less than a pixel that leaves a software copy's pixels where they were changes nothing.
  if (software_ && (cmd.kind == Cmd::Kind::Copy || cmd.kind == Cmd::Kind::Fill)) Mix64(h, WholePixels(cmd.dst));
  else Mix64(h, cmd.dst);
  Mix64(h, cmd.flip);
  Mix64(h, cmd.perTriangle);
  if (vertexCount > 0) Mix64(h, verts, sizeof(SDL_Vertex) * static_cast<size_t>(vertexCount));
  if (cmd.in > 0) Mix64(h, indices, sizeof(int) * cmd.in);
  cmd.hash = h;
  list.cmds.push_back(cmd);
}

void Renderer::Issue(const Cmd& cmd, const SDL_Vertex* verts, const int* indices, const PixelRect* area) {
  SDL_Rect clip{};
  bool useClip = false;
  if (cmd.kind != Cmd::Kind::Clear && cmd.clipped) {
    clip = cmd.clip;
    useClip = true;
  }
  if (area) {
    const SDL_Rect a = ToSdlRect(*area);
    if (useClip) {
      SDL_Rect both{};
      if (!SDL_IntersectRect(&clip, &a, &both)) return;
      clip = both;
    } else {
      clip = a;
    }
    useClip = true;
  }
  switch (cmd.kind) {
    case Cmd::Kind::Clear:
      SDL_SetRenderDrawColor(sdl_, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
      SDL_RenderSetClipRect(sdl_, nullptr);
      if (area) {
        // Clearing ignores the clip: part of the target is cleared by filling it.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl_, &clip);
      } else {
        SDL_RenderClear(sdl_);
      }
      return;
    case Cmd::Kind::Fill:
      if (FillsTrianglesItself()) {
        FillTarget t;
        if (!ScreenTarget(sdl_, screen_, targetW_, targetH_, useClip ? &clip : nullptr, t)) return;
        FillColourRect(t, WholePixels(cmd.dst), cmd.color);
        return;
      }
      SDL_RenderSetClipRect(sdl_, useClip ? &clip : nullptr);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl_, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
      SDL_RenderFillRectF(sdl_, &cmd.dst);
      return;
    case Cmd::Kind::Copy:
      if (FillsTrianglesItself() && CopiesItself(cmd, useClip ? &clip : nullptr)) return;
      SDL_RenderSetClipRect(sdl_, useClip ? &clip : nullptr);
      SDL_SetTextureColorMod(cmd.tex, cmd.color.r, cmd.color.g, cmd.color.b);
      SDL_SetTextureAlphaMod(cmd.tex, cmd.color.a);
      SDL_SetTextureBlendMode(cmd.tex, cmd.opaque ? SDL_BLENDMODE_NONE : cmd.blend);
      if (cmd.flip) SDL_RenderCopyExF(sdl_, cmd.tex, &cmd.src, &cmd.dst, 0, nullptr, static_cast<SDL_RendererFlip>(cmd.flip));
      else SDL_RenderCopyF(sdl_, cmd.tex, &cmd.src, &cmd.dst);
      SDL_SetTextureColorMod(cmd.tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(cmd.tex, 255);
      return;
    case Cmd::Kind::Geometry:
      if ((!cmd.tex || Readable(cmd.tex)) && (cmd.blend == SDL_BLENDMODE_BLEND || cmd.blend == SDL_BLENDMODE_ADD) &&
          FillsTrianglesItself()) {
        FillGeometry(cmd, verts, indices, useClip ? &clip : nullptr);
        return;
      }
      SDL_RenderSetClipRect(sdl_, useClip ? &clip : nullptr);
      if (cmd.tex) SDL_SetTextureBlendMode(cmd.tex, cmd.blend);
      else SDL_SetRenderDrawBlendMode(sdl_, cmd.blend);
      if (cmd.perTriangle) {
        for (uint32_t t = 0; t + 2 < cmd.vn; t += 3)
          SDL_RenderGeometry(sdl_, cmd.tex, verts + t, 3, nullptr, 0);
      } else {
        SDL_RenderGeometry(sdl_, cmd.tex, verts, static_cast<int>(cmd.vn), cmd.in ? indices : nullptr,
                           static_cast<int>(cmd.in));
      }
      return;
  }
}

void Renderer::BeginList() {
  Scratch& s = *scratch_;
  s.listing = true;
  s.current.Clear();
  s.current.w = targetW_;
  s.current.h = targetH_;
}

bool Renderer::listing() const { return scratch_->listing; }

void Renderer::EndList() {
  Scratch& s = *scratch_;
  s.listing = false;
  // Back to front: a primitive wholly under the opaque part of later ones is left out.
  std::vector<PixelRect> covers;
  int hidden = 0;
  auto& cmds = s.current.cmds;
  for (auto it = cmds.rbegin(); it != cmds.rend(); ++it) {
    Cmd& c = *it;
    bool under = c.bounds.w <= 0 || c.bounds.h <= 0;
    for (size_t k = 0; k < covers.size() && !under; ++k) under = Inside(c.bounds, covers[k]);
    c.hidden = under;
    if (under) {
      ++hidden;
      continue;
    }
    if (c.cover.w > 0 && c.cover.h > 0) {
      constexpr size_t kCovers = 8;
      if (covers.size() < kCovers) {
        covers.push_back(c.cover);
      } else {
        auto smallest = std::min_element(covers.begin(), covers.end(),
                                         [](const PixelRect& a, const PixelRect& b) { return a.w * a.h < b.w * b.h; });
        if (smallest->w * smallest->h < c.cover.w * c.cover.h) *smallest = c.cover;
      }
    }
  }
  s.figures.kept = static_cast<int>(cmds.size());
  s.figures.hidden = hidden;
}

namespace {
// Changed pieces closer than this many pixels are drawn as one.
constexpr float kJoinGap = 16;
// At most this many pieces a frame: past it the two whose union grows least are joined.
constexpr size_t kMostAreas = 8;

float AreaOf(const PixelRect& r) { return r.w * r.h; }

// Adds a changed piece, joining it with every piece it touches (or nearly touches).
void AddArea(std::vector<PixelRect>& areas, PixelRect r) {
  if (r.w <= 0 || r.h <= 0) return;
  for (bool joined = true; joined;) {
    joined = false;
    const PixelRect near{r.x - kJoinGap, r.y - kJoinGap, r.w + 2 * kJoinGap, r.h + 2 * kJoinGap};
    for (size_t k = 0; k < areas.size(); ++k)
      if (Overlap(near, areas[k])) {
        r = Union(r, areas[k]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
        joined = true;
        break;
      }
  }
  areas.push_back(r);
}
}  // namespace

namespace {
// r without what `cover` takes of it, in up to four rectangles appended to `out`.
void SubtractInto(const PixelRect& r, const PixelRect& cover, std::vector<PixelRect>& out) {
  const float x0 = std::max(r.x, cover.x), x1 = std::min(r.x + r.w, cover.x + cover.w);
  const float y0 = std::max(r.y, cover.y), y1 = std::min(r.y + r.h, cover.y + cover.h);
  if (x1 <= x0 || y1 <= y0) {
    out.push_back(r);
    return;
  }
  if (y0 > r.y) out.push_back({r.x, r.y, r.w, y0 - r.y});
  if (y1 < r.y + r.h) out.push_back({r.x, y1, r.w, r.y + r.h - y1});
  if (x0 > r.x) out.push_back({r.x, y0, x0 - r.x, y1 - y0});
  if (x1 < r.x + r.w) out.push_back({x1, y0, r.x + r.w - x1, y1 - y0});
}
}  // namespace

std::vector<PixelRect> Renderer::ChangedAreas() const {
  const Scratch& s = *scratch_;
  const PixelRect target{0, 0, static_cast<float>(s.current.w), static_cast<float>(s.current.h)};
  if (!s.haveDrawn || s.drawn.w != s.current.w || s.drawn.h != s.current.h) return {target};
  std::vector<const Cmd*> a, b;
  for (const Cmd& c : s.drawn.cmds)
    if (!c.hidden) a.push_back(&c);
  for (const Cmd& c : s.current.cmds)
    if (!c.hidden) b.push_back(&c);
  auto same = [](const Cmd* x, const Cmd* y) {
    return x->hash == y->hash && x->kind == y->kind && x->texId == y->texId && x->bounds.x == y->bounds.x &&
           x->bounds.y == y->bounds.y && x->bounds.w == y->bounds.w && x->bounds.h == y->bounds.h;
  };
  std::vector<PixelRect> areas;
  if (a.size() == b.size()) {
    // Same count: position by position, what differs was drawn over its old and new places, but
    // for the parts under the opaque pixels of something unchanged drawn later.
    std::vector<PixelRect> parts, rest;
    auto addSeen = [&](size_t i, const PixelRect& r) {
      parts.assign(1, r);
      for (size_t j = i + 1; j < b.size() && !parts.empty(); ++j) {
        const PixelRect& cover = b[j]->cover;
        if (cover.w <= 0 || cover.h <= 0 || !same(a[j], b[j])) continue;
        rest.clear();
        for (const PixelRect& p : parts) SubtractInto(p, cover, rest);
        parts.swap(rest);
      }
      for (const PixelRect& p : parts) AddArea(areas, p);
    };
    for (size_t i = 0; i < a.size(); ++i)
      if (!same(a[i], b[i])) {
        addSeen(i, a[i]->bounds);
        addSeen(i, b[i]->bounds);
      }
  } else {
    // Otherwise everything between the common start and the common end.
    size_t p = 0;
    const size_t n = std::min(a.size(), b.size());
    while (p < n && same(a[p], b[p])) ++p;
    size_t q = 0;
    while (q < n - p && same(a[a.size() - 1 - q], b[b.size() - 1 - q])) ++q;
    for (size_t i = p; i + q < a.size(); ++i) AddArea(areas, a[i]->bounds);
    for (size_t i = p; i + q < b.size(); ++i) AddArea(areas, b[i]->bounds);
  }
  while (areas.size() > kMostAreas) {
    size_t bi = 0, bj = 1;
    float best = 0;
    bool first = true;
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const float growth = AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
        if (first || growth < best) {
          first = false;
          best = growth;
          bi = i;
          bj = j;
        }
      }
    const PixelRect joined = Union(areas[bi], areas[bj]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bi));
    AddArea(areas, joined);
  }
  // Whole pixels of the target.
  std::vector<PixelRect> out;
  for (const PixelRect& r : areas) {
    const PixelRect whole = FromSdlRect(ToSdlRect(r.Intersect(target)));
    if (whole.w > 0 && whole.h > 0) out.push_back(whole);
  }
  return out;
}

PixelRect Renderer::Changed() const {
  PixelRect changed;
  for (const PixelRect& r : ChangedAreas()) changed = Union(changed, r);
  return changed;
}

void Renderer::DrawList(PixelRect area) { DrawList(std::vector<PixelRect>{area}); }

void Renderer::DrawList(const std::vector<PixelRect>& areas) {
  Scratch& s = *scratch_;
  s.figures.sent = 0;
  s.figures.changed = {};
  for (const PixelRect& area : areas) s.figures.changed = Union(s.figures.changed, area);
  for (const PixelRect& area : areas) DrawListArea(area);
  SDL_RenderSetClipRect(sdl_, nullptr);
  std::swap(s.drawn, s.current);
  s.current.Clear();
  s.haveDrawn = true;
}

void Renderer::DrawListArea(const PixelRect& area) {
  Scratch& s = *scratch_;
  const FrameList& list = s.current;
  const bool whole = area.x <= 0 && area.y <= 0 && area.x + area.w >= static_cast<float>(list.w) &&
                     area.y + area.h >= static_cast<float>(list.h);
  const PixelRect* clip = whole ? nullptr : &area;
  // Neighbouring primitives of one picture, blending and clip go out as one call (not on the
  // software renderer, whose plain copies are faster than triangles).
  Cmd batch;
  bool open = false;
  auto flush = [&] {
    if (!open) return;
    batch.vn = static_cast<uint32_t>(s.batchVerts.size());
    batch.in = static_cast<uint32_t>(s.batchIdx.size());
    Issue(batch, s.batchVerts.data(), s.batchIdx.data(), clip);
    ++s.figures.sent;
    s.batchVerts.clear();
    s.batchIdx.clear();
    open = false;
  };
  for (const Cmd& c : list.cmds) {
    if (c.hidden || (area.w > 0 && !Overlap(c.bounds, area))) continue;
    const bool mergeable = batching && (c.kind == Cmd::Kind::Copy || (c.kind == Cmd::Kind::Geometry && !c.perTriangle));
    if (!mergeable) {
      flush();
      Issue(c, list.verts.data() + c.v0, c.in ? list.idx.data() + c.i0 : nullptr, clip);
      ++s.figures.sent;
      continue;
    }
    const bool sameKey = open && batch.tex == c.tex && batch.blend == c.blend && batch.clipped == c.clipped &&
                         (!c.clipped || (batch.clip.x == c.clip.x && batch.clip.y == c.clip.y &&
                                         batch.clip.w == c.clip.w && batch.clip.h == c.clip.h));
    if (!sameKey) {
      flush();
      batch = Cmd{};
      batch.kind = Cmd::Kind::Geometry;
      batch.tex = c.tex;
      batch.blend = c.blend;
      batch.clipped = c.clipped;
      batch.clip = c.clip;
      open = true;
    }
    const int base = static_cast<int>(s.batchVerts.size());
    if (c.kind == Cmd::Kind::Copy) {
      const float tw = static_cast<float>(std::max(1, c.texW)), th = static_cast<float>(std::max(1, c.texH));
      float u0 = static_cast<float>(c.src.x) / tw, u1 = static_cast<float>(c.src.x + c.src.w) / tw;
      float v0 = static_cast<float>(c.src.y) / th, v1 = static_cast<float>(c.src.y + c.src.h) / th;
      if (c.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
      if (c.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
      const float x0 = c.dst.x, y0 = c.dst.y, x1 = c.dst.x + c.dst.w, y1 = c.dst.y + c.dst.h;
      s.batchVerts.push_back({{x0, y0}, c.color, {u0, v0}});
      s.batchVerts.push_back({{x1, y0}, c.color, {u1, v0}});
      s.batchVerts.push_back({{x1, y1}, c.color, {u1, v1}});
      s.batchVerts.push_back({{x0, y1}, c.color, {u0, v1}});
      for (int k : {0, 1, 2, 0, 2, 3}) s.batchIdx.push_back(base + k);
    } else {
      s.batchVerts.insert(s.batchVerts.end(), list.verts.begin() + c.v0, list.verts.begin() + c.v0 + c.vn);
      if (c.in) {
        for (uint32_t k = 0; k < c.in; ++k) s.batchIdx.push_back(base + list.idx[c.i0 + k]);
      } else {
        for (uint32_t k = 0; k < c.vn; ++k) s.batchIdx.push_back(base + static_cast<int>(k));
      }
    }
  }
  flush();
}

bool Renderer::PauseList() {
  const bool was = scratch_->listing;
  scratch_->listing = false;
  return was;
}
void Renderer::ResumeList(bool was) { scratch_->listing = was; }

void Renderer::ForgetDrawn() {
  scratch_->haveDrawn = false;
  scratch_->drawn.Clear();
}

const Renderer::ListFigures& Renderer::listFigures() const { return scratch_->figures; }

void Renderer::PushClip(PixelRect rect) {
  clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  // Kept lists take the clip with each primitive.
  if (!sdl_ || scratch_->listing) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  const PixelRect& c = clips_.back();
  const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
  const int x1 = static_cast<int>(std::ceil(c.x + c.w)), y1 = static_cast<int>(std::ceil(c.y + c.h));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(sdl_, &r);
}

// ---------------------------------------------------------------- DrawPasses

void DrawPasses::Add(const std::string& key, float depth, Pass pass) {
  auto& v = P().passes;
  std::erase_if(v, [&](const Entry& e) { return e.key == key; });
  v.push_back({key, depth, std::move(pass)});
  std::stable_sort(v.begin(), v.end(), [](const Entry& x, const Entry& y) {
    return x.depth != y.depth ? x.depth < y.depth : x.key < y.key;
  });
}

void DrawPasses::Remove(const std::string& key) {
  std::erase_if(P().passes, [&](const Entry& e) { return e.key == key; });
}

bool DrawPasses::Has(const std::string& key) {
  for (auto& e : P().passes)
    if (e.key == key) return true;
  return false;
}

void DrawPasses::AddCameraHook(const std::string& key, CameraHook hook) { P().hooks[key] = std::move(hook); }
void DrawPasses::RemoveCameraHook(const std::string& key) { P().hooks.erase(key); }
const std::vector<DrawPasses::Entry>& DrawPasses::passes() { return P().passes; }

void DrawPasses::RunCameraHooks(Renderer& r, const Camera& camera) {
  // A hook may add or remove hooks; run over a copy.
  auto hooks = P().hooks;
  for (auto& [key, hook] : hooks) hook(r, camera);
}

}  // namespace engine
