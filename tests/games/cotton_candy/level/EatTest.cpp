// The eat screen on a prepared candy picture: the mask's size, the bite at the edges, bites on
// nothing, taps during the end test, and the end of the level.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace cotton_test {
namespace {

struct CottonEat : ::testing::Test {
  Harness h;
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  // The eat screen opened on a picture of the screen's size that is candy (opaque) inside the
  // rectangle [x0, x1) x [y0, y1) of screen pixels (origin top-left) and clear elsewhere.
  void OpenOn(int x0, int y0, int x1, int y1) {
    LoadLevel(h);
    const int w = engine::Screen::width(), hgt = engine::Screen::height();
    auto picture = engine::Texture::Create(w, hgt, {0, 0, 0, 0});
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) picture->SetPixel(x, y, {255, 120, 200, 255});
    CaptureCottonStickImg::cottonStickFinished = picture;
    Manager()->candyEat->SetActive(true);
    Eat()->Data();
    Wait(h, 2.2);
    Eat()->bEnableEat = true;
  }
  int Left() const { return Eat()->CandyLeft(); }
};

TEST(CottonEatMask, TheMaskIs400AcrossInTheScreensShape) {
  engine::Log::SetEcho(false);
  const struct {
    int w, h, maskH;
  } screens[] = {{1920, 1080, 225}, {1280, 720, 225}, {2340, 1080, 184}};
  for (const auto& s : screens) {
    Harness local;
    engine::Screen::SetPixelSize(s.w, s.h);
    LoadLevel(local);
    Manager()->candyEat->SetActive(true);
    Eat()->Data();
    local.Seconds(0.5, 1.0 / 30);
    EXPECT_EQ(Eat()->maskWidth(), 400) << s.w;
    EXPECT_EQ(Eat()->maskHeight(), s.maskH) << s.w;
  }
  engine::Screen::SetPixelSize(1920, 1080);
  engine::Log::SetEcho(true);
}

TEST_F(CottonEat, ABiteNearTheLeftEdgeIsCutToTheMaskAndLeavesTheRestAlone) {
  OpenOn(0, 0, 1920, 1080);  // candy everywhere
  ASSERT_EQ(Left(), 400 * 225);
  // Mask column 10, row 100 from the bottom: the block spans columns 0 to 41 and rows 68 to 131.
  const float scale = Eat()->screenScale;
  BiteAt(h, {10.5f / scale, 1080 - 100.5f / scale});
  EXPECT_EQ(Eat()->MaskAt(10, 100), 0);        // the core of the stamp
  EXPECT_EQ(Eat()->MaskAt(42, 100), 255);      // past the narrowed block
  EXPECT_EQ(Eat()->MaskAt(10, 140), 255);      // above it
  bool ring = false;
  for (int x = 0; x < 42; ++x) ring = ring || Eat()->MaskAt(x, 100) == 102;
  EXPECT_TRUE(ring);  // the ring of the bite leaves the candy at 0.4
  EXPECT_TRUE(Eat()->bEnableEat);
  EXPECT_FALSE(Manager()->levelCompleted);
}

TEST_F(CottonEat, TapsOnNothingAndDuringTheEndTestTakeNoBite) {
  OpenOn(800, 400, 1100, 700);
  const int candy = Left();
  ASSERT_GT(candy, 1000);
  BiteAt(h, {100, 100});  // far from the candy
  EXPECT_EQ(Left(), candy);
  testing_support::Tap(h, {950, 550}, 1);
  const int afterOne = Left();
  EXPECT_LT(afterOne, candy);
  testing_support::Tap(h, {850, 450}, 1);  // within the 0.3 s of the end test
  EXPECT_EQ(Left(), afterOne);
}

TEST_F(CottonEat, ACandySmallerThan25MaskPixelsEndsTheLevelAtTheFirstBite) {
  OpenOn(950, 530, 960, 540);  // about 3 x 3 mask pixels
  ASSERT_GT(Left(), 0);
  ASSERT_LT(Left(), 25);
  BiteAt(h, {100, 100});
  EXPECT_TRUE(Manager()->levelCompleted);
  EXPECT_FALSE(Eat()->bEnableEat);
  EXPECT_TRUE(engine::Log::Contains("gameOver: "));
}

}  // namespace
}  // namespace cotton_test
