/*
 * Turns text into white pictures with SDL_ttf and keeps them for reuse in one cache. Text::Render
 * builds a key from the style and the text and returns the picture stored under it; on a miss it
 * draws one through RenderPicture, which takes its font from FontAt. The key list and the item map
 * change together: each item holds its place in the list, with the most recently used first.
 * Pictures leave from the old end by age, count or bytes, or through ReleaseNotDrawnSince, which
 * also closes fonts.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr size_t kCacheLimit = 512;
constexpr size_t kCacheBytes = 24u << 20;  // pictures kept for reuse, at most

struct Cache {
  struct Font {
    TTF_Font* font = nullptr;
    unsigned long long usedAt = 0;  // Renderer::targetSerial() of its last use
  };
  std::map<std::pair<int, int>, Font> fonts;  // (face, pixel size)
  std::list<std::string> order;  // most recent first
  struct Item {
    TextImage image;
    // Place of this item's key in `order`; list iterators survive splicing and the removal of
    // other keys, so a hit needs no search.
    std::list<std::string>::iterator pos;
    unsigned long long lastDrawn = 0;  // Renderer::targetSerial() of its last use
  };
  std::unordered_map<std::string, Item> items;
  size_t bytes = 0;
  ~Cache() {
    for (auto& [k, f] : fonts)
      if (f.font) TTF_CloseFont(f.font);
  }
};
Cache& C() {
  static Cache c;
  return c;
}

const char* FileOf(FontFace f) {
  switch (f) {
    case FontFace::Andika: return "andika/Andika-Regular.ttf";
    case FontFace::AndikaBold: return "andika/Andika-Bold.ttf";
    case FontFace::QuicksandBold: return "quicksand/Quicksand-Bold.ttf";
  }
  return "andika/Andika-Regular.ttf";
}

// A failed open is stored as null too, so the same face and size is not tried or logged again
// until its entry goes.
TTF_Font* FontAt(FontFace face, int px) {
  if (!render_detail::EnsureTtf()) return nullptr;
  auto key = std::make_pair(static_cast<int>(face), px);
  auto& fonts = C().fonts;
  if (auto it = fonts.find(key); it != fonts.end()) {
    it->second.usedAt = Renderer::targetSerial();
    return it->second.font;
  }
  std::string why;
  TTF_Font* f = nullptr;
  if (LookAtOutsideFile(Text::FontPath(face), &why) == OutsideFileState::Refused)
    Log::Write("Text: the font " + Text::FontPath(face) + " is refused (" + why + ")");
  else
    f = TTF_OpenFont(Text::FontPath(face).c_str(), px);
  // A refusal with a reason is already in the log; this reports a failed open.
  if (!f && why.empty()) Log::Write("Text: cannot open font " + Text::FontPath(face) + ": " + TTF_GetError());
  fonts[key] = {f, Renderer::targetSerial()};
  return f;
}

// Counted from the size, not from the bytes held, because a texture may drop its bytes after
// upload; adding and removing thus use the same figure.
size_t Bytes(const TextImage& img) {
  return img.texture ? static_cast<size_t>(img.texture->width()) * img.texture->height() * 4 : 0;
}

// The text drawn white on transparent at px pixels (wrapped at wrapPx when not zero).
std::shared_ptr<Texture> RenderPicture(FontFace face, int px, int wrapPx, TextAlign align, const std::string& text) {
  TTF_Font* font = FontAt(face, px);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = nullptr;
  // Text with a line break needs the wrapped call even without a wrap width; a width of 0 there
  // breaks only at '\n'.
  if (wrapPx > 0 || text.find('\n') != std::string::npos) {
    // The alignment is a setting of the shared font, so it is set before each wrapped drawing.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapPx));
  } else {
    s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!s) return nullptr;
  auto t = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

int PixelSize(const TextStyle& s, float scale) { return std::max(1, static_cast<int>(std::lround(s.size * scale))); }

}  // namespace

std::string Text::FontPath(FontFace face) {
  // The system's copy where there is one, else the game's assets (phones).
  std::filesystem::path sys = std::filesystem::path("/usr/share/fonts/truetype") / FileOf(face);
  // With an error code, a failing check counts as "not there" instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(sys, ec)) return sys.string();
  // Only the file name is kept: "andika/Andika-Bold.ttf" becomes "fonts/Andika-Bold.ttf" in the
  // assets.
  return (Resources::AssetsFolder() / "fonts" / std::filesystem::path(FileOf(face)).filename()).string();
}

TextImage Text::Render(std::string_view utf8, const TextStyle& style, float pixelScale) {
  if (pixelScale <= 0) pixelScale = Screen::scale();
  if (utf8.empty()) return {};
  const int px = PixelSize(style, pixelScale);
  // At least 1, since 0 means no wrapping: a width of 0.5 at scale 1 floors to 0 and becomes 1.
  const int wrapPx = style.wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(style.wrapWidth * pixelScale))) : 0;
  std::string key;
  key.reserve(utf8.size() + 32);
  // The text comes last, so a '|' in it cannot be mixed up with the fields: "Hi" at 54 pixels in
  // the default style gives "0|54|0|0|Hi". The colour is left out because pictures are white.
  key += std::to_string(static_cast<int>(style.face)) + "|" + std::to_string(px) + "|" + std::to_string(wrapPx) + "|" +
         std::to_string(static_cast<int>(style.align)) + "|";
  key += utf8;
  Cache& c = C();
  if (auto it = c.items.find(key); it != c.items.end()) {
    c.order.splice(c.order.begin(), c.order, it->second.pos);
    it->second.lastDrawn = Renderer::targetSerial();
    return it->second.image;
  }
  const std::string text(utf8);
  TextImage img;
  img.texture = RenderPicture(style.face, px, wrapPx, style.align, text);
  if (!img.texture) return {};
  {
    const FontFace face = style.face;
    const TextAlign align = style.align;
    const int w = img.texture->width(), h = img.texture->height();
    // Captures what is needed to draw again, not the texture itself, which would then keep itself
    // alive. If the new drawing differs in size, the empty result becomes transparent pixels in
    // Texture::Restore.
    img.texture->SetSource([face, px, wrapPx, align, text, w, h] {
      auto again = RenderPicture(face, px, wrapPx, align, text);
      return again && again->width() == w && again->height() == h ? again->pixels() : std::vector<uint8_t>{};
    });
  }
  img.texture->name = text.substr(0, 32);
  img.pixelScale = pixelScale;
  img.size = {static_cast<float>(img.texture->width()) / pixelScale, static_cast<float>(img.texture->height()) / pixelScale};
  c.order.push_front(key);
  c.items[key] = {img, c.order.begin(), Renderer::targetSerial()};
  c.bytes += Bytes(img);
  // Pictures of text not drawn for a good while (a scene left behind) go.
  constexpr unsigned long long kUnusedTargets = 240;
  // Walks from the least recently used end and stops at the first recent one. A picture last used
  // at 100 stays at 340 and goes at 341; the newest always stays.
  while (c.items.size() > 1) {
    auto last = c.items.find(c.order.back());
    if (last->second.lastDrawn + kUnusedTargets >= Renderer::targetSerial()) break;
    c.bytes -= std::min(c.bytes, Bytes(last->second.image));
    c.items.erase(last);
    c.order.pop_back();
  }
  // One picture larger than the byte limit is still kept. Callers holding a removed picture share
  // its texture, so it lives on.
  while (c.items.size() > kCacheLimit || (c.bytes > kCacheBytes && c.items.size() > 1)) {
    auto last = c.items.find(c.order.back());
    c.bytes -= std::min(c.bytes, Bytes(last->second.image));
    c.items.erase(last);
    c.order.pop_back();
  }
  return img;
}

// Goes through Render at the screen's scale, so the measured picture is in the cache for a later
// Render.
Vec2 Text::Measure(std::string_view utf8, const TextStyle& style) { return Render(utf8, style).size; }

// Measured at the rounded pixel size and divided back: size 10 at scale 1.25 asks for a 13 pixel
// font. Without a font the style's size stands in.
float Text::LineHeight(const TextStyle& style) {
  const float scale = Screen::scale();
  TTF_Font* f = FontAt(style.face, PixelSize(style, scale));
  return f ? static_cast<float>(TTF_FontLineSkip(f)) / scale : style.size;
}

int Text::cacheSize() { return static_cast<int>(C().items.size()); }

void Text::ReleaseNotDrawnSince(unsigned long long serial) {
  Cache& c = C();
  for (auto it = c.order.begin(); it != c.order.end();) {
    auto item = c.items.find(*it);
    if (item->second.lastDrawn >= serial) {
      ++it;
      continue;
    }
    c.bytes -= std::min(c.bytes, Bytes(item->second.image));
    c.items.erase(item);
    it = c.order.erase(it);
  }
  // A picture let go is made again with its font, which is then opened again.
  std::erase_if(c.fonts, [&](auto& e) {
    // A font's use is noted only when FontAt is called, so it may close while its cached pictures
    // stay; they hold no font pointer.
    if (e.second.usedAt >= serial) return false;
    if (e.second.font) TTF_CloseFont(e.second.font);
    return true;
  });
}

// Fonts stay open here.
void Text::ClearCache() {
  C().items.clear();
  C().order.clear();
  C().bytes = 0;
}

}  // namespace engine
