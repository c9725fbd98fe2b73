#pragma once
// Pictures: pixels in memory (RGBA, 8 bits each, the top row first) that are uploaded to the
// display's renderer when first drawn and again after they change. A texture therefore exists
// without a display (logic tests, pictures made before the window opens) and survives a display
// being closed and opened again.
//
// Shared: hold std::shared_ptr<Texture>.
#include <cstdint>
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
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() {
    dirty_ = true;
    ++version_;
    return pixels_;
  }
  // Marks the pixels changed (SetPixel and mutablePixels do it already); they are uploaded again
  // the next time the texture is drawn.
  void Apply() {
    dirty_ = true;
    ++version_;
  }
  // Goes up on every change of the pixels (pictures made from this one compare it).
  unsigned long long version() const { return version_; }

  TextureFilter filter = TextureFilter::Linear;

  // Writes the pixels to a PNG file. False on failure (logged).
  bool SavePng(const std::string& path) const;

  // ---- renderer side (used by the drawing code)
  // The texture on that renderer, uploaded or refreshed when needed. Null without a renderer.
  SDL_Texture* DeviceTexture(SDL_Renderer* renderer);
  // Number of uploads so far (tests check caching with it).
  int uploadCount() const { return uploads_; }

 private:
  Texture() = default;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  bool dirty_ = true;
  unsigned long long version_ = 0;
  SDL_Texture* device_ = nullptr;
  unsigned long long deviceGeneration_ = 0;  // the display generation the device texture belongs to
  TextureFilter deviceFilter_ = TextureFilter::Linear;
  int uploads_ = 0;
};

}  // namespace engine
