#pragma once
// Sprites: a picture (or part of one) with a size in world/interface units and a pivot.
//
// A sprite is a shared object: Resources hands out the same std::shared_ptr<Sprite> for the same
// path, so sprites can be compared by identity (pointer equality).
//
// Sizes are in units (one world unit = one interface unit = one reference pixel). A bitmap
// sprite is one unit per pixel of its image. A vector sprite (SVG, or a shape made in code) has
// the size given by its source (an SVG's own width and height, read from the file without
// drawing it) and is rasterized when first drawn, at the pixel size it is drawn at rest. Drawn
// smaller than at rest (shrunk, popping in) or a little larger (an overshoot), it uses that same
// picture (up to twice the picture's own size: in a scene whose units are larger than a pixel the
// size at rest means nothing); drawn much larger it gets a sharper one. A sprite keeps at most a few pictures, the
// least recently used one goes first.
//
// Texture coordinates (uv) run from (0, 0) at the bottom-left to (1, 1) at the top-right of the
// texture, like world space (y up).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// What to draw for one sprite at one resolution.
struct SpriteFrame {
  Texture* texture = nullptr;
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
};

// Edges of a nine-slice frame in units: left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  // From a texture: the whole texture, or the pixel rectangle (x, y from the top-left, w, h).
  // unitsPerPixel scales the size (1: one unit per pixel).
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {},
                                             float unitsPerPixel = 1.0f);
  static std::shared_ptr<Sprite> FromTextureRect(std::shared_ptr<Texture> texture, int x, int y, int w, int h,
                                                 std::string name = {}, float unitsPerPixel = 1.0f);
  // From SVG source text; `size` in units (zero: the SVG's own width and height).
  static std::shared_ptr<Sprite> FromSvg(std::string svgText, std::string name = {}, Vec2 size = {});
  // The width and height an SVG's root element gives (plain numbers or pixels), or zero.
  static Vec2 SvgSize(std::string_view svgText);
  // At most this many pictures per vector sprite.
  static constexpr int kMaxRasters = 3;

  // ---- shapes made in code (vector sprites, crisp at any size). White unless a colour is given,
  // so a view's colour tints them. The rounded rectangle's border (for nine-slice drawing) is its
  // corner radius.
  static std::shared_ptr<Sprite> RoundedRect(Vec2 size, float radius, Color color = Color::White());
  static std::shared_ptr<Sprite> Circle(float diameter, Color color = Color::White());
  // A 32 x 32 magenta and black checker: what a missing picture looks like.
  static std::shared_ptr<Sprite> MissingPicture(std::string name);

  const std::string& name() const { return name_; }
  // Size in units.
  Vec2 size() const { return size_; }
  // The point of the sprite at the node's position, (0, 0) bottom-left to (1, 1) top-right.
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  // Local bounds (units, relative to the pivot).
  Vec2 boundsMin() const { return {-pivot.x * size_.x, -pivot.y * size_.y}; }
  Vec2 boundsMax() const { return {(1 - pivot.x) * size_.x, (1 - pivot.y) * size_.y}; }

  bool isVector() const { return svgText_ != nullptr; }
  // The texture and uv rectangle to draw the sprite covering about pixelWidth x pixelHeight
  // pixels now, restWidth x restHeight pixels when not animated (zero: the same). Bitmap sprites
  // ignore the sizes.
  SpriteFrame FrameFor(float pixelWidth, float pixelHeight, float restWidth = 0, float restHeight = 0);
  // The bitmap texture of a bitmap sprite, or the largest rasterization so far of a vector one
  // (rasterized at its unit size when there is none yet).
  std::shared_ptr<Texture> texture();
  // The uv rectangle of the sprite within texture().
  Vec2 uvMin() const { return uvMin_; }
  Vec2 uvMax() const { return uvMax_; }
  // Number of rasterizations made so far (vector sprites).
  int rasterCount() const { return static_cast<int>(rasters_.size()); }

  // Lets go of the pictures of every vector sprite not drawn since the screen's picture number
  // `serial` (Renderer::targetSerial()): sprites a scene left behind in the lobby, or hidden views,
  // make theirs again from their source when next drawn. Returns the number of pictures let go.
  static int ReleasePicturesNotDrawnSince(unsigned long long serial);

  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

 private:
  Sprite() = default;
  std::string name_;
  Vec2 size_{};
  float ownLonger_ = 0;  // the longer side of the picture's own size, in pixels
  std::shared_ptr<Texture> bitmap_;
  Vec2 uvMin_{0, 0}, uvMax_{1, 1};
  std::shared_ptr<const std::string> svgText_;
  struct Raster {
    std::shared_ptr<Texture> texture;
    unsigned long long lastUse = 0;
    unsigned long long drawnAt = 0;  // Renderer::targetSerial() of its last use
  };
  void KeepRaster(int side, std::shared_ptr<Texture> texture);
  std::map<int, Raster> rasters_;  // by the longer side in pixels
};

}  // namespace engine
