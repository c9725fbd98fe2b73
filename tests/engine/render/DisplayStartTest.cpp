// The window's start: its plain first frame goes up through the window's own pixels before any
// renderer is made, and the renderer made afterwards draws the game into that same window.
// Run on SDL's dummy video driver, whose windows keep their pixels in memory.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/render/Render.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr Color kSea = Color::Rgb(0x5BC8F5);

Color32 WindowPixel(SDL_Window* window, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  Uint32 value = 0;
  SDL_LockSurface(s);
  const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
  std::memcpy(&value, row + static_cast<ptrdiff_t>(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  Color32 c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  c.a = 255;
  return c;
}

// The distinct colours of the window's pixels.
std::set<std::tuple<int, int, int>> WindowColours(SDL_Window* window) {
  std::set<std::tuple<int, int, int>> colours;
  SDL_Surface* s = SDL_GetWindowSurface(window);
  for (int y = 0; s && y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Color32 c = WindowPixel(window, x, y);
      colours.insert({c.r, c.g, c.b});
    }
  return colours;
}

DisplayOptions WindowOnDummyDriver() {
  DisplayOptions o;
  o.windowOnAnyDriver = true;
  o.width = 320;
  o.height = 180;
  o.firstFrame = kSea;
  return o;
}

}  // namespace

// When the display has opened, the window shows the first frame: the sea colour with three light
// dots in its middle, not one flat colour. It went up through the window's own pixels before the
// renderer was made; the renderer then showed it again (and marked pixel (0, 0) by one step of
// blue to learn whether the screen keeps its picture between frames).
TEST(DisplayStart, TheWindowShowsTheFirstFrameFromItsOwnPixels) {
  Display display(WindowOnDummyDriver());
  ASSERT_TRUE(display.ok());
  EXPECT_TRUE(display.firstFrameOnWindow());
  EXPECT_GE(display.presentCount(), 2);
  const Color32 sea = Color32::From(kSea);
  const Color32 dot{static_cast<uint8_t>((sea.r + 255 * 3) / 4), static_cast<uint8_t>((sea.g + 255 * 3) / 4),
                    static_cast<uint8_t>((sea.b + 255 * 3) / 4), 255};
  const Color32 marked{sea.r, sea.g, static_cast<uint8_t>(sea.b ^ 1), 255};
  struct Probe {
    int x, y;
    Color32 colour;
  };
  // 320 x 180: dots of 4 pixels, 8 apart, around (160, 90).
  const Probe probes[] = {
      {1, 0, sea},     {319, 179, sea}, {160, 90, dot}, {152, 90, dot}, {168, 90, dot},
      {164, 90, sea},  {156, 90, sea},  {160, 85, sea}, {160, 94, sea}, {0, 0, marked},
  };
  for (const Probe& p : probes) EXPECT_EQ(WindowPixel(display.window(), p.x, p.y), p.colour) << p.x << ", " << p.y;
  EXPECT_EQ(WindowColours(display.window()).size(), 3u);  // sea, dots and the one marked pixel
}

// After the first frame on the window's own pixels, the renderer made for that window works: the
// game's frames reach the window and replace the first frame.
TEST(DisplayStart, RendererMadeAfterTheFirstFrameDrawsIntoTheWindow) {
  testing_support::Harness h;
  Display display(WindowOnDummyDriver());
  ASSERT_TRUE(display.ok());
  EXPECT_FALSE(display.headless());
  EXPECT_TRUE(display.firstFrameOnWindow());
  EXPECT_EQ(WindowPixel(display.window(), 1, 0), Color32::From(kSea));
  const long long before = display.presentCount();

  constexpr Color kSand = Color::Rgb(0xF2D16B);
  Node* cam = Node::Create("Main Camera");
  cam->SetPosition({0, 0, -10});
  cam->Add<Camera>()->backgroundColor = kSand;
  h.Frames(2);
  EXPECT_GT(display.presentCount(), before);
  EXPECT_EQ(WindowPixel(display.window(), 0, 0), Color32::From(kSand));
  EXPECT_EQ(WindowPixel(display.window(), 160, 90), Color32::From(kSand));
  EXPECT_EQ(WindowColours(display.window()).size(), 1u);
}
