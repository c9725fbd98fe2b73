/*
 * Turns interface pictures and text into draws in the local units of their layout rectangle, with
 * y pointing up. An Image fits its rectangle to the sprite, builds a filled, plain or tiled mesh
 * and asks the sprite for a frame suited to its size on the target. A TextureImage draws its
 * texture through a cached masked copy, and a Label places a rendered text picture by its
 * alignment. Prepare gets its frame or text picture by the same private method as Draw, so under
 * the same transform both ask for the same one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
Vec2 UvOf(Vec2 p, const Rect& r) {
  return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
}

// Point where a ray from the rectangle's centre at `deg` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float deg) {
  float rad = deg * kDeg2Rad;
  float c = std::cos(rad), s = std::sin(rad);
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // t is the distance along the ray to the nearer pair of sides. An axis the ray hardly moves
  // along is skipped to avoid dividing by almost zero; sine and cosine can't both be that small,
  // so one division is always made. In a 200 x 100 rectangle at 0 degrees, t is 100.
  float t = 1e30f;
  if (std::fabs(c) > 1e-7f) t = std::min(t, hw / std::fabs(c));
  if (std::fabs(s) > 1e-7f) t = std::min(t, hh / std::fabs(s));
  Vec2 ctr = r.center();
  return {ctr.x + c * t, ctr.y + s * t};
}

float Wrap360(float a) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become 270.
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

// Cut points of [u0, u1] at whole numbers, with the ends, ordered from u0 to u1.
std::vector<float> Cuts(float u0, float u1, int maxTiles) {
  std::vector<float> out{u0};
  float lo = std::min(u0, u1), hi = std::max(u0, u1);
  // Only whole numbers strictly between the ends count, so a whole end isn't repeated: 0.5 to 3
  // gives first 1 and last 2, hence 0.5, 1, 2, 3.
  int first = static_cast<int>(std::floor(lo)) + 1, last = static_cast<int>(std::ceil(hi)) - 1;
  // The left side is the number of pieces. Above the limit no cuts are made and only the two ends
  // are returned.
  if (last - first + 2 <= maxTiles) {
    std::vector<float> mids;
    for (int k = first; k <= last; ++k) mids.push_back(static_cast<float>(k));
    if (u1 < u0) std::reverse(mids.begin(), mids.end());
    out.insert(out.end(), mids.begin(), mids.end());
  }
  out.push_back(u1);
  return out;
}
}  // namespace

void BuildFill(Mesh& out, Rect r, FillMethod method, int origin, float amount, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
  if (method == FillMethod::Horizontal) {
    float w = r.width * amount;
    float x0 = origin == FillOrigin::Right ? r.xMax() - w : r.xMin();
    Vec2 p0{x0, r.yMin()}, p1{x0 + w, r.yMax()};
    // The uvs are measured in the full rectangle, so the sprite is uncovered and not squeezed: at
    // amount 0.25 from the left, u runs from 0 to 0.25.
    out.AddQuad(p0, p1, UvOf(p0, r), UvOf(p1, r));
    return;
  }
  if (method == FillMethod::Vertical) {
    float h = r.height * amount;
    float y0 = origin == FillOrigin::Top ? r.yMax() - h : r.yMin();
    Vec2 p0{r.xMin(), y0}, p1{r.xMax(), y0 + h};
    out.AddQuad(p0, p1, UvOf(p0, r), UvOf(p1, r));
    return;
  }
  // Radial: a fan from the centre over the wedge [start, start + sweep] (clockwise: decreasing
  // angles, y up), clipped to the rectangle.
  if (amount >= 1) {
    out.AddQuad(r.min(), r.max(), {0, 0}, {1, 1});
    return;
  }
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  float start = kStart[std::clamp(origin, 0, 3)];
  float dir = clockwise ? -1.0f : 1.0f;
  float sweep = amount * 360.0f;
  float cornerDeg = std::atan2(r.height * 0.5f, r.width * 0.5f) * kRad2Deg;
  // Top right, top left, bottom left and bottom right as seen from the centre; the first is 45
  // degrees only in a square.
  float corners[4] = {cornerDeg, 180 - cornerDeg, 180 + cornerDeg, 360 - cornerDeg};
  std::vector<float> travel;
  for (float c : corners) {
    // Measured as travel from the start in the sweep direction, the corners sort in the order the
    // rim meets them. Clockwise from the top of a square, the top right corner is at (45 - 90) *
    // -1 = 45 and the bottom right at 135, so a sweep of 90 keeps just the first.
    float t = Wrap360((c - start) * dir);
    if (t > 0 && t < sweep) travel.push_back(t);
  }
  std::sort(travel.begin(), travel.end());
  std::vector<Vec2> rim;
  rim.push_back(EdgePoint(r, start));
  for (float t : travel) rim.push_back(EdgePoint(r, start + dir * t));
  rim.push_back(EdgePoint(r, start + dir * sweep));
  // Indices count on from the vertices already in the mesh. The centre sits at base and the rim
  // follows in order, which the index loop below relies on.
  int base = static_cast<int>(out.positions.size());
  Vec2 ctr = r.center();
  out.positions.push_back(ctr);
  out.uvs.push_back(UvOf(ctr, r));
  for (Vec2 p : rim) {
    out.positions.push_back(p);
    out.uvs.push_back(UvOf(p, r));
  }
  for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i) {
    out.indices.push_back(base);
    out.indices.push_back(base + 1 + i);
    out.indices.push_back(base + 2 + i);
  }
}

void BuildTiled(Mesh& out, Rect r, Rect uv, int maxTiles) {
  if (r.width == 0 || r.height == 0) return;
  std::vector<float> us = Cuts(uv.x, uv.x + uv.width, maxTiles);
  std::vector<float> vs = Cuts(uv.y, uv.y + uv.height, maxTiles);
  auto xAt = [&](float u) { return r.x + (uv.width != 0 ? (u - uv.x) / uv.width : 0) * r.width; };
  auto yAt = [&](float v) { return r.y + (uv.height != 0 ? (v - uv.y) / uv.height : 0) * r.height; };
  for (size_t j = 0; j + 1 < vs.size(); ++j) {
    float va = vs[j], vb = vs[j + 1];
    // The midpoint tells which tile a cut piece lies in, whichever way the uv runs: the piece from
    // 1 to 2 has midpoint 1.5, so 1 is taken off and it becomes 0 to 1.
    float nv = std::floor((va + vb) * 0.5f);
    if (vs.size() == 2) nv = 0;  // no cut: keep the uv as given (clamped by the texture edges)
    for (size_t i = 0; i + 1 < us.size(); ++i) {
      float ua = us[i], ub = us[i + 1];
      float nu = std::floor((ua + ub) * 0.5f);
      if (us.size() == 2) nu = 0;
      out.AddQuad({xAt(ua), yAt(va)}, {xAt(ub), yAt(vb)}, {ua - nu, va - nv}, {ub - nu, vb - nv});
    }
  }
}

Rect Image::DrawRect() const {
  RectLayout* l = layout();
  if (!l) return {};
  Rect r = l->rect();
  if (!preserveAspect || !sprite || r.width <= 0 || r.height <= 0) return r;
  Vec2 ss = sprite->size();
  if (ss.x <= 0 || ss.y <= 0) return r;
  float spriteRatio = ss.x / ss.y, rectRatio = r.width / r.height;
  Vec2 pv = l->pivot();
  // The side that would stick out keeps the rectangle's size and the other shrinks. The pivot
  // shares out the spare room: a square sprite in a 200 x 100 rectangle becomes 100 wide, and a
  // pivot x of 0.5 moves it 50 to the right.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pv.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pv.x;
    r.width = w;
  }
  return r;
}

void Image::BuildMesh(Mesh& out) const {
  Rect r = DrawRect();
  if (type == ImageType::Filled) {
    BuildFill(out, r, fillMethod, fillOrigin, fillAmount, fillClockwise);
    return;
  }
  if (uvRect == Rect{0, 0, 1, 1}) {
    out.AddQuad(r.min(), r.max(), {0, 0}, {1, 1});
    return;
  }
  BuildTiled(out, r, uvRect);
}

void Image::Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) {
  // The mesh is reused by later draws on the same thread, so without Clear the previous image's
  // geometry would be drawn again.
  static thread_local Mesh mesh;
  mesh.Clear();
  BuildMesh(mesh);
  if (mesh.indices.empty()) return;
  Texture* tex = nullptr;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (sprite) {
    SpriteFrame f = Frame(r, localToTarget);
    tex = f.texture;
    uvMin = f.uvMin;
    uvMax = f.uvMax;
  }
  DrawMesh(r, mesh, localToTarget, tex, uvMin, uvMax, DrawColor(groupAlpha));
}

SpriteFrame Image::Frame(Renderer& r, const Affine2& localToTarget) const {
  // A tiled picture is made at the size of one tile.
  Rect dr = DrawRect();
  const bool tiled = type == ImageType::Simple && !(uvRect == Rect{0, 0, 1, 1});
  // In a rectangle 200 wide, a uvRect width of 4 makes tiles 50 wide. The sign is dropped because
  // a negative width only mirrors, and a width near zero falls back to the full rectangle.
  const float tw = tiled && std::fabs(uvRect.width) > 1e-6f ? dr.width / std::fabs(uvRect.width) : dr.width;
  const float th = tiled && std::fabs(uvRect.height) > 1e-6f ? dr.height / std::fabs(uvRect.height) : dr.height;
  const Vec2 rest = r.RestPixels({tw, th});
  return sprite->FrameFor(tw * localToTarget.ScaleX(), th * localToTarget.ScaleY(), rest.x, rest.y);
}

void Image::Prepare(Renderer& r, const Affine2& localToTarget) {
  if (!sprite) return;
  if (Texture* t = Frame(r, localToTarget).texture) t->DeviceTexture(r.sdl());
}

void TextureImage::BuildMesh(Mesh& out) const {
  RectLayout* l = layout();
  if (!l) return;
  Rect r = l->rect();
  if (uvRect == Rect{0, 0, 1, 1}) out.AddQuad(r.min(), r.max(), {0, 0}, {1, 1});
  else BuildTiled(out, r, uvRect);
}

std::shared_ptr<Texture> TextureImage::MaskedTexture() const {
  if (!texture || !mask || mask->width() <= 0 || mask->height() <= 0) return texture;
  MaskedCache& c = masked_;
  // Versions are compared as well as pointers, because pixels can change while the texture object
  // stays the same.
  if (c.picture && c.texture == texture.get() && c.mask == mask.get() && c.textureVersion == texture->version() &&
      c.maskVersion == mask->version())
    return c.picture;
  const int w = texture->width(), h = texture->height();
  if (!c.picture || c.picture->width() != w || c.picture->height() != h) c.picture = Texture::Create(w, h);
  c.picture->filter = texture->filter;
  const std::vector<uint8_t>& src = texture->pixels();
  const std::vector<uint8_t>& alpha = mask->pixels();
  std::vector<uint8_t>& out = c.picture->mutablePixels();
  // The mask is sampled smoothly (bilinear), so a coarse mask still gives soft edges.
  const int mw = mask->width(), mh = mask->height();
  auto sample = [](int i, int n, int size, int* lo, int* hi) {
    // Lines up pixel centres: a mask 2 wide over 4 pixels gives -0.25, 0.25, 0.75 and 1.25, with
    // the ends clamped to 0 and 1. At the last column hi equals lo, so nothing is read past the
    // edge.
    const float f = std::clamp((static_cast<float>(i) + 0.5f) * static_cast<float>(size) / static_cast<float>(n) - 0.5f,
                               0.0f, static_cast<float>(size - 1));
    *lo = static_cast<int>(f);
    *hi = std::min(*lo + 1, size - 1);
    return f - static_cast<float>(*lo);
  };
  std::vector<int> x0(static_cast<size_t>(w)), x1(static_cast<size_t>(w));
  std::vector<float> wx(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x)
    wx[static_cast<size_t>(x)] = sample(x, w, mw, &x0[static_cast<size_t>(x)], &x1[static_cast<size_t>(x)]);
  auto at = [&](int row, int col) { return static_cast<float>(alpha[(static_cast<size_t>(row) * mw + col) * 4 + 3]); };
  for (int y = 0; y < h; ++y) {
    int y0 = 0, y1 = 0;
    const float wy = sample(y, h, mh, &y0, &y1);
    for (int x = 0; x < w; ++x) {
      const size_t k = static_cast<size_t>(x);
      const float top = at(y0, x0[k]) + (at(y0, x1[k]) - at(y0, x0[k])) * wx[k];
      const float bottom = at(y1, x0[k]) + (at(y1, x1[k]) - at(y1, x0[k])) * wx[k];
      const float a = (top + (bottom - top) * wy) / 255.0f;
      const size_t i = (static_cast<size_t>(y) * w + x) * 4;
      out[i] = src[i];
      out[i + 1] = src[i + 1];
      out[i + 2] = src[i + 2];
      out[i + 3] = static_cast<uint8_t>(static_cast<float>(src[i + 3]) * a + 0.5f);
    }
  }
  c.texture = texture.get();
  c.mask = mask.get();
  c.textureVersion = texture->version();
  c.maskVersion = mask->version();
  return c.picture;
}

void TextureImage::Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) {
  static thread_local Mesh mesh;
  mesh.Clear();
  BuildMesh(mesh);
  const std::shared_ptr<Texture> picture = MaskedTexture();
  DrawMesh(r, mesh, localToTarget, picture.get(), {0, 0}, {1, 1}, DrawColor(groupAlpha));
}

TextStyle Label::Style() const {
  TextStyle s;
  s.face = font;
  s.size = fontSize;
  s.color = color;
  // Relies on TextPlacement listing three columns per row: MiddleRight is 5, so its column is 5 %
  // 3 = 2 and its row, in TopLeftFor, is 5 / 3 = 1.
  int col = static_cast<int>(alignment) % 3;
  s.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
  RectLayout* l = layout();
  // A very narrow rectangle is raised to 1 so that the width can't come out as 0, the value set
  // when wrapping is off.
  s.wrapWidth = (wrap && l) ? std::max(1.0f, l->rect().width) : 0;
  return s;
}

Vec2 Label::preferredSize() const { return engine::Text::Measure(text, Style()); }

Vec2 Label::TopLeftFor(Vec2 ts) const {
  RectLayout* l = layout();
  Rect r = l ? l->rect() : Rect{};
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - ts.x * 0.5f : r.xMax() - ts.x;
  float y = row == 0 ? r.yMax() : row == 1 ? r.center().y + ts.y * 0.5f : r.yMin() + ts.y;
  return {x, y};
}

void Label::Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) {
  if (text.empty()) return;
  TextImage img = Picture(r, localToTarget);
  if (!img) return;
  r.DrawText(img, localToTarget, TopLeftFor(img.size), DrawColor(groupAlpha));
}

TextImage Label::Picture(Renderer& r, const Affine2& localToTarget) const {
  // Text shrunk for a moment (popping in) or a little enlarged uses its picture at rest.
  float scale = localToTarget.ScaleY();
  // With a pixelScale of 2, all scales above 0 and up to 2.3 share the picture made at 2, so a
  // growing label doesn't need a new one at each step.
  if (scale > 0 && scale <= r.pixelScale() * 1.15f) scale = r.pixelScale();
  return engine::Text::Render(text, Style(), scale);
}

void Label::Prepare(Renderer& r, const Affine2& localToTarget) {
  if (text.empty()) return;
  if (TextImage img = Picture(r, localToTarget)) img.texture->DeviceTexture(r.sdl());
}

}  // namespace engine::ui
