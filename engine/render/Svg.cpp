// Rasterizing SVG text with SDL_image.
//
// SDL_image's reader misreads a few things of gradients, so the text is handed to it with those
// written the way it reads them right:
// - In bounding-box units (SVG's default) a plain number is a fraction of each shape's box:
//   `x2="0" y2="1"` runs from the top of the shape to its bottom. The reader takes it as a length
//   in user space (one unit: every shape drawn in the last stop's colour); percentages it reads
//   right, so such fractions are handed over as percentages.
// - A shape's fill-opacity is left out of a gradient fill (as far as a small picture drawn once
//   shows); a shape with nothing but that fill gets the same from its opacity, which the reader
//   applies.
// - Stops taken from another gradient through SVG 2's plain `href` are found through the
//   `xlink:href` the reader knows.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderInternal.h"
#include "engine/render/Texture.h"

namespace engine::render_detail {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view v) {
  while (!v.empty() && IsSpace(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsSpace(v.back())) v.remove_suffix(1);
  return v;
}

// A number with no unit and no percent sign, or nullopt.
std::optional<double> PlainNumber(std::string_view v) {
  v = Trim(v);
  if (v.empty() || v.size() > 64) return std::nullopt;
  for (char c : v)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E')
      return std::nullopt;
  const std::string s(v);
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// One attribute of a start tag: where its name and its value (inside the quotes) are in the tag.
struct Attribute {
  std::string_view name;
  size_t nameAt = 0;
  size_t valueAt = 0, valueEnd = 0;
};

// The attributes of the start tag `tag` (from '<' to '>'), read after its element name; nullopt
// when it is not written as plain XML (then it is left as it is).
std::optional<std::vector<Attribute>> ReadAttributes(std::string_view tag, size_t at) {
  std::vector<Attribute> out;
  for (;;) {
    const size_t before = at;
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    if (at >= tag.size()) return std::nullopt;
    if (tag[at] == '>' || tag[at] == '/') return out;
    if (at == before) return std::nullopt;  // no space between attributes
    Attribute a;
    a.nameAt = at;
    while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '=' && tag[at] != '>' && tag[at] != '/') ++at;
    a.name = tag.substr(a.nameAt, at - a.nameAt);
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    if (a.name.empty() || at >= tag.size() || tag[at] != '=') return std::nullopt;
    ++at;
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
    const size_t close = tag.find(tag[at], at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    a.valueAt = at + 1;
    a.valueEnd = close;
    out.push_back(a);
    at = close + 1;
  }
}

std::string Number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

struct Edit {
  size_t at = 0, end = 0;  // in the tag
  std::string text;
};

// The tag with the edits made; empty without edits.
std::string Edited(std::string_view tag, std::vector<Edit> edits) {
  if (edits.empty()) return {};
  std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) { return x.at < y.at; });
  std::string out;
  size_t from = 0;
  for (const Edit& e : edits) {
    out.append(tag.substr(from, e.at - from)).append(e.text);
    from = e.end;
  }
  out.append(tag.substr(from));
  return out;
}

std::string_view Value(std::string_view tag, const Attribute& a) {
  return tag.substr(a.valueAt, a.valueEnd - a.valueAt);
}

const Attribute* Find(const std::vector<Attribute>& attributes, std::string_view name) {
  for (const Attribute& a : attributes)
    if (a.name == name) return &a;
  return nullptr;
}

// A gradient's start tag `tag` (from '<' to '>', its element name ending at `nameEnd`), as the
// reader reads it as meant; `linear` for a linear gradient, else radial. Empty when it needs no
// change.
std::string GradientTag(std::string_view tag, size_t nameEnd, bool linear) {
  const auto attributes = ReadAttributes(tag, nameEnd);
  if (!attributes) return {};
  const Attribute* units = Find(*attributes, "gradientUnits");
  const bool boundingBox = !units || Trim(Value(tag, *units)) != "userSpaceOnUse";
  const bool xlinkHref = Find(*attributes, "xlink:href") != nullptr;
  static constexpr std::string_view kLinear[] = {"x1", "y1", "x2", "y2"};
  static constexpr std::string_view kRadial[] = {"cx", "cy", "r", "fx", "fy", "fr"};
  auto isCoordinate = [&](std::string_view name) {
    const std::span<const std::string_view> names =
        linear ? std::span<const std::string_view>(kLinear) : std::span<const std::string_view>(kRadial);
    for (std::string_view n : names)
      if (n == name) return true;
    return false;
  };
  std::vector<Edit> edits;
  for (const Attribute& a : *attributes) {
    if (boundingBox && isCoordinate(a.name))
      if (const auto v = PlainNumber(Value(tag, a))) edits.push_back({a.valueAt, a.valueEnd, Number(*v * 100.0) + "%"});
    if (a.name == "href" && !xlinkHref) edits.push_back({a.nameAt, a.nameAt + a.name.size(), "xlink:href"});
  }
  return Edited(tag, std::move(edits));
}

// The SVG text read and rasterized to w x h pixels (0, 0: its own size), as it is.
std::shared_ptr<Texture> Read(std::string_view svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  auto t = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

// Whether the reader draws a gradient fill under a fill-opacity of one half opaque.
bool LeavesOutGradientFillOpacity() {
  static const bool leaves = [] {
    constexpr std::string_view kHalf =
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><defs><linearGradient id="g">)~"
        R"~(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>)~"
        R"~(<rect width="4" height="4" fill="url(#g)" fill-opacity="0.5"/></svg>)~";
    const auto t = Read(kHalf, 4, 4);
    return t && t->GetPixel(2, 2).a > 191;
  }();
  return leaves;
}

// A shape's start tag, as the reader reads it as meant: a gradient fill under a fill-opacity, on a
// shape with no stroke, takes it as its opacity. Empty when it needs no change (also where the
// shape's style attribute may say otherwise).
std::string ShapeTag(std::string_view tag, size_t nameEnd) {
  const auto attributes = ReadAttributes(tag, nameEnd);
  if (!attributes || Find(*attributes, "style")) return {};
  const Attribute* fill = Find(*attributes, "fill");
  const Attribute* fillOpacity = Find(*attributes, "fill-opacity");
  const Attribute* stroke = Find(*attributes, "stroke");
  if (!fill || !fillOpacity || !Trim(Value(tag, *fill)).starts_with("url(")) return {};
  if (stroke && Trim(Value(tag, *stroke)) != "none") return {};
  const auto f = PlainNumber(Value(tag, *fillOpacity));
  if (!f || *f >= 1 || !LeavesOutGradientFillOpacity()) return {};
  const Attribute* opacity = Find(*attributes, "opacity");
  std::optional<double> own = opacity ? PlainNumber(Value(tag, *opacity)) : 1.0;
  if (!own) return {};
  const std::string both = Number(std::clamp(*own, 0.0, 1.0) * std::max(*f, 0.0));
  if (opacity) return Edited(tag, {{opacity->valueAt, opacity->valueEnd, both}});
  return Edited(tag, {{nameEnd, nameEnd, " opacity=\"" + both + "\""}});
}

bool IsShape(std::string_view name) {
  static constexpr std::string_view kShapes[] = {"rect", "circle", "ellipse", "path", "polygon", "polyline"};
  for (std::string_view n : kShapes)
    if (n == name) return true;
  return false;
}

// The end of the tag opened at `at` (the index of its '>'), skipping quoted values; npos if open.
size_t TagEnd(std::string_view text, size_t at) {
  char quote = 0;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

// The SVG text as the reader reads it as meant, in `out`; false (and `out` untouched) when it
// needs no change.
bool AsRead(std::string_view svg, std::string& out) {
  if (svg.find("Gradient") == std::string_view::npos) return false;  // gradients need their element
  bool changed = false;
  size_t copied = 0, pos = 0;
  while ((pos = svg.find('<', pos)) != std::string_view::npos) {
    size_t nameEnd = 1;
    while (pos + nameEnd < svg.size() && !IsSpace(svg[pos + nameEnd]) && svg[pos + nameEnd] != '>' &&
           svg[pos + nameEnd] != '/' && svg[pos + nameEnd] != '<')
      ++nameEnd;
    const std::string_view name = svg.substr(pos + 1, nameEnd - 1);
    const bool linear = name == "linearGradient", radial = name == "radialGradient";
    if (!linear && !radial && !IsShape(name)) {
      ++pos;
      continue;
    }
    const size_t end = TagEnd(svg, pos);
    if (end == std::string_view::npos) break;
    const std::string_view tag = svg.substr(pos, end + 1 - pos);
    const std::string fixed = linear || radial ? GradientTag(tag, nameEnd, linear) : ShapeTag(tag, nameEnd);
    if (!fixed.empty()) {
      if (!changed) out.clear();
      out.append(svg.substr(copied, pos - copied)).append(fixed);
      copied = end + 1;
      changed = true;
    }
    pos = end + 1;
  }
  if (changed) out.append(svg.substr(copied));
  return changed;
}

}  // namespace

std::shared_ptr<Texture> RasterizeSvg(const std::string& svg, int w, int h) {
  EnsureImage();
  std::string fixed;
  return Read(AsRead(svg, fixed) ? fixed : svg, w, h);
}

}  // namespace engine::render_detail
