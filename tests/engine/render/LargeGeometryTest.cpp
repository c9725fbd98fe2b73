// Large textured triangles at full-HD size: SDL's software rasterizer reads outside its buffers
// for triangles about 1000 pixels across, so the renderer must hand it smaller pieces.
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/Harness.h"

using namespace engine;

TEST(LargeGeometry, BigSkewedQuadDrawsAndCoversItsArea) {
  testing_support::Harness h;
  DisplayOptions opt;
  opt.headless = true;
  opt.width = 1920;
  opt.height = 1080;
  Display display(opt);
  ASSERT_TRUE(display.ok());
  auto tex = Texture::FromPixels(1024, 840, std::vector<uint8_t>(1024 * 840 * 4, 255));
  ASSERT_TRUE(tex);
  DrawPasses::Add("test.big", 100, [tex](Renderer& r) {
    const Color tint = Color::Rgb(0xFF8000);
    const Vertex v[4] = {
        {{83, 90}, tint, {0, 1}}, {{1080, 90}, tint, {1, 1}}, {{1080, 910}, tint, {1, 0}}, {{80, 910}, tint, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawGeometry(tex.get(), v, 4, idx, 6, BlendMode::Alpha);  // crashed inside SDL before
  });
  auto shot = display.ReadScreen();
  DrawPasses::Remove("test.big");
  ASSERT_TRUE(shot);
  // Covered everywhere inside, seams between the pieces included.
  for (int y = 100; y < 900; y += 37)
    for (int x = 100; x < 1070; x += 41) {
      const Color32 c = shot->GetPixel(x, y);
      ASSERT_EQ(c.r, 255) << x << "," << y;
      ASSERT_EQ(c.g, 128) << x << "," << y;
      ASSERT_EQ(c.b, 0) << x << "," << y;
    }
}
