// A picture drawn through a mask texture: where the mask is transparent the picture is too (the
// bite out of a captured cotton candy), and a changed mask shows at the next frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiFixture.h"
#include "engine/render/Display.h"

namespace {
using namespace uitest;

// Clears the mask's alpha in a disc (mask pixels, top row first).
void Bite(Texture& mask, int cx, int cy, int radius) {
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) mask.SetPixel(x, y, {255, 255, 255, 0});
}

bool Near(Color32 a, Color32 b, int tol = 8) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(MaskedPicture, TheBittenPartShowsWhatIsBehindAndFollowsTheMask) {
  ScreenSizeGuard guard;
  testing_support::Harness h;
  Display display({.width = 480, .height = 270, .headless = true});
  ASSERT_TRUE(display.ok());
  Node* canvas = MakeCanvas();
  MakeImage(canvas, "table", {0, 0}, {1920, 1080}, Color(0, 0, 1, 1));
  Node* candyNode = MakeRect(canvas, "candy", {0, 0}, {1920, 1080});
  auto* candy = candyNode->Add<TextureImage>(Texture::Create(96, 54, {255, 0, 0, 255}));
  // The mask has the screen's shape at a lower resolution, as the eat screen makes it.
  candy->mask = Texture::Create(40, 22, {255, 255, 255, 255});

  h.Frame();
  auto shot = display.ReadScreen();
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  EXPECT_TRUE(Near(shot->GetPixel(120, 67), red));
  EXPECT_TRUE(Near(shot->GetPixel(360, 200), red));

  Bite(*candy->mask, 10, 5, 3);  // upper left quarter of the screen
  h.Frame();
  shot = display.ReadScreen();
  EXPECT_TRUE(Near(shot->GetPixel(120, 67), blue)) << "the bite shows the table";
  EXPECT_TRUE(Near(shot->GetPixel(360, 200), red));
  EXPECT_EQ(candy->MaskedTexture()->GetPixel(24, 13).a, 0);
  EXPECT_EQ(candy->MaskedTexture()->GetPixel(72, 40).a, 255);
  EXPECT_EQ(candy->texture->GetPixel(24, 13).a, 255) << "the picture itself is kept";

  Bite(*candy->mask, 30, 16, 3);  // and another one, lower right
  h.Frame();
  shot = display.ReadScreen();
  EXPECT_TRUE(Near(shot->GetPixel(120, 67), blue));
  EXPECT_TRUE(Near(shot->GetPixel(360, 200), blue));

  // Without its mask the whole picture is back.
  candy->mask = nullptr;
  h.Frame();
  EXPECT_TRUE(Near(display.ReadScreen()->GetPixel(120, 67), red));
}

}  // namespace
