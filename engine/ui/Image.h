#pragma once
// Pictures in the interface: Image (a sprite, plain or partly filled), TextureImage (a texture) and
// Label (text).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right,
// Top, Left (the direction from the centre where the filled wedge begins).
namespace FillOrigin {
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, Top = 1;
constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  Image() = default;
  explicit Image(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

  // No sprite: a flat rectangle of `color`.
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  // Draw the sprite as large as fits inside the rectangle without distorting it.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1
  int fillOrigin = 0;
  bool fillClockwise = true;  // Radial360
  // The part of the sprite shown, in sprite sizes: (0, 0, 1, 1) is the whole sprite once. Larger
  // sizes repeat it (tiles), offsets slide it (a moving belt: animate x). Simple images only.
  Rect uvRect{0, 0, 1, 1};

  // The rectangle the picture covers (preserveAspect applied), local units.
  Rect DrawRect() const;
  // The geometry drawn, in local units with uv over the sprite (0..1).
  void BuildMesh(Mesh& out) const;
  void Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) override;
  void Prepare(Renderer& r, const Affine2& localToTarget) override;

 private:
  SpriteFrame Frame(Renderer& r, const Affine2& localToTarget) const;
};

class TextureImage : public Graphic {
  ENGINE_COMPONENT(TextureImage)
 public:
  TextureImage() = default;
  explicit TextureImage(std::shared_ptr<Texture> t) : texture(std::move(t)) {}
  std::shared_ptr<Texture> texture;
  // The part of the texture shown (texture sizes; larger sizes repeat it).
  Rect uvRect{0, 0, 1, 1};
  // Optional mask: its alpha channel, stretched over the whole texture, multiplies the picture's
  // alpha, so where the mask is transparent the picture is too (a bite taken out of a candy).
  // Changes of the mask's or the texture's pixels show at the next draw.
  std::shared_ptr<Texture> mask;
  // The picture as it is drawn: the texture through the mask (the texture itself without one).
  std::shared_ptr<Texture> MaskedTexture() const;
  void BuildMesh(Mesh& out) const;
  void Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) override;

 private:
  // The masked picture, made again when the texture, the mask or their pixels change. Not shared
  // with copies.
  struct MaskedCache {
    std::shared_ptr<Texture> picture;
    const Texture* texture = nullptr;
    const Texture* mask = nullptr;
    unsigned long long textureVersion = 0, maskVersion = 0;
    MaskedCache() = default;
    MaskedCache(const MaskedCache&) {}
    MaskedCache& operator=(const MaskedCache&) { return *this; }
  };
  mutable MaskedCache masked_;
};

// Where text sits inside its rectangle.
enum class TextPlacement { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Label : public Graphic {
  ENGINE_COMPONENT(Label)
 public:
  Label() { color = Color::Black(); }
  std::string text;
  FontFace font = FontFace::Andika;
  float fontSize = 36;  // interface units
  TextPlacement alignment = TextPlacement::UpperLeft;
  // Break lines at the rectangle's width; off: one line per '\n' (lines may run past the edges).
  bool wrap = true;

  TextStyle Style() const;
  // Size of the laid-out text in units.
  Vec2 preferredSize() const;
  // Top-left corner of a text block of that size inside the rectangle, local units.
  Vec2 TopLeftFor(Vec2 textSize) const;
  void Draw(Renderer& r, const Affine2& localToTarget, float groupAlpha) override;
  void Prepare(Renderer& r, const Affine2& localToTarget) override;

 private:
  TextImage Picture(Renderer& r, const Affine2& localToTarget) const;
};

// Builds the filled part of a w x h rectangle at `r` (uv 0..1 across it) into `out`.
void BuildFill(Mesh& out, Rect r, FillMethod method, int origin, float amount, bool clockwise);
// A rectangle with uv covering `uv` (in repeats of 0..1): cut into tiles at whole uv steps so
// that each tile's uv lies in 0..1.
void BuildTiled(Mesh& out, Rect r, Rect uv, int maxTiles = 64);

}  // namespace engine::ui
