/*
 * Keeps pictures as RGBA bytes in memory and copies them to SDL textures when they are first drawn
 * or have changed. DeviceTexture is where this meets: it replaces a texture lost with its display,
 * applies the filter and uploads when `dirty_` is set. A picture with a source gives up its bytes
 * after the upload, and Restore calls the source when they are needed again. Asking for mutable
 * pixels ends that, as changed bytes can no longer be remade. The counters at the top follow
 * creation, upload and release.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
unsigned long long gNextId = 1;
size_t gHeldBytes = 0;    // approximate: counted at creation, upload and release
size_t gDeviceBytes = 0;
int gLive = 0;
std::vector<SDL_Texture*> gRetired;  // device textures let go while a frame was being drawn
}  // namespace

void render_detail::FreeRetiredTextures() {
  for (SDL_Texture* t : gRetired) SDL_DestroyTexture(t);
  gRetired.clear();
}

// Drops the pointers without destroying them: SDL frees textures along with their renderer, and
// they must not be destroyed a second time.
void render_detail::ForgetRetiredTextures() { gRetired.clear(); }

size_t Texture::heldBytes() { return gHeldBytes; }
size_t Texture::deviceBytes() { return gDeviceBytes; }
int Texture::liveCount() { return gLive; }

Texture::Texture() : id_(gNextId++) { ++gLive; }

Color32 Color32::From(Color c) {
  // Clamped, then rounded to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 stays 255.
  auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color32 fill) {
  auto t = std::shared_ptr<Texture>(new Texture());
  // Negative sizes become 0, which leaves an empty picture that DeviceTexture does not upload.
  t->width_ = std::max(0, width);
  t->height_ = std::max(0, height);
  t->pixels_.resize(static_cast<size_t>(t->width_) * t->height_ * 4);
  gHeldBytes += t->pixels_.size();
  for (size_t i = 0; i < t->pixels_.size(); i += 4) {
    t->pixels_[i] = fill.r;
    t->pixels_[i + 1] = fill.g;
    t->pixels_[i + 2] = fill.b;
    t->pixels_[i + 3] = fill.a;
  }
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto t = std::shared_ptr<Texture>(new Texture());
  t->width_ = std::max(0, width);
  t->height_ = std::max(0, height);
  // Keeps the rule that held bytes number width * height * 4: short data is filled with
  // transparent black, long data is cut.
  rgba.resize(static_cast<size_t>(t->width_) * t->height_ * 4);
  t->pixels_ = std::move(rgba);
  gHeldBytes += t->pixels_.size();
  return t;
}

// Copies the surface, which stays the caller's to free.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!conv) {
    Log::Write(std::string("Texture: cannot convert surface: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> px(static_cast<size_t>(conv->w) * conv->h * 4);
  SDL_LockSurface(conv);
  // Row by row, because a surface's rows may be padded (`pitch`) while the bytes here are packed.
  for (int y = 0; y < conv->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * conv->w * 4, static_cast<uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                static_cast<size_t>(conv->w) * 4);
  SDL_UnlockSurface(conv);
  auto t = FromPixels(conv->w, conv->h, std::move(px));
  SDL_FreeSurface(conv);
  return t;
}

Texture::~Texture() {
  --gLive;
  gHeldBytes -= std::min(gHeldBytes, pixels_.size());
  // Device textures of a closed display were freed with its renderer. One let go while a frame is
  // being drawn may still be on that frame's list: it goes when the frame is done.
  if (device_ && Display::current() && deviceGeneration_ == Display::generation()) {
    gDeviceBytes -= std::min(gDeviceBytes, static_cast<size_t>(width_) * height_ * 4);
    if (Renderer::current()) gRetired.push_back(device_);
    else SDL_DestroyTexture(device_);
  }
}

void Texture::SetSource(Source source) {
  // A picture still waiting for its upload keeps its bytes; DeviceTexture drops them after
  // uploading.
  source_ = std::move(source);
  // Already uploaded: nothing more to keep.
  if (source_ && device_ && !dirty_ && deviceGeneration_ == Display::generation()) {
    gHeldBytes -= std::min(gHeldBytes, pixels_.size());
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<uint8_t>().swap(pixels_);
  }
}

// Does nothing when the bytes are held or there is no source. A short result is filled with
// transparent pixels, so indexing by width and height stays in range.
void Texture::Restore() const {
  if (pixelsHeld() || !source_) return;
  std::vector<uint8_t> px = source_();
  px.resize(static_cast<size_t>(width_) * height_ * 4);
  pixels_ = std::move(px);
  gHeldBytes += pixels_.size();
  NoteOpaque();
}

// An empty picture counts as not opaque.
void Texture::NoteOpaque() const {
  bool all = !pixels_.empty();
  for (size_t i = 3; all && i < pixels_.size(); i += 4) all = pixels_[i] == 255;
  opaque_ = all;
}

// Looks for a large fully opaque rectangle around the picture's middle pixel. It reads `opaque_`,
// so NoteOpaque has to run first on the same bytes.
void Texture::NoteOpaqueInside() {
  opaqueInside_ = {};
  if (opaque_) {
    opaqueInside_ = {0, 0, width_, height_};
    return;
  }
  constexpr int kSmallest = 16;  // pictures and insides smaller than this are not worth it
  if (width_ < kSmallest || height_ < kSmallest || pixels_.empty()) return;
  // Each row's opaque run through the middle column, then the band of rows around the middle row
  // whose runs' common part is largest.
  const int cx = width_ / 2, cy = height_ / 2;
  // A row whose middle pixel is not opaque keeps right = -1, which marks it as having no run.
  std::vector<int> left(static_cast<size_t>(height_), 0), right(static_cast<size_t>(height_), -1);
  auto alpha = [&](int x, int y) { return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3]; };
  for (int y = 0; y < height_; ++y) {
    if (alpha(cx, y) != 255) continue;
    int l = cx, r = cx;
    while (l > 0 && alpha(l - 1, y) == 255) --l;
    while (r + 1 < width_ && alpha(r + 1, y) == 255) ++r;
    left[static_cast<size_t>(y)] = l;
    right[static_cast<size_t>(y)] = r;
  }
  // Each rectangle tried contains the middle pixel, so without it there is none.
  if (right[static_cast<size_t>(cy)] < 0) return;
  // The band ends at the first row without a run, above and below.
  int top = cy, bottom = cy;
  while (top > 0 && right[static_cast<size_t>(top - 1)] >= 0) --top;
  while (bottom + 1 < height_ && right[static_cast<size_t>(bottom + 1)] >= 0) ++bottom;
  // upL[y]/upR[y]: the common run of rows y..cy; downL/downR: of rows cy..y.
  std::vector<int> upL(left), upR(right), downL(left), downR(right);
  for (int y = cy - 1; y >= top; --y) {
    upL[static_cast<size_t>(y)] = std::max(left[static_cast<size_t>(y)], upL[static_cast<size_t>(y + 1)]);
    upR[static_cast<size_t>(y)] = std::min(right[static_cast<size_t>(y)], upR[static_cast<size_t>(y + 1)]);
  }
  for (int y = cy + 1; y <= bottom; ++y) {
    downL[static_cast<size_t>(y)] = std::max(left[static_cast<size_t>(y)], downL[static_cast<size_t>(y - 1)]);
    downR[static_cast<size_t>(y)] = std::min(right[static_cast<size_t>(y)], downR[static_cast<size_t>(y - 1)]);
  }
  long long best = 0;
  // Tries each pair of top and bottom row; the tables give the common columns in one step. Rows 2
  // to 17 sharing columns 4 to 23 make 20 * 16 = 320 and beat rows 0 to 19 sharing columns 8 to
  // 21, 14 * 20 = 280.
  for (int y0 = top; y0 <= cy; ++y0)
    for (int y1 = cy; y1 <= bottom; ++y1) {
      const int l = std::max(upL[static_cast<size_t>(y0)], downL[static_cast<size_t>(y1)]);
      const int r = std::min(upR[static_cast<size_t>(y0)], downR[static_cast<size_t>(y1)]);
      const long long area = static_cast<long long>(r - l + 1) * (y1 - y0 + 1);
      // Every run holds the middle column, so within the band the common part has at least that
      // one column.
      if (r >= l && area > best) {
        best = area;
        opaqueInside_ = {l, y0, r - l + 1, y1 - y0 + 1};
      }
    }
  if (opaqueInside_.w < kSmallest || opaqueInside_.h < kSmallest) opaqueInside_ = {};
}

// With a source set, a later upload may empty the vector behind this reference.
const std::vector<uint8_t>& Texture::pixels() const {
  Restore();
  return pixels_;
}

std::vector<uint8_t>& Texture::mutablePixels() {
  // Restored before the source is dropped, as the bytes could not be made afterwards. Writes
  // through a reference kept past an upload need a new call to be uploaded.
  Restore();
  source_ = nullptr;
  dirty_ = true;
  ++version_;
  return pixels_;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // This may remake the whole picture for one pixel; the bytes then stay for further reads.
  Restore();
  // Four bytes a pixel, row after row: x 2, y 1 in a picture 10 wide is pixel 12, byte 48.
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  mutablePixels();
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
  pixels_[i + 3] = c.a;
  dirty_ = true;
}

bool Texture::SavePng(const std::string& path) const {
  render_detail::EnsureImage();
  if (width_ <= 0 || height_ <= 0) return false;
  Restore();
  // The surface borrows `pixels_` instead of copying, so it must be freed before they change;
  // freeing it leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Write("Texture: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

namespace {
// SDL's software renderer blends a picture of the screen's own layout (0xAARRGGBB) through its
// fast blitters and one of another layout pixel by pixel: there pictures are kept in that layout.
bool WantsScreenLayout(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* renderer) {
  if (!renderer || width_ <= 0 || height_ <= 0) return nullptr;
  if (device_ && deviceGeneration_ != Display::generation()) device_ = nullptr;  // freed with its renderer
  if (!device_) {
    deviceArgb_ = WantsScreenLayout(renderer);
    // On the software renderer a picture is also read by the renderer's own copies and fills.
    device_ = SDL_CreateTexture(renderer, deviceArgb_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                                deviceArgb_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!device_) return nullptr;
    gDeviceBytes += static_cast<size_t>(width_) * height_ * 4;
    deviceGeneration_ = Display::generation();
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    // A new device texture has no picture yet, so the upload below must run even if the pixels did
    // not change.
    dirty_ = true;
    deviceFilter_ = filter == TextureFilter::Linear ? TextureFilter::Nearest : TextureFilter::Linear;  // force set
  }
  if (deviceFilter_ != filter) {
    SDL_SetTextureScaleMode(device_, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    deviceFilter_ = filter;
  }
  if (dirty_) {
    // The bytes may have been let go after an earlier upload. They must be back before the opacity
    // checks and the upload, which read them.
    Restore();
    NoteOpaque();
    NoteOpaqueInside();
    if (deviceArgb_) {
      std::vector<uint32_t> argb(static_cast<size_t>(width_) * static_cast<size_t>(height_));
      for (size_t i = 0; i < argb.size(); ++i) {
        const uint8_t* p = pixels_.data() + i * 4;
        // Red 0x11, green 0x22, blue 0x33 and alpha 0xFF become 0xFF112233.
        argb[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
                  (static_cast<uint32_t>(p[1]) << 8) | static_cast<uint32_t>(p[2]);
      }
      SDL_UpdateTexture(device_, nullptr, argb.data(), width_ * 4);
    } else {
      SDL_UpdateTexture(device_, nullptr, pixels_.data(), width_ * 4);
    }
    dirty_ = false;
    ++uploads_;
    // Without a source these bytes are the only copy to upload from after the display is reopened,
    // so they stay.
    if (source_) {
      gHeldBytes -= std::min(gHeldBytes, pixels_.size());
      std::vector<uint8_t>().swap(pixels_);
    }
  }
  return device_;
}

}  // namespace engine
