#pragma once
// The window and its renderer (SDL2).
//
// Windowed: a resizable (or fullscreen) window with SDL's accelerated renderer where there is
// one; where there is none, or OpenGL runs on the processor (Mesa's llvmpipe and the like), SDL's
// software renderer drawing straight into the window's own pixels, of which only the pieces that
// changed go to the screen. Headless (SDL_VIDEODRIVER=dummy or offscreen, or asked for):
// no window, SDL's software renderer drawing into a memory surface of the given size, so
// screenshots work without a screen and are the same pixels on every run.
//
// Windowed, the engine's Phase::Draw system works out every frame (cameras and draw passes, see
// Renderer.h) as a list of primitives and compares it with the last one drawn: an unchanged frame
// is neither drawn nor presented, and a changed one is drawn only over the pixels that changed
// (a few pieces apart, see Renderer::ChangedAreas), into a picture of the whole screen that is
// then presented. Headless, nothing is drawn until a
// picture is asked for (ReadScreen, Screenshot). Without a display nothing is drawn.
//
// The window shows a plain first frame (DisplayOptions::firstFrame) as soon as it opens, before
// anything of the game is built: through the window's own pixels where the platform has them,
// before the renderer is set up, then again through the renderer.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

union SDL_Event;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

struct DisplayOptions {
  std::string title = "Snack Islands";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Headless: forced on, or on when SDL_VIDEODRIVER is "dummy" or "offscreen".
  bool headless = false;
  // A window even on the "dummy" or "offscreen" driver (tests of the windowed start).
  bool windowOnAnyDriver = false;
  bool vsync = true;
  // Headless too: frames kept and drawn every frame the windowed way, into a kept picture
  // (benchmarks and tests of that way; nothing is presented).
  bool keepFrames = false;
  // The first frame, presented when the window opens: this colour with a row of three light
  // dots in the middle (a picture that says "coming").
  Color firstFrame = Color::Black();
};

class Display {
 public:
  explicit Display(DisplayOptions options = {});
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The open display, or null.
  static Display* current();
  // Increases with every display opened (textures use it to know their uploads are stale).
  static unsigned long long generation();

  bool ok() const { return renderer_ != nullptr; }
  bool headless() const { return headless_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Renderer& renderer() { return *renderer_; }
  SDL_Window* window() const { return window_; }

  // Installs the drawing system in the running engine (done on opening; call again after making
  // a new Engine while the display stays open).
  void Attach();

  // Headless: a new surface of that size; windowed: resizes the window.
  void Resize(int width, int height);
  // Window events (size changes). The app's event pump passes every event.
  void HandleEvent(const SDL_Event& event);

  // Works out a whole frame (cameras and passes) and draws what changed since the last one,
  // without presenting it. Headless it draws the whole frame.
  void RenderFrame();
  // Shows the frame drawn (windowed only; nothing when it did not change).
  void Present();
  // Whether the last RenderFrame changed the picture, and the pixels it redrew.
  bool lastFrameChanged() const { return lastChanged_; }
  PixelRect lastChangedArea() const { return lastArea_; }
  // The pieces of it that were drawn (lastChangedArea is their union).
  const std::vector<PixelRect>& lastChangedAreas() const { return lastAreas_; }
  // Windowed: whether frames are drawn straight into the window's own pixels by SDL's software
  // renderer (where OpenGL runs on the processor, or there is none) and only what changed goes
  // to the screen.
  bool drawsIntoWindowPixels() const { return windowPixels_; }
  // Frames presented since the display opened.
  long long presentCount() const { return presents_; }
  // Whether the first frame went up through the window's own pixels, before the renderer.
  bool firstFrameOnWindow() const { return firstFrameOnWindow_; }
  // Draws a frame and reads it back: the whole screen as a picture.
  std::shared_ptr<Texture> ReadScreen();
  // Draws a frame and writes it to a PNG file. False on failure (logged).
  bool Screenshot(const std::string& path);

  // Draw calls of the last frame.
  int lastDrawCalls() const { return lastDrawCalls_; }

 private:
  void MakeHeadlessSurface(int w, int h);
  void SyncSize();
  bool ShowFirstFrameOnWindow();
  void PresentFirstFrame();
  bool EnsureCanvas();
  SDL_Renderer* WindowPixelsRenderer();
  bool EnsureWindowPixels();
  void ShowDrawn();
  DisplayOptions options_;
  bool headless_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  int width_ = 0, height_ = 0;
  int lastDrawCalls_ = 0;
  SDL_Texture* canvas_ = nullptr;  // windowed: the screen's picture, kept between frames
  int canvasW_ = 0, canvasH_ = 0;
  bool lastChanged_ = false;
  bool presentPending_ = false;
  PixelRect lastArea_{};
  PixelRect pendingArea_{};     // changed since the last present
  std::vector<PixelRect> pendingRects_;  // the same as the pieces drawn
  std::vector<PixelRect> lastAreas_;
  bool windowPixels_ = false;   // drawing into the window's own pixels
  SDL_Surface* windowSurface_ = nullptr;
  bool surfaceStale_ = false;   // the window's pixels were made anew (a change of size)
  bool keepsPicture_ = false;   // the screen keeps its picture between presents
  bool screenCurrent_ = false;  // the screen shows the canvas as of the last present
  long long presents_ = 0;
  bool firstFrameOnWindow_ = false;
  bool windowRemade_ = false;  // the renderer made the window again after the first frame
};

}  // namespace engine
