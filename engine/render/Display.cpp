#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Platform.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace engine {
namespace {
Display* gDisplay = nullptr;
unsigned long long gGeneration = 1;
constexpr const char* kDrawSystem = "render.draw";
constexpr const char* kReleaseSystem = "render.release";
// Frames after a scene unload before what was not drawn since goes: the way home shows the map by
// then, so only pictures nobody looks at are let go.
constexpr int kReleaseAfterFrames = 30;

struct Release {
  int framesLeft = 0;               // counting down to the release; 0: none planned
  unsigned long long since = 0;     // pictures not drawn since this screen picture number go
  Event<Scene*>::Token token = 0;
  Engine* engine = nullptr;         // the engine subscribed to
};
Release gRelease;

// What a scene drew and left behind goes a little after the scene: pictures of sprites still held
// (by the lobby, say) and of text not drawn since, then the memory freed with them.
void ReleaseLeftBehind() {
  Sprite::ReleasePicturesNotDrawnSince(gRelease.since);
  Text::ReleaseNotDrawnSince(gRelease.since);
  Platform::ReleaseFreedMemory();
}

bool HeadlessDriver() {
  const char* d = std::getenv("SDL_VIDEODRIVER");
  return d && (std::strcmp(d, "dummy") == 0 || std::strcmp(d, "offscreen") == 0);
}

// The first frame's three dots: squares in a row in the middle of a w x h screen.
std::array<SDL_Rect, 3> FirstFrameDots(int w, int h) {
  const int d = std::max(4, h / 40), gap = d * 2;
  std::array<SDL_Rect, 3> dots{};
  for (int i = -1; i <= 1; ++i) dots[static_cast<size_t>(i + 1)] = SDL_Rect{w / 2 + i * gap - d / 2, h / 2 - d / 2, d, d};
  return dots;
}

// The dots' colour: a light mix of the first frame's colour and white.
Color32 FirstFrameDotColour(Color32 c) {
  return {static_cast<uint8_t>((c.r + 255 * 3) / 4), static_cast<uint8_t>((c.g + 255 * 3) / 4),
          static_cast<uint8_t>((c.b + 255 * 3) / 4), 255};
}

bool IsGlRenderer(const char* name) { return name && std::strncmp(name, "opengl", 6) == 0; }

// Whether an OpenGL renderer runs on the processor (Mesa's llvmpipe, softpipe or swrast, or
// SwiftShader): its every frame costs a whole screen's copy and swap on the processor too.
bool SoftwareGl(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || !IsGlRenderer(info.name)) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string n(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (n.find(soft) != std::string::npos) return true;
  return false;
}

// Whether SDL_CreateRenderer will try an OpenGL (or OpenGL ES) renderer first.
bool GlRendererFirst() {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (wanted && *wanted) return IsGlRenderer(wanted);
  SDL_RendererInfo info;
  return SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0 && IsGlRenderer(info.name);
}
}  // namespace

void render_detail::EnsureImage() {
  static bool done = [] {
    IMG_Init(IMG_INIT_PNG);
    return true;
  }();
  (void)done;
}

bool render_detail::EnsureTtf() {
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Write(std::string("Text: SDL_ttf failed: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

Display* Display::current() { return gDisplay; }
unsigned long long Display::generation() { return gGeneration; }

Display::Display(DisplayOptions options) : options_(std::move(options)) {
  headless_ = options_.headless || (HeadlessDriver() && !options_.windowOnAnyDriver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Write(std::string("Display: SDL video failed: ") + SDL_GetError());
    return;
  }
  render_detail::EnsureImage();
  if (headless_) {
    MakeHeadlessSurface(options_.width, options_.height);
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
      Log::Write(std::string("Display: no window: ") + SDL_GetError());
      return;
    }
    // The first frame goes up through the window's own pixels, before any renderer exists: an
    // OpenGL renderer takes a long while to set up (its library, its context, its shaders).
    const bool shown = ShowFirstFrameOnWindow();
    // Loaded while the first frame shows: the renderer then finds the OpenGL library ready and
    // makes its window again at once (on some platforms an OpenGL window is a new window).
    const bool glLoaded = shown && GlRendererFirst() && SDL_GL_LoadLibrary(nullptr) == 0;
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, rflags);
    // An OpenGL renderer made its window again (an OpenGL window), without the first frame.
    SDL_RendererInfo info;
    windowRemade_ = r && shown && SDL_GetRendererInfo(r, &info) == 0 && IsGlRenderer(info.name);
    if (r && SoftwareGl(r)) {
      // OpenGL on the processor: SDL's software renderer drawing straight into the window's own
      // pixels costs only what changed, where OpenGL copies and swaps the whole screen.
      SDL_DestroyRenderer(r);
      r = nullptr;
    }
    if (!r) r = WindowPixelsRenderer();
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (glLoaded) SDL_GL_UnloadLibrary();  // an OpenGL window holds the library itself
    if (!r) {
      Log::Write(std::string("Display: no renderer: ") + SDL_GetError());
      return;
    }
    renderer_ = std::make_unique<Renderer>(r);
    if (windowPixels_) renderer_->SetScreenPixels(windowSurface_);
  }
  ++gGeneration;
  if (!headless_) PresentFirstFrame();
  gDisplay = this;
  SyncSize();
  render_detail::InstallScreenToWorld();
  Attach();
}

SDL_Renderer* Display::WindowPixelsRenderer() {
  // The window's own pixels (as for the first frame), not a texture behind them.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  windowPixels_ = r != nullptr;
  windowSurface_ = r ? s : nullptr;
  surfaceStale_ = false;
  return r;
}

bool Display::EnsureWindowPixels() {
  if (!surfaceStale_ && windowSurface_) return true;
  // The window's pixels are made anew after a change of size: a renderer for the new ones.
  render_detail::ForgetRetiredTextures();
  if (renderer_) {
    SDL_Renderer* old = renderer_->sdl();
    renderer_.reset();
    SDL_DestroyRenderer(old);
  }
  ++gGeneration;  // every device texture went with the renderer
  SDL_Renderer* r = WindowPixelsRenderer();
  if (!r) {
    Log::Write(std::string("Display: no renderer for the window's pixels: ") + SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<Renderer>(r);
  renderer_->SetScreenPixels(windowSurface_);
  windowPixels_ = true;
  screenCurrent_ = false;
  return true;
}

Display::~Display() {
  if (gDisplay == this) gDisplay = nullptr;
  render_detail::ForgetRetiredTextures();
  if (Engine* e = Engine::Current()) {
    if (e->HasSystem(kDrawSystem)) e->RemoveSystem(kDrawSystem);
    if (e->HasSystem(kReleaseSystem)) e->RemoveSystem(kReleaseSystem);
    if (gRelease.engine == e) SceneManager::sceneUnloaded().Unsubscribe(gRelease.token);
  }
  gRelease = {};
  ++gGeneration;  // every device texture goes with the renderer
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (renderer_) {
    SDL_Renderer* r = renderer_->sdl();
    renderer_.reset();
    SDL_DestroyRenderer(r);
  }
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  Screen::SetPixelSize(static_cast<int>(Screen::kReferenceWidth), static_cast<int>(Screen::kReferenceHeight));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::MakeHeadlessSurface(int w, int h) {
  render_detail::ForgetRetiredTextures();
  if (renderer_) {
    SDL_Renderer* r = renderer_->sdl();
    renderer_.reset();
    SDL_DestroyRenderer(r);
    ++gGeneration;
  }
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Write(std::string("Display: no surface: ") + SDL_GetError());
    return;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
  if (!r) {
    Log::Write(std::string("Display: no software renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(r);
  renderer_->SetScreenPixels(surface_);
}

void Display::SyncSize() {
  if (headless_) {
    width_ = surface_ ? surface_->w : 0;
    height_ = surface_ ? surface_->h : 0;
  } else if (windowPixels_) {
    if (EnsureWindowPixels() && windowSurface_) {
      width_ = windowSurface_->w;
      height_ = windowSurface_->h;
    }
  } else if (renderer_) {
    SDL_GetRendererOutputSize(renderer_->sdl(), &width_, &height_);
  }
  Screen::SetPixelSize(width_, height_);
}

bool Display::ShowFirstFrameOnWindow() {
  // The window's own pixels, not a texture behind a renderer made for them (that renderer would
  // cost what this saves). Nothing else in the engine draws into a window surface.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return false;  // platforms without plain window pixels show it through the renderer
  const Color32 c = Color32::From(options_.firstFrame), dot = FirstFrameDotColour(c);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
  for (const SDL_Rect& r : FirstFrameDots(s->w, s->h)) SDL_FillRect(s, &r, SDL_MapRGB(s->format, dot.r, dot.g, dot.b));
  if (SDL_UpdateWindowSurface(window_) != 0) return false;
  ++presents_;
  firstFrameOnWindow_ = true;
  return true;
}

void Display::PresentFirstFrame() {
  if (!renderer_) return;
  SDL_Renderer* r = renderer_->sdl();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  const Color32 c = Color32::From(options_.firstFrame), dot = FirstFrameDotColour(c);
  const auto dots = FirstFrameDots(w, h);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
  SDL_RenderClear(r);
  if (windowRemade_) {
    // The window was made again for the renderer, empty: its colour goes up at once, the dots
    // follow once the renderer has its drawing ready (the first draw of a kind is slow).
    ShowDrawn();
    ++presents_;
    SDL_RenderClear(r);
  }
  SDL_SetRenderDrawColor(r, dot.r, dot.g, dot.b, 255);
  SDL_RenderFillRects(r, dots.data(), static_cast<int>(dots.size()));
  ShowDrawn();
  ++presents_;
  // Whether the screen keeps its picture from one frame to the next (then a frame only copies
  // what changed): the same frame again with one pixel marked, presented, and read back.
  const Uint8 marked = static_cast<Uint8>(c.b ^ 1);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, dot.r, dot.g, dot.b, 255);
  SDL_RenderFillRects(r, dots.data(), static_cast<int>(dots.size()));
  SDL_SetRenderDrawColor(r, c.r, c.g, marked, 255);
  SDL_RenderDrawPoint(r, 0, 0);
  ShowDrawn();
  ++presents_;
  Uint8 px[4] = {0, 0, 0, 0};
  const SDL_Rect first{0, 0, 1, 1};
  keepsPicture_ = SDL_RenderReadPixels(r, &first, SDL_PIXELFORMAT_RGBA32, px, 4) == 0 && px[0] == c.r && px[1] == c.g &&
                  px[2] == marked;
}

void Display::ShowDrawn() {
  SDL_Renderer* r = renderer_->sdl();
  if (!windowPixels_) {
    SDL_RenderPresent(r);
    return;
  }
  SDL_RenderFlush(r);
  SDL_UpdateWindowSurface(window_);
}

bool Display::EnsureCanvas() {
  if (windowPixels_) return EnsureWindowPixels();  // the window's pixels are the kept picture
  if (headless_) return renderer_ != nullptr;        // so is the memory surface
  if (canvas_ && canvasW_ == width_ && canvasH_ == height_) return true;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = SDL_CreateTexture(renderer_->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, width_),
                              std::max(1, height_));
  canvasW_ = width_;
  canvasH_ = height_;
  renderer_->ForgetDrawn();
  screenCurrent_ = false;
  if (!canvas_) return false;
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  return true;
}

void Display::Attach() {
  Engine* e = Engine::Current();
  if (e && ok() && !e->HasSystem(kReleaseSystem)) {
    gRelease = {};
    gRelease.engine = e;
    gRelease.token = SceneManager::sceneUnloaded().Subscribe([](Scene*) {
      gRelease.framesLeft = kReleaseAfterFrames;
      gRelease.since = Renderer::targetSerial() + 1;
    });
    // After the frame's drawing, so nothing let go is on a list being drawn.
    e->AddSystem(
        kReleaseSystem, Phase::Draw,
        [] {
          if (gRelease.framesLeft > 0 && --gRelease.framesLeft == 0) ReleaseLeftBehind();
        },
        1);
  }
  // Headless displays draw only when a picture is asked for.
  if (!e || !ok() || (headless_ && !options_.keepFrames) || e->HasSystem(kDrawSystem)) return;
  e->AddSystem(kDrawSystem, Phase::Draw, [] {
    if (Display* d = Display::current()) {
      d->RenderFrame();
      d->Present();
    }
  });
  render_detail::InstallScreenToWorld();
}

void Display::Resize(int w, int h) {
  if (headless_) {
    MakeHeadlessSurface(w, h);
  } else if (window_) {
    SDL_SetWindowSize(window_, w, h);
    screenCurrent_ = false;
  }
  SyncSize();
}

void Display::HandleEvent(const SDL_Event& ev) {
  if (ev.type == SDL_WINDOWEVENT &&
      (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED)) {
    surfaceStale_ = windowPixels_;
    SyncSize();
    screenCurrent_ = false;
  }
  // Shown again (or uncovered): the whole picture goes to the screen on the next frame.
  if (ev.type == SDL_WINDOWEVENT &&
      (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
       ev.window.event == SDL_WINDOWEVENT_RESTORED)) {
    screenCurrent_ = false;
    presentPending_ = canvas_ != nullptr || windowPixels_;
    pendingArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    pendingRects_.assign(1, pendingArea_);
  }
}

void Display::RenderFrame() {
  if (!ok()) return;
  // Windowed: into the screen's picture, which keeps what did not change (making it may make the
  // renderer again, for the window's new pixels).
  const bool kept = (!headless_ || options_.keepFrames) && EnsureCanvas();
  if (!ok()) return;
  Renderer& r = *renderer_;
  render_detail::SetCurrentRenderer(&r);
  SDL_SetRenderTarget(r.sdl(), kept && canvas_ ? canvas_ : nullptr);
  r.BeginTarget(width_, height_, Screen::scale());
  r.BeginList();
  r.Clear(Color::Black());
  // Cameras and passes merged by depth; at equal depth cameras first.
  const std::vector<Camera*> cams = Camera::all();
  const auto passes = DrawPasses::passes();  // a pass may change the list
  size_t ci = 0, pi = 0;
  while (ci < cams.size() || pi < passes.size()) {
    const bool camNext = pi >= passes.size() || (ci < cams.size() && cams[ci]->depth <= passes[pi].depth);
    if (camNext) {
      cams[ci++]->Render(r);
      r.clips_.clear();
      r.ApplyClip();
    } else {
      passes[pi++].pass(r);
      // A pass leaves no clipping behind.
      r.clips_.clear();
      r.ApplyClip();
    }
  }
  r.EndList();
  lastDrawCalls_ = r.drawCalls();
  const PixelRect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  std::vector<PixelRect> areas{whole};
  if (kept) areas = r.ChangedAreas();
  else r.ForgetDrawn();
  PixelRect area{};
  for (const PixelRect& a : areas) {
    const float x0 = std::min(area.w > 0 ? area.x : a.x, a.x), y0 = std::min(area.h > 0 ? area.y : a.y, a.y);
    const float x1 = std::max(area.w > 0 ? area.x + area.w : 0, a.x + a.w);
    const float y1 = std::max(area.h > 0 ? area.y + area.h : 0, a.y + a.h);
    area = {x0, y0, x1 - x0, y1 - y0};
  }
  lastChanged_ = area.w > 0 && area.h > 0;
  lastArea_ = lastChanged_ ? area : PixelRect{};
  lastAreas_ = lastChanged_ ? areas : std::vector<PixelRect>{};
  if (lastChanged_) r.DrawList(areas);
  if (kept && canvas_) SDL_SetRenderTarget(r.sdl(), nullptr);
  presentPending_ = presentPending_ || (kept && lastChanged_);
  if (kept && lastChanged_) {
    const float x0 = std::min(pendingArea_.w > 0 ? pendingArea_.x : area.x, area.x);
    const float y0 = std::min(pendingArea_.h > 0 ? pendingArea_.y : area.y, area.y);
    const float x1 = std::max(pendingArea_.w > 0 ? pendingArea_.x + pendingArea_.w : 0, area.x + area.w);
    const float y1 = std::max(pendingArea_.h > 0 ? pendingArea_.y + pendingArea_.h : 0, area.y + area.h);
    pendingArea_ = {x0, y0, x1 - x0, y1 - y0};
    pendingRects_.insert(pendingRects_.end(), areas.begin(), areas.end());
  }
  render_detail::SetCurrentRenderer(nullptr);
  render_detail::FreeRetiredTextures();
}

void Display::Present() {
  if (!ok() || headless_ || !presentPending_) return;
  SDL_Renderer* r = renderer_->sdl();
  if (windowPixels_) {
    // Only the pieces drawn since the last present go to the screen.
    SDL_RenderFlush(r);
    std::vector<SDL_Rect> rects;
    if (screenCurrent_) {
      for (const PixelRect& p : pendingRects_) {
        const SDL_Rect a{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w), static_cast<int>(p.h)};
        if (a.w > 0 && a.h > 0) rects.push_back(a);
      }
    }
    if (rects.empty() || rects.size() > 16) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_SetRenderTarget(r, nullptr);
    if (canvas_) {
      SDL_RenderSetClipRect(r, nullptr);
      if (keepsPicture_ && screenCurrent_) {
        // The screen still shows the last frame: only what changed since is copied.
        const SDL_Rect a{static_cast<int>(pendingArea_.x), static_cast<int>(pendingArea_.y),
                         static_cast<int>(pendingArea_.w), static_cast<int>(pendingArea_.h)};
        SDL_RenderCopy(r, canvas_, &a, &a);
      } else {
        SDL_RenderCopy(r, canvas_, nullptr, nullptr);
      }
    }
    SDL_RenderPresent(r);
  }
  screenCurrent_ = canvas_ != nullptr || windowPixels_;
  pendingArea_ = {};
  pendingRects_.clear();
  presentPending_ = false;
  ++presents_;
}

std::shared_ptr<Texture> Display::ReadScreen() {
  if (!ok()) return nullptr;
  RenderFrame();
  std::vector<uint8_t> px(static_cast<size_t>(width_) * height_ * 4);
  if (canvas_) SDL_SetRenderTarget(renderer_->sdl(), canvas_);
  const int read = SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width_ * 4);
  if (canvas_) SDL_SetRenderTarget(renderer_->sdl(), nullptr);
  if (read != 0) {
    Log::Write(std::string("Display: cannot read the screen: ") + SDL_GetError());
    return nullptr;
  }
  auto t = Texture::FromPixels(width_, height_, std::move(px));
  t->name = "Screen";
  return t;
}

bool Display::Screenshot(const std::string& path) {
  auto t = ReadScreen();
  return t && t->SavePng(path);
}

}  // namespace engine
