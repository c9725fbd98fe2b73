#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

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

struct Renderer::Scratch {
  std::vector<SDL_Vertex> verts;
  std::vector<Vertex> quad;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), scratch_(std::make_unique<Scratch>()) {}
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

bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

void Renderer::DrawGeometry(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            BlendMode blend) {
  if (!sdl_ || vertexCount <= 0) return;
  if (clipped() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
  SDL_Texture* tex = texture ? texture->DeviceTexture(sdl_) : nullptr;
  if (texture && !tex) return;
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
  if (IsSoftware(sdl_)) {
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
  if (tex) SDL_SetTextureBlendMode(tex, ToSdl(blend));
  else SDL_SetRenderDrawBlendMode(sdl_, ToSdl(blend));
  if (!splitVerts.empty()) {
    // One triangle per call: SDL's software renderer merges triangle pairs it takes for
    // rectangles into plain copies, which drops some of the pieces.
    for (int t = 0; t + 2 < vertexCount; t += 3) SDL_RenderGeometry(sdl_, tex, v.data() + t, 3, nullptr, 0);
  } else {
    SDL_RenderGeometry(sdl_, tex, v.data(), vertexCount, indices, indexCount);
  }
  ++drawCalls_;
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
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
    if (flipH || flipV) {
      const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(sdl_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
      SDL_RenderCopyF(sdl_, tex, &src, &dst);
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++drawCalls_;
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
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(sdl_, &fr);
  ++drawCalls_;
}

void Renderer::Clear(Color color) {
  if (!sdl_) return;
  SDL_RenderSetClipRect(sdl_, nullptr);
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
  ApplyClip();
}

void Renderer::DrawSprite(Sprite& sprite, const Affine2& m, Color tint, bool flipX, bool flipY, BlendMode blend) {
  const Vec2 size = sprite.size();
  SpriteFrame f = sprite.FrameFor(size.x * m.ScaleX(), size.y * m.ScaleY(), size.x * pixelScale_, size.y * pixelScale_);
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
  SpriteFrame f = sprite.FrameFor(r.w * m.ScaleX(), r.h * m.ScaleY(), r.w * pixelScale_, r.h * pixelScale_);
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
  SpriteFrame f = sprite.FrameFor(size.x * sx, size.y * sy, size.x * pixelScale_, size.y * pixelScale_);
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

void Renderer::PushClip(PixelRect rect) {
  clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  if (!sdl_) return;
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
