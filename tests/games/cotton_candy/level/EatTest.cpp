// The eat screen on a prepared candy picture: the mask's size, the bite at the edges, bites on
// nothing, taps during the end test, and the end of the level; the candy's picture cut to where it
// is drawn shows and bites as the whole screen's picture; the pictures go with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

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

// A picture of the whole screen, clear but for a block [x0, x1) x [y0, y1) of screen pixels (origin
// top-left) whose colour and alpha change from pixel to pixel, its edge pixels half clear.
std::shared_ptr<engine::Texture> Block(int x0, int y0, int x1, int y1) {
  auto picture = engine::Texture::Create(engine::Screen::width(), engine::Screen::height(), {0, 0, 0, 0});
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const bool edge = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
      const auto a = static_cast<uint8_t>(edge ? 128 : 160 + (x * 7 + y * 3) % 96);
      picture->SetPixel(x, y, {static_cast<uint8_t>(x % 256), static_cast<uint8_t>(y % 256), 200, a});
    }
  return picture;
}

struct CandyAndToys {
  const char* where;
  int candy[4];  // x0, y0, x1, y1 in screen pixels
  int toys[4];
};
void PrintTo(const CandyAndToys& c, std::ostream* os) { *os << c.where; }

// What the eat screen shows after three bites, and the mask.
struct Eaten {
  std::vector<uint8_t> screen;
  std::vector<uint8_t> mask;
  int width = 0;  // of the screen
};

Eaten EatOn(const CandyAndToys& c, bool cut) {
  Harness h;
  HeadlessScreen display(h);
  EXPECT_TRUE(display.ok());
  LoadLevel(h);
  auto candy = Block(c.candy[0], c.candy[1], c.candy[2], c.candy[3]);
  auto toys = Block(c.toys[0], c.toys[1], c.toys[2], c.toys[3]);
  CaptureCottonStickImg::cottonStickFinished = cut ? CaptureCottonStickImg::Cut(candy) : candy;
  CaptureCottonStickImg::cottonStickToys = cut ? CaptureCottonStickImg::Cut(toys) : toys;
  auto area = [](const std::shared_ptr<engine::Texture>& t) { return t->width() * t->height(); };
  if (cut) {
    EXPECT_LT(area(CaptureCottonStickImg::cottonStickFinished), area(candy) / 2);
    EXPECT_LT(area(CaptureCottonStickImg::cottonStickToys), area(toys) / 2);
  }
  Manager()->candyEat->SetActive(true);
  Eat()->Data();
  Wait(h, 2.2);
  Eat()->ButtonTapToEatClicked();
  Wait(h, 1.6);
  const float cx = static_cast<float>(c.candy[0] + c.candy[2]) / 2, cy = static_cast<float>(c.candy[1] + c.candy[3]) / 2;
  for (const Vec2 at : {Vec2{cx, cy}, Vec2{static_cast<float>(c.candy[0]) + 3, cy},
                        Vec2{cx, static_cast<float>(c.candy[3]) - 2}})
    BiteAt(h, at);
  Eaten e;
  e.width = engine::Screen::width();
  for (int y = 0; y < Eat()->maskHeight(); ++y)
    for (int x = 0; x < Eat()->maskWidth(); ++x) e.mask.push_back(Eat()->MaskAt(x, y));
  const auto shot = display.display().ReadScreen();
  EXPECT_NE(shot, nullptr);
  if (shot) e.screen = shot->pixels();
  engine::Input::Reset();
  return e;
}

struct CottonEatCut : ::testing::TestWithParam<CandyAndToys> {
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_P(CottonEatCut, ShowsAndBitesAsTheWholeScreensPicture) {
  const Eaten whole = EatOn(GetParam(), false);
  const Eaten cut = EatOn(GetParam(), true);
  ASSERT_FALSE(whole.screen.empty());
  ASSERT_EQ(whole.mask.size(), cut.mask.size());
  EXPECT_TRUE(whole.mask == cut.mask) << "the bite mask differs";
  ASSERT_EQ(whole.screen.size(), cut.screen.size());
  size_t differ = 0, first = 0;
  for (size_t i = 0; i < whole.screen.size(); ++i)
    if (whole.screen[i] != cut.screen[i] && differ++ == 0) first = i / 4;
  const auto w = static_cast<size_t>(whole.width);
  EXPECT_EQ(differ, 0u) << "first at pixel (" << first % w << ", " << first / w << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Places, CottonEatCut,
    ::testing::Values(CandyAndToys{"in the middle", {517, 203, 811, 541}, {301, 150, 390, 260}},
                      CandyAndToys{"at the left and top edges", {0, 0, 333, 287}, {1001, 613, 1280, 720}},
                      CandyAndToys{"across the screen's width", {0, 355, 1280, 420}, {640, 0, 641, 1}}));

// The captured candy and toys, the cut pictures and the chosen bag, bow and stick go when the level
// is unloaded: nothing of the eat screen stays held for the next scene.
TEST(CottonEatScene, ThePicturesGoWithTheScene) {
  engine::Log::SetEcho(false);
  Harness h;
  engine::Scene* level = LoadLevel(h);
  ASSERT_NE(level, nullptr);
  auto candy = Block(400, 300, 700, 600);
  std::weak_ptr<engine::Texture> whole = candy;
  CaptureCottonStickImg::cottonStickFinished = CaptureCottonStickImg::Cut(candy);
  candy.reset();
  CaptureCottonStickImg::cottonStickToys = Block(100, 100, 200, 200);
  GamepalyEatCotton::CottonBagSprite = engine::Sprite::FromTexture(engine::Texture::Create(8, 8, {255, 0, 0, 255}));
  GamepalyEatCotton::BowSprite = engine::Sprite::FromTexture(engine::Texture::Create(8, 8, {0, 255, 0, 255}));
  GamepalyEatCotton::StickSprite = engine::Sprite::FromTexture(engine::Texture::Create(8, 8, {0, 0, 255, 255}));
  const std::weak_ptr<engine::Texture> held[] = {CaptureCottonStickImg::cottonStickFinished,
                                                 CaptureCottonStickImg::cottonStickToys};
  const std::weak_ptr<engine::Sprite> chosen[] = {GamepalyEatCotton::CottonBagSprite, GamepalyEatCotton::BowSprite,
                                                  GamepalyEatCotton::StickSprite};
  Manager()->candyEat->SetActive(true);
  Eat()->Data();
  Wait(h, 2.2);
  ASSERT_NE(Eat()->texCopy, nullptr);
  std::weak_ptr<engine::Texture> mask = Eat()->texCopy;
  EXPECT_TRUE(whole.expired()) << "the whole screen's picture is kept beside its cut";

  engine::SceneManager::UnloadAsync(level);
  h.Frames(3);
  ASSERT_EQ(Level(), nullptr);
  for (const auto& p : held) EXPECT_TRUE(p.expired()) << "a capture stays after the scene";
  for (const auto& s : chosen) EXPECT_TRUE(s.expired()) << "a chosen picture stays after the scene";
  EXPECT_TRUE(mask.expired());
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace cotton_test
