#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kMinRaster = 2;
constexpr int kMaxRaster = 4096;
// A picture serves drawings up to this much larger than itself, and down to half its size.
constexpr float kUpscaleTolerance = 1.15f;
constexpr float kDownscaleLimit = 2.0f;
// The size at rest counts up to this many times the picture's own size (a display of twice the
// reference resolution): in a scene whose units are larger than a reference pixel, and whose nodes
// are scaled down to make up for it, the size at rest says nothing about the size drawn.
constexpr float kRestLimit = 2.0f;

unsigned long long gUseClock = 0;

// Vector sprites that hold pictures, for letting go of those not drawn for a while.
std::unordered_set<Sprite*>& WithPictures() {
  static std::unordered_set<Sprite*> s;
  return s;
}

// A picture of the SVG that lets go of its pixels once uploaded and makes them again when asked.
std::shared_ptr<Texture> RasterizeKeptSvg(const std::shared_ptr<const std::string>& svg, int w, int h) {
  auto t = render_detail::RasterizeSvg(*svg, w, h);
  if (!t) return nullptr;
  const int tw = t->width(), th = t->height();
  t->SetSource([svg, tw, th] {
    auto again = render_detail::RasterizeSvg(*svg, tw, th);
    return again ? again->pixels() : std::vector<uint8_t>{};
  });
  return t;
}

// The number at the start of an attribute value: plain or in pixels; 0 for other units.
float SvgLength(std::string_view v) {
  size_t i = 0;
  while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
  std::string num;
  while (i < v.size() && (std::isdigit(static_cast<unsigned char>(v[i])) || v[i] == '.' || v[i] == '-' || v[i] == '+' ||
                          v[i] == 'e' || v[i] == 'E'))
    num += v[i++];
  std::string_view unit = v.substr(i);
  while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t')) unit.remove_suffix(1);
  if (num.empty() || !(unit.empty() || unit == "px")) return 0;
  char* end = nullptr;
  const float f = std::strtof(num.c_str(), &end);
  return end && *end == 0 && f > 0 ? f : 0;
}

// The value of attribute `name` inside one tag's text, or nullopt.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    const bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t i = pos + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (startsWord && i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char q = tag[i];
        const size_t end = tag.find(q, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
      }
      return std::nullopt;
    }
    pos += name.size();
  }
  return std::nullopt;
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

Vec2 Sprite::SvgSize(std::string_view text) {
  // The root element: the first tag that is no declaration, comment or processing instruction.
  size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    if (text.compare(pos, 4, "<!--") == 0) {
      pos = text.find("-->", pos);
      if (pos == std::string_view::npos) return {};
      continue;
    }
    if (pos + 1 < text.size() && (text[pos + 1] == '?' || text[pos + 1] == '!')) {
      ++pos;
      continue;
    }
    break;
  }
  if (pos == std::string_view::npos || text.compare(pos, 4, "<svg") != 0) return {};
  const size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return {};
  const std::string_view tag = text.substr(pos, end - pos);
  const auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
  if (w && h) {
    const float fw = SvgLength(*w), fh = SvgLength(*h);
    if (fw > 0 && fh > 0) return {std::floor(fw), std::floor(fh)};
    return {};
  }
  if (w || h) return {};
  // No size given: the view box's.
  if (const auto vb = Attribute(tag, "viewBox")) {
    float x = 0, y = 0, vw = 0, vh = 0;
    const std::string v(*vb);
    if (std::sscanf(v.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &vw, &vh) == 4 && vw > 0 && vh > 0)
      return {std::floor(vw), std::floor(vh)};
  }
  return {};
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, std::string name, Vec2 size) {
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = std::move(name);
  s->svgText_ = std::make_shared<const std::string>(std::move(svgText));
  const Vec2 own = SvgSize(*s->svgText_);
  if (size.x <= 0 || size.y <= 0) size = own;
  if (size.x <= 0 || size.y <= 0) {
    // A size the file does not say in plain numbers: the drawing library's reading of it.
    auto natural = RasterizeKeptSvg(s->svgText_, 0, 0);
    if (!natural) return nullptr;
    size = {static_cast<float>(natural->width()), static_cast<float>(natural->height())};
    natural->name = s->name_;
    const int side = std::max(natural->width(), natural->height());
    s->KeepRaster(side, std::move(natural));
  }
  s->size_ = size;
  s->ownLonger_ = own.x > 0 && own.y > 0 ? std::max(own.x, own.y) : std::max(size.x, size.y);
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

SpriteFrame Sprite::FrameFor(float pixelWidth, float pixelHeight, float restWidth, float restHeight) {
  if (bitmap_) return {bitmap_.get(), uvMin_, uvMax_};
  if (size_.x <= 0 || size_.y <= 0 || !svgText_) return {};
  // Pixels along the longer side of the sprite: drawn now, and at rest.
  const float longer = std::max(size_.x, size_.y);
  auto along = [&](float w, float h) {
    return std::max(std::fabs(w) / size_.x, std::fabs(h) / size_.y) * longer;
  };
  const float now = along(pixelWidth, pixelHeight);
  const float restLimit = std::max(now, kRestLimit * ownLonger_);
  const float rest =
      (restWidth > 0 || restHeight > 0) ? std::min(along(restWidth, restHeight), restLimit) : now;
  // Smaller than at rest (shrunk for a moment): the picture at rest serves.
  const float want = std::clamp(std::max(now, rest), static_cast<float>(kMinRaster), static_cast<float>(kMaxRaster));
  // The smallest picture at least as large as wanted and at most twice as large, else the largest
  // a little smaller.
  Raster* best = nullptr;
  for (auto& [side, raster] : rasters_) {
    const float k = static_cast<float>(side);
    if (k >= want && k <= want * kDownscaleLimit) {
      best = &raster;
      break;
    }
  }
  if (!best)
    for (auto it = rasters_.rbegin(); it != rasters_.rend(); ++it)
      if (static_cast<float>(it->first) < want && static_cast<float>(it->first) * kUpscaleTolerance >= want) {
        best = &it->second;
        break;
      }
  if (best) {
    best->lastUse = ++gUseClock;
    best->drawnAt = Renderer::targetSerial();
    return {best->texture.get(), {0, 0}, {1, 1}};
  }
  const int side = static_cast<int>(std::ceil(want - 1e-3f));
  const int w = size_.x >= size_.y ? side : std::max(1, static_cast<int>(std::lround(side * size_.x / size_.y)));
  const int h = size_.y >= size_.x ? side : std::max(1, static_cast<int>(std::lround(side * size_.y / size_.x)));
  auto t = RasterizeKeptSvg(svgText_, w, h);
  if (!t) return {};
  t->name = name_;
  while (static_cast<int>(rasters_.size()) >= kMaxRasters) {
    auto oldest = rasters_.begin();
    for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    rasters_.erase(oldest);
  }
  Texture* raw = t.get();
  KeepRaster(side, std::move(t));
  return {raw, {0, 0}, {1, 1}};
}

void Sprite::KeepRaster(int side, std::shared_ptr<Texture> texture) {
  rasters_[side] = {std::move(texture), ++gUseClock, Renderer::targetSerial()};
  WithPictures().insert(this);
}

Sprite::~Sprite() {
  if (!rasters_.empty()) WithPictures().erase(this);
}

int Sprite::ReleasePicturesNotDrawnSince(unsigned long long serial) {
  int released = 0;
  auto& all = WithPictures();
  for (auto it = all.begin(); it != all.end();) {
    auto& rasters = (*it)->rasters_;
    released += static_cast<int>(std::erase_if(rasters, [&](const auto& e) { return e.second.drawnAt < serial; }));
    it = rasters.empty() ? all.erase(it) : std::next(it);
  }
  return released;
}

std::shared_ptr<Texture> Sprite::texture() {
  if (bitmap_) return bitmap_;
  if (rasters_.empty()) FrameFor(size_.x, size_.y);
  return rasters_.empty() ? nullptr : rasters_.rbegin()->second.texture;
}

}  // namespace engine
