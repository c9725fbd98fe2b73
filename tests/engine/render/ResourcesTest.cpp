// Loading pictures by path: identity of shared sprites, path resolution, stand-ins for missing
// files, vector rasterization at the size the screen needs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Resources.h"
#include "engine/render/Text.h"
#include "support/Harness.h"
#include "support/OddFiles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A private assets folder with one PNG and one SVG, pointed at by SNACK_ASSETS.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    const char* old = std::getenv("SNACK_ASSETS");
    oldAssets_ = old ? old : "";
    dir_ = h.dataDir() / "assets";
    fs::create_directories(dir_ / "Map");
    auto pic = Texture::Create(4, 2, {10, 20, 30, 255});
    pic->SetPixel(3, 0, {200, 0, 0, 255});
    ASSERT_TRUE(pic->SavePng((dir_ / "Map" / "CleanUp.png").string()));
    std::ofstream(dir_ / "Map" / "Star.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
           "<rect width=\"40\" height=\"20\" fill=\"#00ff00\"/></svg>";
    setenv("SNACK_ASSETS", dir_.c_str(), 1);
    Resources::Clear();
  }
  void TearDown() override {
    setenv("SNACK_ASSETS", oldAssets_.c_str(), 1);
    Resources::Clear();
    Log::SetEcho(true);
  }
  testing_support::Harness h;
  fs::path dir_;
  std::string oldAssets_;
};

}  // namespace

TEST_F(ResourcesTest, ResolvesPathsWithAndWithoutExtension) {
  struct Case {
    std::string path;
    std::string file;  // expected file name, empty for none
  };
  const Case cases[] = {
      {"Map/CleanUp", "CleanUp.png"}, {"Map/CleanUp.png", "CleanUp.png"}, {"Map/Star", "Star.svg"},
      {"Map/Star.svg", "Star.svg"},   {"Map/Nothing", ""},                {"Map", ""},
  };
  for (const Case& c : cases) {
    const fs::path got = Resources::Resolve(c.path);
    EXPECT_EQ(got.filename().string(), c.file) << c.path;
    if (!c.file.empty()) {
      EXPECT_TRUE(fs::equivalent(got.parent_path(), dir_ / "Map")) << c.path;
    }
  }
  // Absolute paths are taken as they are.
  EXPECT_EQ(Resources::Resolve((dir_ / "Map" / "Star.svg").string()).filename(), "Star.svg");
  EXPECT_EQ(Resources::AssetsFolder(), dir_);
}

TEST_F(ResourcesTest, SamePathGivesTheSameSprite) {
  auto a = Resources::LoadSprite("Map/CleanUp");
  auto b = Resources::LoadSprite("Map/CleanUp.png");
  auto c = Resources::LoadSprite("Map/Star");
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_NE(a.get(), c.get());
  EXPECT_EQ(c.get(), Resources::LoadSprite("Map/Star.svg").get());
  EXPECT_EQ(a->name(), "CleanUp");
  // A bitmap is one unit per pixel; its pixels arrive top row first.
  EXPECT_EQ(a->size(), Vec2(4, 2));
  EXPECT_EQ(a->texture()->GetPixel(3, 0), (Color32{200, 0, 0, 255}));
  EXPECT_EQ(a->texture()->GetPixel(0, 1), (Color32{10, 20, 30, 255}));
  // A vector picture takes the size its file gives.
  EXPECT_EQ(c->size(), Vec2(40, 20));
  EXPECT_TRUE(c->isVector());
}

TEST_F(ResourcesTest, MissingFileGivesOneStandInLoggedOnce) {
  auto a = Resources::LoadSprite("Map/Gone");
  auto b = Resources::LoadSprite("Map/Gone.svg");
  ASSERT_TRUE(a);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->size(), Vec2(32, 32));
  EXPECT_EQ(a->texture()->GetPixel(0, 0), (Color32{255, 0, 255, 255}));
  EXPECT_EQ(Log::Count("Resources: missing Map/Gone"), 1);
  EXPECT_EQ(Log::Count("Resources: missing Map/Gone.svg"), 0);
  EXPECT_EQ(Resources::LoadTexture("Map/Gone"), nullptr);
  EXPECT_EQ(Log::Count("Resources: missing Map/Gone"), 1);
}

TEST_F(ResourcesTest, VectorSpritesRasterizeOnceAtTheSizeDrawn) {
  auto s = Resources::LoadSprite("Map/Star");
  ASSERT_TRUE(s);
  // The size comes from the file: loading draws nothing.
  EXPECT_EQ(s->size(), Vec2(40, 20));
  EXPECT_EQ(s->rasterCount(), 0);
  // 40 x 20 units drawn over 300 x 150 pixels: a picture of exactly that size.
  SpriteFrame big = s->FrameFor(300, 150);
  ASSERT_TRUE(big.texture);
  EXPECT_EQ(big.texture->width(), 300);
  EXPECT_EQ(big.texture->height(), 150);
  EXPECT_EQ(big.texture->GetPixel(150, 75), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(s->rasterCount(), 1);
  // Down to half the size and a little larger, the same picture serves.
  EXPECT_EQ(s->FrameFor(280, 140).texture, big.texture);
  EXPECT_EQ(s->FrameFor(150, 75).texture, big.texture);
  EXPECT_EQ(s->FrameFor(330, 165).texture, big.texture);
  // Much smaller or larger for good: a picture of its own.
  EXPECT_NE(s->FrameFor(60, 30).texture, big.texture);
  EXPECT_NE(s->FrameFor(600, 300).texture, big.texture);
  EXPECT_EQ(s->rasterCount(), 3);
  // A few at most: the least recently used goes.
  s->FrameFor(1200, 600);
  EXPECT_EQ(s->rasterCount(), Sprite::kMaxRasters);
}

TEST_F(ResourcesTest, APopInAnimationUsesThePictureAtRest) {
  auto s = Resources::LoadSprite("Map/Star");
  ASSERT_TRUE(s);
  // Scale tweened from 0 to 1.1 and back to 1 over an 80 x 40 pixel rest size (the 40 x 20 unit
  // star on a display of twice the reference resolution).
  Texture* first = nullptr;
  for (float k : {0.01f, 0.1f, 0.3f, 0.6f, 0.9f, 1.05f, 1.1f, 1.0f}) {
    SpriteFrame f = s->FrameFor(80 * k, 40 * k, 80, 40);
    ASSERT_TRUE(f.texture);
    if (!first) first = f.texture;
    EXPECT_EQ(f.texture, first) << k;
  }
  EXPECT_EQ(first->width(), 80);
  EXPECT_EQ(s->rasterCount(), 1);
}

TEST_F(ResourcesTest, ARestSizeOutOfProportionWithThePictureIsNotRasterized) {
  // A scene of 36 pixels a unit whose node scales the 40 x 20 star down to 60 x 30 pixels: at
  // "rest" the star would be 1440 x 720 pixels. It gets a picture of at most twice its own size.
  auto s = Resources::LoadSprite("Map/Star");
  ASSERT_TRUE(s);
  SpriteFrame f = s->FrameFor(60, 30, 40 * 36, 20 * 36);
  ASSERT_TRUE(f.texture);
  EXPECT_LE(f.texture->width(), 80);
  EXPECT_GE(f.texture->width(), 60);
  // Drawn that large for real, it is drawn sharp.
  SpriteFrame near = s->FrameFor(1440, 720, 1440, 720);
  ASSERT_TRUE(near.texture);
  EXPECT_EQ(near.texture->width(), 1440);
}

TEST_F(ResourcesTest, SvgSizesAreReadFromTheRootElement) {
  struct Case {
    const char* svg;
    Vec2 size;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 12 8"/>)", {120, 80}},
      {R"(<?xml version="1.0"?><!-- width="1" --><svg height='30px' width='50px'></svg>)", {50, 30}},
      {R"(<svg viewBox="0 0 64 32"></svg>)", {64, 32}},
      {R"(<svg stroke-width="3" width="10" height="20"></svg>)", {10, 20}},
      {R"(<svg width="50%" height="20"></svg>)", {0, 0}},  // not plain: the drawing library decides
      {R"(<svg width="2cm" height="2cm"></svg>)", {0, 0}},
      {"not a picture", {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sprite::SvgSize(c.svg), c.size) << c.svg;
}

TEST_F(ResourcesTest, UploadedPicturesKeepNoPixelsAndMakeThemAgainWhenRead) {
  auto s = Resources::LoadSprite("Map/Star");
  ASSERT_TRUE(s);
  SpriteFrame f = s->FrameFor(40, 20);
  ASSERT_TRUE(f.texture);
  ASSERT_TRUE(f.texture->pixelsHeld());
  {
    DisplayOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 64;
    Display display(o);
    ASSERT_TRUE(display.ok());
    ASSERT_NE(f.texture->DeviceTexture(display.renderer().sdl()), nullptr);
    EXPECT_FALSE(f.texture->pixelsHeld());
  }
  // Read back (a new display would do the same): made again from the vector art.
  EXPECT_EQ(f.texture->GetPixel(20, 10), (Color32{0, 255, 0, 255}));
  // Pictures made in code keep their pixels.
  auto plain = Texture::Create(4, 4, {1, 2, 3, 255});
  auto seeThrough = Texture::Create(4, 4, {1, 2, 3, 255});
  seeThrough->SetPixel(2, 2, {1, 2, 3, 254});
  {
    DisplayOptions o;
    o.headless = true;
    Display display(o);
    plain->DeviceTexture(display.renderer().sdl());
    seeThrough->DeviceTexture(display.renderer().sdl());
    EXPECT_TRUE(plain->pixelsHeld());
    EXPECT_TRUE(plain->opaque());
    EXPECT_FALSE(seeThrough->opaque());
  }
}

TEST_F(ResourcesTest, PicturesNobodyHoldsAreLetGo) {
  std::weak_ptr<Sprite> weak;
  {
    auto s = Resources::LoadSprite("Map/Star");
    weak = s;
    EXPECT_EQ(Resources::LoadSprite("Map/Star"), s);  // the same object while held
  }
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(Resources::LoadSprite("Map/Star"));
}

TEST(SpriteShapes, MadeInCodeWithBordersAndTextureRects) {
  auto r = Sprite::RoundedRect({100, 50}, 12, Color::Rgb(0xFF0000));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), Vec2(100, 50));
  EXPECT_FLOAT_EQ(r->border.left, 12);
  SpriteFrame f = r->FrameFor(100, 50);
  ASSERT_TRUE(f.texture);
  EXPECT_EQ(f.texture->width(), 100);
  EXPECT_EQ(f.texture->GetPixel(50, 25), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(f.texture->GetPixel(0, 0).a, 0);  // a rounded corner

  auto c = Sprite::Circle(64);
  SpriteFrame cf = c->FrameFor(64, 64);
  EXPECT_EQ(cf.texture->GetPixel(32, 32), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(cf.texture->GetPixel(1, 1).a, 0);

  // A rectangle of a texture: uv are bottom-up.
  auto sheet = Texture::Create(100, 50);
  auto part = Sprite::FromTextureRect(sheet, 10, 0, 40, 10);
  EXPECT_EQ(part->size(), Vec2(40, 10));
  EXPECT_FLOAT_EQ(part->uvMin().x, 0.1f);
  EXPECT_FLOAT_EQ(part->uvMax().x, 0.5f);
  EXPECT_FLOAT_EQ(part->uvMin().y, 0.8f);
  EXPECT_FLOAT_EQ(part->uvMax().y, 1.0f);
}

TEST(RealArt, EmojiAndShapesLoad) {
  Log::SetEcho(false);
  Resources::Clear();
  auto apple = Resources::LoadSprite("art/emoji/apple");
  ASSERT_TRUE(apple);
  EXPECT_TRUE(apple->isVector());
  EXPECT_EQ(apple->size(), Vec2(32, 32));
  EXPECT_EQ(Log::Count("Resources: missing art/emoji/apple"), 0);
  Log::SetEcho(true);
}

TEST(TextDrawing, RendersCachedWrappedAndScaled) {
  TextStyle style;
  style.size = 40;
  TextImage one = Text::Render("Juice", style, 1.0f);
  ASSERT_TRUE(one);
  EXPECT_NEAR(one.size.y, Text::LineHeight(style), 2.0f);
  // The same request comes from the cache; twice the scale is twice the pixels, same units.
  EXPECT_EQ(Text::Render("Juice", style, 1.0f).texture, one.texture);
  TextImage two = Text::Render("Juice", style, 2.0f);
  EXPECT_NEAR(two.size.x, one.size.x, 1.0f);
  EXPECT_NEAR(static_cast<float>(two.texture->width()), 2.0f * one.texture->width(), 2.0f);
  // Wrapping: a narrow width makes more lines, none wider than the width.
  style.wrapWidth = 200;
  TextImage para = Text::Render("Pour the juice into the jug and serve it", style, 1.0f);
  EXPECT_LE(para.size.x, 200.5f);
  EXPECT_GT(para.size.y, 2.5f * one.size.y);
  // The faces differ.
  TextStyle bold = style;
  bold.wrapWidth = 0;
  bold.face = FontFace::QuicksandBold;
  EXPECT_NE(Text::Render("Juice", bold, 1.0f).size.x, one.size.x);
  EXPECT_FALSE(Text::Render("", style, 1.0f));
}

// An asset whose file is no plain file reads as missing, at once: the scene goes on with the
// stand-in picture.
TEST_F(ResourcesTest, AnAssetThatIsNoPlainFileIsNotRead) {
  for (testing_support::OddFile kind : testing_support::OddFiles()) {
    if (!testing_support::CanRefuse(kind)) continue;
    SCOPED_TRACE(testing_support::Describe(kind));
    testing_support::MakeOddFile(dir_ / "Map" / "Odd.svg", kind);
    Resources::Clear();
    auto load = std::async(std::launch::async, [] { return Resources::LoadTexture("Map/Odd.svg") != nullptr; });
    ASSERT_EQ(load.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the reader blocks";
    EXPECT_FALSE(load.get());
  }
}
