#pragma once
// Text drawing: a line or a wrapped paragraph rendered to a picture with SDL_ttf, cached.
//
// Sizes are in units (the font's point size at scale 1); the picture is rendered at size times
// the pixel scale asked for, so it stays crisp on every screen. Pictures are white with alpha
// (draw them tinted); the colour of the style is the suggested tint.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class FontFace { Andika, AndikaBold, QuicksandBold };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  FontFace face = FontFace::Andika;
  float size = 36;  // units
  Color color = Color::Black();
  TextAlign align = TextAlign::Left;  // of the lines within the paragraph
  float wrapWidth = 0;  // units; 0: one line per '\n', no wrapping
};

struct TextImage {
  std::shared_ptr<Texture> texture;  // null for empty text
  Vec2 size;  // units (the texture's pixels divided by the pixel scale)
  float pixelScale = 1;
  explicit operator bool() const { return texture != nullptr; }
};

class Text {
 public:
  // Renders (or takes from the cache) the text at `pixelScale` pixels per unit
  // (default: Screen::scale()).
  static TextImage Render(std::string_view utf8, const TextStyle& style, float pixelScale = 0);
  // Size of the rendered text in units, without keeping a picture.
  static Vec2 Measure(std::string_view utf8, const TextStyle& style);
  // Line height of the face at that size, in units.
  static float LineHeight(const TextStyle& style);
  // The font file of a face.
  static std::string FontPath(FontFace face);

  static int cacheSize();
  static void ClearCache();
  // Lets go of the pictures of text not drawn since the screen's picture number `serial`
  // (Renderer::targetSerial()), and of the font sizes only they used: what a scene left behind.
  static void ReleaseNotDrawnSince(unsigned long long serial);
};

}  // namespace engine
