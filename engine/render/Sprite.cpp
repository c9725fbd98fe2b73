#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/RenderInternal.h"

namespace engine {
namespace {

constexpr int kMinRaster = 8;
constexpr int kMaxRaster = 4096;

int NextPow2(int v) {
  int p = kMinRaster;
  while (p < v && p < kMaxRaster) p <<= 1;
  return p;
}

// Rasterizes SVG text to w x h pixels (0, 0: its own size).
std::shared_ptr<Texture> RasterizeSvg(const std::string& svg, int w, int h) {
  render_detail::EnsureImage();
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  auto t = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

std::string Hex(Color c) {
  char buf[16];
  auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  return buf;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  return buf;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name, float unitsPerPixel) {
  if (!texture) return nullptr;
  return FromTextureRect(texture, 0, 0, texture->width(), texture->height(), std::move(name), unitsPerPixel);
}

std::shared_ptr<Sprite> Sprite::FromTextureRect(std::shared_ptr<Texture> texture, int x, int y, int w, int h,
                                                std::string name, float unitsPerPixel) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = std::move(name);
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  s->size_ = {static_cast<float>(w) * unitsPerPixel, static_cast<float>(h) * unitsPerPixel};
  s->uvMin_ = {static_cast<float>(x) / tw, 1.0f - static_cast<float>(y + h) / th};
  s->uvMax_ = {static_cast<float>(x + w) / tw, 1.0f - static_cast<float>(y) / th};
  s->bitmap_ = std::move(texture);
  return s;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, std::string name, Vec2 size) {
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = std::move(name);
  s->svg_ = std::move(svgText);
  if (size.x <= 0 || size.y <= 0) {
    // The picture's own size; keep that rasterization.
    auto natural = RasterizeSvg(s->svg_, 0, 0);
    if (!natural) return nullptr;
    size = {static_cast<float>(natural->width()), static_cast<float>(natural->height())};
    s->rasters_[std::max(natural->width(), natural->height())] = natural;
  }
  s->size_ = size;
  return s;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(Vec2 size, float radius, Color color) {
  radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(size.x) + "\" height=\"" + Num(size.y) +
                    "\" viewBox=\"0 0 " + Num(size.x) + " " + Num(size.y) + "\"><rect x=\"0\" y=\"0\" width=\"" + Num(size.x) +
                    "\" height=\"" + Num(size.y) + "\" rx=\"" + Num(radius) + "\" ry=\"" + Num(radius) + "\" fill=\"" +
                    Hex(color) + "\" fill-opacity=\"" + Num(color.a) + "\"/></svg>";
  auto s = FromSvg(std::move(svg), "RoundedRect", size);
  if (s) s->border = {radius, radius, radius, radius};
  return s;
}

std::shared_ptr<Sprite> Sprite::Circle(float diameter, Color color) {
  const float r = diameter * 0.5f;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(diameter) + "\" height=\"" + Num(diameter) +
                    "\" viewBox=\"0 0 " + Num(diameter) + " " + Num(diameter) + "\"><circle cx=\"" + Num(r) + "\" cy=\"" +
                    Num(r) + "\" r=\"" + Num(r) + "\" fill=\"" + Hex(color) + "\" fill-opacity=\"" + Num(color.a) +
                    "\"/></svg>";
  return FromSvg(std::move(svg), "Circle", {diameter, diameter});
}

std::shared_ptr<Sprite> Sprite::MissingPicture(std::string name) {
  auto t = Texture::Create(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      t->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255});
  t->filter = TextureFilter::Nearest;
  t->name = name;
  return FromTexture(std::move(t), std::move(name));
}

SpriteFrame Sprite::FrameFor(float pixelWidth, float pixelHeight) {
  if (bitmap_) return {bitmap_.get(), uvMin_, uvMax_};
  if (size_.x <= 0 || size_.y <= 0) return {};
  // Pixels needed along the longer side of the sprite.
  const float longer = std::max(size_.x, size_.y);
  const float perUnit = std::max(std::fabs(pixelWidth) / size_.x, std::fabs(pixelHeight) / size_.y);
  const int bucket = NextPow2(static_cast<int>(std::ceil(perUnit * longer)));
  // A rasterization up to twice as large serves as well.
  auto it = rasters_.lower_bound(bucket);
  if (it != rasters_.end() && it->first <= bucket * 2) return {it->second.get(), {0, 0}, {1, 1}};
  const int w = size_.x >= size_.y ? bucket : std::max(1, static_cast<int>(std::lround(bucket * size_.x / size_.y)));
  const int h = size_.y >= size_.x ? bucket : std::max(1, static_cast<int>(std::lround(bucket * size_.y / size_.x)));
  auto t = RasterizeSvg(svg_, w, h);
  if (!t) return {};
  t->name = name_;
  Texture* raw = t.get();
  rasters_[bucket] = std::move(t);
  return {raw, {0, 0}, {1, 1}};
}

std::shared_ptr<Texture> Sprite::texture() {
  if (bitmap_) return bitmap_;
  if (rasters_.empty()) FrameFor(size_.x, size_.y);
  return rasters_.empty() ? nullptr : rasters_.rbegin()->second;
}

}  // namespace engine
