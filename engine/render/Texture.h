#pragma once
// Pictures: pixels in memory (RGBA, 8 bits each, the top row first) that are uploaded to the
// display's renderer when first drawn and again after they change. A texture therefore exists
// without a display (logic tests, pictures made before the window opens) and survives a display
// being closed and opened again.
//
// A picture that can be made again from where it came from (a file, vector art, a line of text:
// see SetSource) keeps no pixels in memory once uploaded; reading its pixels, or uploading it to a
// new display, makes them again.
//
// Shared: hold std::shared_ptr<Texture>.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

enum class TextureFilter { Linear, Nearest };

class Texture {
 public:
  // A w x h picture, every pixel `fill`.
  static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = {});
  // From RGBA bytes, the top row first (width * height * 4 bytes).
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
  // Copies the surface (any pixel format). Null surface gives null.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::string name;

  // ---- pixels; (0, 0) is the top-left pixel
  Color32 GetPixel(int x, int y) const;  // outside: transparent black
  void SetPixel(int x, int y, Color32 c);  // outside: ignored
  const std::vector<uint8_t>& pixels() const;
  // Pixels to change in place (the texture then keeps them: it no longer has a source).
  std::vector<uint8_t>& mutablePixels();
  // Marks the pixels changed (SetPixel and mutablePixels do it already); they are uploaded again
  // the next time the texture is drawn.
  void Apply() {
    dirty_ = true;
    ++version_;
  }

  TextureFilter filter = TextureFilter::Linear;

  // Writes the pixels to a PNG file. False on failure (logged).
  bool SavePng(const std::string& path) const;

  // ---- renderer side (used by the drawing code)
  // The texture on that renderer, uploaded or refreshed when needed. Null without a renderer.
  SDL_Texture* DeviceTexture(SDL_Renderer* renderer);
  // Number of uploads so far (tests check caching with it).
  int uploadCount() const { return uploads_; }

  // ---- memory
  // Where the pixels can be made again: set, the pixels are let go after each upload. The
  // function returns width * height * 4 bytes (anything else counts as a failure: transparent).
  using Source = std::function<std::vector<uint8_t>()>;
  void SetSource(Source source);
  // Whether the pixels are in memory now.
  bool pixelsHeld() const { return !pixels_.empty() || width_ * height_ == 0; }
  // Every alpha is 255 (known from the last upload or pixel read; false before).
  bool opaque() const { return opaque_; }
  // A large rectangle of the picture where every alpha is 255, in pixels from the top left (empty
  // when none is worth knowing; the whole picture when opaque). Known from the last upload.
  struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
  };
  const PixelBox& opaqueInside() const { return opaqueInside_; }
  // A number no other texture of this run has (draw lists compare pictures with it), and the
  // count of changes of the pixels.
  unsigned long long id() const { return id_; }
  unsigned long long version() const { return version_; }
  // Pixels of every texture alive kept in memory / held by the display, bytes (figures).
  static size_t heldBytes();
  static size_t deviceBytes();
  // Textures alive now (a figure: what a scene loaded goes with it).
  static int liveCount();

 private:
  Texture();
  void Restore() const;
  void NoteOpaque() const;
  void NoteOpaqueInside();
  int width_ = 0, height_ = 0;
  mutable std::vector<uint8_t> pixels_;
  Source source_;
  mutable bool opaque_ = false;
  PixelBox opaqueInside_;
  unsigned long long id_ = 0;
  unsigned long long version_ = 0;
  bool dirty_ = true;
  SDL_Texture* device_ = nullptr;
  unsigned long long deviceGeneration_ = 0;  // the display generation the device texture belongs to
  TextureFilter deviceFilter_ = TextureFilter::Linear;
  int uploads_ = 0;
  bool deviceArgb_ = false;  // the device texture is laid out 0xAARRGGBB
};

}  // namespace engine
