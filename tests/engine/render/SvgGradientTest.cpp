// Vector art filled with gradients: in bounding-box units (fractions or percentages of each
// shape's box) and in user space, with stop offsets and opacities, under a shape's fill-opacity,
// and with stops taken from another gradient; also SVG files loaded as textures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Two stops with nothing between them, so the colour at fraction t along the gradient is red 255 *
// (1 - t) and blue 255 * t.
constexpr const char* kRedToBlue = R"(<stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>)";

// A 100 x 100 picture with these definitions and shapes.
std::string Picture(const std::string& defs, const std::string& shapes) {
  // The size and the viewBox are both 100, so one unit is one pixel when the picture is drawn 100
  // pixels wide. The xlink prefix is declared here because one case uses xlink:href.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="100" )"
         R"(height="100" viewBox="0 0 100 100"><defs>)" +
         defs + "</defs>" + shapes + "</svg>";
}

// A square in the middle, filled with gradient "g".
constexpr const char* kSquare = R"~(<rect x="20" y="20" width="60" height="60" fill="url(#g)"/>)~";

// The id is fixed to "g" because the test shapes fill with url(#g). With empty attributes the
// gradient has no x1 to y2, and SVG's defaults then run it from the left edge to the right.
std::string Linear(const std::string& attributes, const std::string& stops = kRedToBlue) {
  return "<linearGradient id=\"g\" " + attributes + ">" + stops + "</linearGradient>";
}

// Positions stay in picture units so that the same probes serve at 100 and at 300 pixels; the test
// loop scales them.
struct Probe {
  float x, y;  // in the picture's units
  Color32 want;
};

// kMid is the halfway blend: 127.5 of red and of blue, rounded to 128.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kMid{128, 0, 128, 255}, kGreen{0, 255, 0, 255};

::testing::AssertionResult Near(Color32 got, Color32 want) {
  // Probes sit just inside a shape's edge, where the blend has already begun. In the square, row
  // 21 has its centre at 21.5, so t = 1.5 / 60 = 0.025 and about 6 of 255 has moved from red to
  // blue. A difference of exactly 24 still passes.
  constexpr int kTolerance = 24;
  auto off = [](uint8_t a, uint8_t b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)) > kTolerance; };
  // A see-through pixel's colour says nothing.
  const bool colourOff = want.a > 0 && (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b));
  // Alpha is compared even when the wanted pixel is see-through, so a solid pixel there still
  // fails.
  if (colourOff || off(got.a, want.a))
    return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << " want " << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a);
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(SvgGradient, DrawsInBoundingBoxAndUserSpaceUnits) {
  struct Case {
    const char* what;
    std::string svg;
    int side;  // pixels the picture is drawn over
    std::vector<Probe> probes;
  };
  // Two shapes share one gradient, which tells their boxes apart. At y = 31 the circle's own box
  // (30 to 70) gives nearly pure red, while the rectangle's box (10 to 90) would put that row
  // about a quarter of the way to blue. The ~ delimiter is needed because url(#g)" contains the
  // characters that end a plain raw string.
  const std::string tallRectAndCircle = R"~(<rect x="10" y="10" width="30" height="80" fill="url(#g)"/>)~"
                                        R"~(<circle cx="70" cy="50" r="20" fill="url(#g)"/>)~";
  // Some wanted values follow from the numbers in the markup. In the radial case (22, 22) lies
  // about 39 units from the centre, beyond the radius of 30, so the last stop's blue continues
  // there. With the first stop at 0.25, row 34 (t about 0.24) is still plain red. A fill-opacity
  // of 0.5 gives alpha 128, and an opacity of 0.5 on top gives 64, while the colour channels stay
  // at full strength.
  const Case cases[] = {
      {"fractions of each shape's box, top to bottom",
       Picture(Linear(R"(x1="0" y1="0" x2="0" y2="1")"), tallRectAndCircle),
       100,
       {{25, 11, kRed}, {25, 88, kBlue}, {70, 31, kRed}, {70, 50, kMid}, {70, 68, kBlue}}},
      {"the same drawn at three times the size",
       Picture(Linear(R"(x1="0" y1="0" x2="0" y2="1")"), tallRectAndCircle),
       300,
       {{25, 11, kRed}, {25, 88, kBlue}, {70, 31, kRed}, {70, 50, kMid}, {70, 68, kBlue}}},
      {"percentages of the box, left to right",
       Picture(Linear(R"(x1="0%" y1="0%" x2="100%" y2="0%")"), kSquare),
       100,
       {{21, 50, kRed}, {78, 50, kBlue}, {50, 21, kMid}, {50, 78, kMid}}},
      {"no coordinates: the box, left to right",
       Picture(Linear(""), kSquare),
       100,
       {{21, 50, kRed}, {78, 50, kBlue}, {50, 50, kMid}}},
      {"user space, over the square",
       Picture(Linear(R"(gradientUnits="userSpaceOnUse" x1="20" y1="0" x2="80" y2="0")"), kSquare),
       100,
       {{21, 50, kRed}, {78, 50, kBlue}, {50, 50, kMid}}},
      {"user space drawn at twice the size",
       Picture(Linear(R"(gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="80")"), kSquare),
       200,
       {{50, 20.5f, kRed}, {50, 79.5f, kBlue}, {21, 50, kMid}}},
      {"radial in fractions of the box",
       Picture(R"(<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">)" + std::string(kRedToBlue) + "</radialGradient>",
               kSquare),
       100,
       {{50, 50, kRed}, {22, 22, kBlue}, {78, 78, kBlue}}},
      {"stop offsets in fractions and percentages, a stop's opacity",
       Picture(Linear(R"(x1="0" y1="0" x2="0" y2="1")",
                      R"(<stop offset="0.25" stop-color="#ff0000"/><stop offset="50%" stop-color="#00ff00"/>)"
                      R"(<stop offset="1" stop-color="#0000ff" stop-opacity="0"/>)"),
               kSquare),
       100,
       {{50, 21, kRed}, {50, 34, kRed}, {50, 50, kGreen}, {50, 79, {0, 0, 255, 0}}}},
      {"a gradient fill under a fill-opacity",
       Picture(Linear(R"(x1="0" y1="0" x2="0" y2="1")"),
               R"~(<rect x="20" y="20" width="60" height="60" fill="url(#g)" fill-opacity="0.5"/>)~"),
       100,
       {{50, 21, {255, 0, 0, 128}}, {50, 78, {0, 0, 255, 128}}}},
      {"and under an opacity as well",
       Picture(Linear(R"(x1="0" y1="0" x2="0" y2="1")"),
               R"~(<rect x="20" y="20" width="60" height="60" fill="url(#g)" opacity="0.5" fill-opacity="0.5"/>)~"),
       100,
       {{50, 21, {255, 0, 0, 64}}, {50, 78, {0, 0, 255, 64}}}},
      {"stops taken from another gradient through href",
       Picture(R"(<linearGradient id="s">)" + std::string(kRedToBlue) +
                   R"(</linearGradient><linearGradient id="g" href="#s" x1="0" y1="0" x2="0" y2="1"/>)",
               kSquare),
       100,
       {{50, 21, kRed}, {50, 78, kBlue}}},
      {"stops taken from another gradient through xlink:href",
       Picture(R"(<linearGradient id="s">)" + std::string(kRedToBlue) +
                   R"(</linearGradient><linearGradient id="g" xlink:href="#s" x1="0" y1="0" x2="0" y2="1"/>)",
               kSquare),
       100,
       {{50, 21, kRed}, {50, 78, kBlue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto sprite = Sprite::FromSvg(c.svg);
    ASSERT_TRUE(sprite);
    const SpriteFrame frame = sprite->FrameFor(static_cast<float>(c.side), static_cast<float>(c.side));
    ASSERT_TRUE(frame.texture);
    // The probes are scaled for exactly this width, so a picture of another size would be read at
    // the wrong places; the case stops here instead.
    ASSERT_EQ(frame.texture->width(), c.side);
    const float k = static_cast<float>(c.side) / 100.0f;
    for (const Probe& p : c.probes) {
      // Truncation picks the pixel that covers the point. At 300 pixels k is 3, so (70, 31) reads
      // pixel (210, 93); at 200 the half unit in 20.5 reaches row 41.
      const int x = static_cast<int>(p.x * k), y = static_cast<int>(p.y * k);
      EXPECT_TRUE(Near(frame.texture->GetPixel(x, y), p.want)) << "at " << p.x << ", " << p.y;
    }
  }
}

// Takes the texture path, with no Sprite and no requested size. The probes are used as pixel
// positions directly, so the texture has to come out at the file's own 100 x 100.
TEST(SvgGradient, SvgFilesLoadedAsTexturesDrawTheirGradients) {
  testing_support::Harness h;
  const auto file = h.dataDir() / "Sky.svg";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadTexture opens it.
  std::ofstream(file) << Picture(Linear(R"(x1="0" y1="0" x2="0" y2="1")"), kSquare);
  auto t = Resources::LoadTexture(file.string());
  ASSERT_TRUE(t);
  EXPECT_TRUE(Near(t->GetPixel(50, 21), kRed));
  EXPECT_TRUE(Near(t->GetPixel(50, 78), kBlue));
  Resources::Clear();
}
