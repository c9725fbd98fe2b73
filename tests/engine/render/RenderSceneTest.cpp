// Headless drawing: a small scene of sprites, a cut polygon, text, a trail and particles drawn by
// the software renderer, checked by its pixels and written to PNG.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Render.h"
#include "support/Harness.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

Color32 Px(const Texture& t, Vec2 p) { return t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

bool Near(Color32 a, Color32 b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
         std::abs(a.a - b.a) <= tol;
}

constexpr Color kSky = Color::Rgb(0x87CEEB);

struct TestScene {
  Camera* camera = nullptr;
  Node* red = nullptr;
  Node* blue = nullptr;
  Node* hidden = nullptr;
  ParticleSystem* sparks = nullptr;
  Node* finger = nullptr;
};

// Builds the scene; positions are world units (the camera shows 1920 x 1080 of them).
TestScene Build() {
  TestScene s;
  Node* cam = Node::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->SetPosition({0, 0, -10});
  s.camera = cam->Add<Camera>();
  s.camera->backgroundColor = kSky;
  s.camera->cullingMask = ~(1u << 5);

  // Blue is later in the hierarchy but red has the higher sorting order: red covers blue.
  s.red = Node::Create("Red");
  s.red->SetPosition({-700, 300, 0});
  auto* rv = s.red->Add<SpriteView>(Sprite::RoundedRect({200, 200}, 30, Color::Rgb(0xE53935)));
  rv->sortingOrder = 1;
  s.blue = Node::Create("Blue");
  s.blue->SetPosition({-600, 200, 0});
  s.blue->Add<SpriteView>(Sprite::RoundedRect({200, 200}, 0, Color::White()))->color = Color::Rgb(0x1E88E5);

  // On a layer the camera does not see.
  s.hidden = Node::Create("Hidden");
  s.hidden->layer = 5;
  s.hidden->SetPosition({0, 0, 0});
  s.hidden->Add<SpriteView>(Sprite::Circle(160, Color::Black()));

  Node* apple = Node::Create("Apple");
  apple->SetPosition({-200, 250, 0});
  apple->SetLocalScale({8, 8, 1});
  auto appleSprite = Resources::LoadSprite("art/emoji/apple");
  apple->Add<SpriteView>(appleSprite);

  Node* mirrored = Node::Create("Mirrored");
  mirrored->SetPosition({200, 250, 0});
  mirrored->SetLocalScale({8, 8, 1});
  mirrored->SetLocalEulerAngles({0, 0, 20});
  auto* mv = mirrored->Add<SpriteView>(Resources::LoadSprite("art/emoji/banana"));
  mv->flipX = true;

  // The lower-left half of the apple as a cut piece, moved to the right.
  Node* piece = Node::Create("Piece");
  piece->SetPosition({600, 250, 0});
  piece->SetLocalScale({8, 8, 1});
  auto* pv = piece->Add<PolygonView>();
  pv->sprite = appleSprite;
  const Vec2 lo = appleSprite->boundsMin(), hi = appleSprite->boundsMax();
  pv->points = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}};
  for (Vec2 p : pv->points) {
    const Vec2 t{(p.x - lo.x) / (hi.x - lo.x), (p.y - lo.y) / (hi.y - lo.y)};
    pv->uvs.push_back({Lerp(appleSprite->uvMin().x, appleSprite->uvMax().x, t.x),
                       Lerp(appleSprite->uvMin().y, appleSprite->uvMax().y, t.y)});
  }

  Node* sparks = Node::Create("Sparks");
  sparks->SetPosition({500, -250, 0});
  s.sparks = sparks->Add<ParticleSystem>();
  s.sparks->shape = EmitShape::Circle;
  s.sparks->radius = 30;
  s.sparks->rateOverTime = 0;
  s.sparks->bursts = {{0, 40}};
  s.sparks->startSpeed = {100, 300};
  s.sparks->startSize = {20, 50};
  s.sparks->startLifetime = 2;
  s.sparks->gravity = 200;
  s.sparks->startColor = {Color::Rgb(0xFFD54F), Color::Rgb(0xFF7043)};
  s.sparks->colorOverLifetime = Gradient::Linear(Color::White(), Color(1, 1, 1, 0));
  s.sparks->sizeOverLifetime = Curve::Linear(1, 0.3f);

  s.finger = Node::Create("Finger");
  auto* trail = s.finger->Add<TrailView>();
  trail->time = 1;
  trail->startWidth = 40;
  trail->startColor = Color::Rgb(0xFFFFFF);
  trail->endColor = Color(1, 1, 1, 0);
  return s;
}

// Steps the scene to a fixed moment: the finger sweeps, the sparks fly for half a second.
void Animate(testing_support::Harness& h, TestScene& s) {
  for (int i = 0; i < 30; ++i) {
    s.finger->SetPosition({-800.0f + i * 30.0f, -300.0f + 120.0f * std::sin(i * 0.3f), 0});
    h.Frame();
  }
}

void AddTextPass() {
  DrawPasses::Add("test.title", 1000, [](Renderer& r) {
    TextStyle style;
    style.face = FontFace::QuicksandBold;
    style.size = 72;
    TextImage title = Text::Render("Snack Islands", style, r.pixelScale());
    // Interface units of the screen: origin at the centre, y up.
    const Affine2 ui = Affine2::Translation({r.targetWidth() * 0.5f, r.targetHeight() * 0.5f}) *
                       Affine2::Scaling({r.pixelScale(), -r.pixelScale()});
    r.DrawText(title, ui, {-title.size.x * 0.5f, -380}, Color::Rgb(0x5D4037));
    TextStyle body;
    body.size = 32;
    body.wrapWidth = 420;
    body.align = TextAlign::Center;
    TextImage para = Text::Render("Tap the fruit to cut it, then pour the juice into the jug.", body, r.pixelScale());
    r.DrawText(para, ui, {-para.size.x * 0.5f, -150}, Color::Black());
  });
}

class RenderScene : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override {
    DrawPasses::Remove("test.title");
    Log::SetEcho(true);
  }
  testing_support::Harness h;
};

}  // namespace

TEST_F(RenderScene, DrawsSortedCulledSpritesAndWritesPng) {
  Display display({.width = 960, .height = 540, .headless = true});
  ASSERT_TRUE(display.ok());
  TestScene s = Build();
  AddTextPass();
  Animate(h, s);
  ASSERT_GT(s.sparks->particleCount(), 0);

  auto shot = display.ReadScreen();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 960);
  ASSERT_EQ(shot->height(), 540);
  ASSERT_TRUE(shot->SavePng(testing_support::PictureOutput("render_scene.png")));

  const Color32 sky = Color32::From(kSky);
  // A corner of the screen: the camera's clear colour.
  EXPECT_TRUE(Near(Px(*shot, {2, 2}), sky));
  // Overlap of red (order 1) and blue (order 0, later in the hierarchy): red on top.
  EXPECT_TRUE(Near(Px(*shot, s.camera->WorldToScreen({-650, 250, 0}).xy()), Color32{0xE5, 0x39, 0x35, 255}));
  // Blue where only blue is.
  EXPECT_TRUE(Near(Px(*shot, s.camera->WorldToScreen({-530, 130, 0}).xy()), Color32{0x1E, 0x88, 0xE5, 255}));
  // The culled circle leaves the sky.
  EXPECT_TRUE(Near(Px(*shot, s.camera->WorldToScreen({0, 0, 0}).xy()), sky));
  // The cut piece covers its lower-left corner and leaves the upper-right one.
  const Color32 pieceInside = Px(*shot, s.camera->WorldToScreen({600 - 100, 250 - 60, 0}).xy());
  EXPECT_FALSE(Near(pieceInside, sky, 10));
  EXPECT_TRUE(Near(Px(*shot, s.camera->WorldToScreen({600 + 110, 250 + 110, 0}).xy()), sky));
}

TEST(RenderStability, FramesArePixelStable) {
  Log::SetEcho(false);
  std::vector<uint8_t> first, second;
  for (auto* out : {&first, &second}) {
    Random::Seed(99);
    testing_support::Harness run;  // a fresh engine each time
    Display display({.width = 640, .height = 360, .headless = true});
    TestScene s = Build();
    AddTextPass();
    Animate(run, s);
    auto a = display.ReadScreen();
    auto b = display.ReadScreen();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pixels(), b->pixels()) << "drawing the same frame twice differs";
    *out = a->pixels();
  }
  EXPECT_EQ(first, second) << "two runs of the same scene differ";
  DrawPasses::Remove("test.title");
  Log::SetEcho(true);
}

TEST_F(RenderScene, HeadlessDisplaysDrawOnlyWhenAPictureIsAskedFor) {
  Build();
  h.Frame();  // no display: nothing draws, nothing fails
  Display display({.width = 320, .height = 180, .headless = true});
  int passes = 0;
  DrawPasses::Add("test.count", 5000, [&](Renderer&) { ++passes; });
  h.Frames(3);
  EXPECT_EQ(passes, 0);
  ASSERT_TRUE(display.ReadScreen());
  EXPECT_EQ(passes, 1);
  DrawPasses::Remove("test.count");
}

TEST_F(RenderScene, PassesAndCamerasDrawByDepth) {
  Display display({.width = 320, .height = 180, .headless = true});
  Node* back = Node::Create("Back");
  auto* backCam = back->Add<Camera>();
  backCam->depth = 0;
  backCam->backgroundColor = Color::Rgb(0x00FF00);
  Node* front = Node::Create("Front");
  auto* frontCam = front->Add<Camera>();
  frontCam->depth = 2;
  frontCam->clear = false;
  Node* box = Node::Create("Box");
  box->Add<SpriteView>(Sprite::RoundedRect({400, 400}, 0, Color::Rgb(0x0000FF)));
  // A pass between the two cameras paints the whole screen red: the front camera's box comes
  // over it, the back camera's green does not.
  DrawPasses::Add("test.between", 1, [](Renderer& r) {
    r.FillPixels({0, 0, static_cast<float>(r.targetWidth()), static_cast<float>(r.targetHeight())}, Color::Rgb(0xFF0000));
  });
  auto shot = display.ReadScreen();
  DrawPasses::Remove("test.between");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->GetPixel(160, 90), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(shot->GetPixel(2, 2), (Color32{255, 0, 0, 255}));
}

TEST_F(RenderScene, CameraCaptureReadsBackAPicture) {
  Display display({.width = 480, .height = 270, .headless = true});
  Node* camNode = Node::Create("Capture");
  auto* cam = camNode->Add<Camera>();
  cam->backgroundColor = Color::Clear();
  Node* dot = Node::Create("Dot");
  dot->Add<SpriteView>(Sprite::RoundedRect({540, 540}, 0, Color::Rgb(0xFFAA00)));
  auto pic = cam->Capture(200, 100);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 200);
  EXPECT_EQ(pic->height(), 100);
  // The camera shows 1920 x 1080 units on 200 x 100 pixels (expand): the 540-unit square is
  // about 50 pixels wide around the centre; outside it the cleared transparent background.
  EXPECT_EQ(pic->GetPixel(100, 50), (Color32{255, 170, 0, 255}));
  EXPECT_EQ(pic->GetPixel(5, 5).a, 0);
  // The picture can be drawn again as a sprite, and the screen is untouched by the capture.
  auto sprite = Sprite::FromTexture(pic, "captured");
  EXPECT_EQ(sprite->size(), Vec2(200, 100));
  EXPECT_EQ(display.width(), 480);
}

TEST_F(RenderScene, CaptureWithoutDisplayIsABlankPicture) {
  Node* camNode = Node::Create("Capture");
  auto* cam = camNode->Add<Camera>();
  cam->backgroundColor = Color::Rgb(0x102030);
  auto pic = cam->Capture(8, 4);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->GetPixel(7, 3), (Color32{0x10, 0x20, 0x30, 255}));
}

TEST_F(RenderScene, ScreenshotWritesThePng) {
  Display display({.width = 320, .height = 180, .headless = true});
  Node::Create("Cam")->Add<Camera>()->backgroundColor = Color::Rgb(0x336699);
  const std::string out = testing_support::PictureOutput("screenshot.png");
  std::filesystem::remove(out);
  ASSERT_TRUE(display.Screenshot(out));
  auto back = Resources::LoadTexture(out);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 320);
  EXPECT_EQ(back->GetPixel(10, 10), (Color32{0x33, 0x66, 0x99, 255}));
}

TEST_F(RenderScene, ResizeFollowsTheScreenAndReuploadsPictures) {
  Display display({.width = 320, .height = 180, .headless = true});
  Node::Create("Cam")->Add<Camera>()->backgroundColor = Color::Rgb(0x000000);
  Node* box = Node::Create("Box");
  auto tex = Texture::Create(4, 4, {0, 200, 0, 255});
  box->Add<SpriteView>(Sprite::FromTexture(tex, "green", 100.0f));  // 400 x 400 units
  auto a = display.ReadScreen();
  EXPECT_EQ(tex->uploadCount(), 1);
  display.ReadScreen();
  EXPECT_EQ(tex->uploadCount(), 1);  // unchanged pixels are not sent again
  display.Resize(390, 180);  // 19.5:9
  EXPECT_EQ(Screen::width(), 390);
  EXPECT_NEAR(Screen::unitSize().x, 2340, 0.5f);
  auto b = display.ReadScreen();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width(), 390);
  EXPECT_EQ(tex->uploadCount(), 2);  // a new renderer needs the picture again
  EXPECT_EQ(b->GetPixel(195, 90), (Color32{0, 200, 0, 255}));
  tex->SetPixel(0, 0, {255, 0, 0, 255});
  display.ReadScreen();
  EXPECT_EQ(tex->uploadCount(), 3);  // changed pixels are sent again
}

TEST_F(RenderScene, NineSliceAndClipping) {
  Display display({.width = 400, .height = 200, .headless = true});
  auto panel = Sprite::RoundedRect({100, 100}, 40, Color::White());
  // Screen pixels as local units (y up from the bottom edge).
  DrawPasses::Add("test.ui", 10, [&](Renderer& r) {
    r.Clear(Color::Black());
    const Affine2 px{1, 0, 0, -1, 0, static_cast<float>(r.targetHeight())};
    r.DrawSpriteSliced(*panel, px, {0, 100, 400, 100}, Color::Rgb(0xFF0000));
    r.PushClip({0, 100, 200, 100});  // the lower band, left half
    r.PushClip({100, 150, 300, 50});  // intersected: x 100..200, y 150..200
    r.FillRect(px, {0, 0, 400, 100}, Color::Rgb(0x00FF00));
    r.PopClip();
    r.PopClip();
  });
  auto shot = display.ReadScreen();
  DrawPasses::Remove("test.ui");
  ASSERT_TRUE(shot);
  // Corners keep their 40-unit radius although the panel is stretched to 400 wide.
  EXPECT_EQ(shot->GetPixel(2, 2), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel(200, 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel(20, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel(200, 50), (Color32{255, 0, 0, 255}));
  // Only the intersection of the two clips is filled.
  EXPECT_EQ(shot->GetPixel(150, 175), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(shot->GetPixel(50, 175), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel(250, 175), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel(150, 120), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderScene, FlipsMirrorAboutThePivot) {
  Display display({.width = 192, .height = 108, .headless = true});  // 0.1 pixel per unit
  Node::Create("Cam")->Add<Camera>()->backgroundColor = Color::Black();
  auto tex = Texture::Create(64, 64, {255, 0, 0, 255});  // left half red, right half blue
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) tex->SetPixel(x, y, {0, 0, 255, 255});
  tex->filter = TextureFilter::Nearest;
  Node* n = Node::Create("Flag");
  auto* v = n->Add<SpriteView>(Sprite::FromTexture(tex, "flag", 200.0f / 64));  // 200 x 200 units, 20 px
  struct Case {
    bool flipX;
    Vec3 scale;
    float turn;  // degrees about z
    Color32 left, right;
  };
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const Case cases[] = {
      {false, {1, 1, 1}, 0, red, blue},
      {true, {1, 1, 1}, 0, blue, red},
      {false, {-1, 1, 1}, 0, blue, red},  // a negative scale mirrors too
      {true, {-1, 1, 1}, 0, red, blue},
      {false, {1, 1, 1}, 180, blue, red},
      {true, {1, 1, 1}, 180, red, blue},
      {true, {1, 1, 1}, 179, red, blue},  // not axis-aligned: drawn as triangles
  };
  for (const Case& c : cases) {
    v->flipX = c.flipX;
    n->SetLocalScale(c.scale);
    n->SetLocalEulerAngles({0, 0, c.turn});
    auto shot = display.ReadScreen();
    EXPECT_EQ(shot->GetPixel(90, 54), c.left) << c.flipX << " " << c.scale.x << " " << c.turn;
    EXPECT_EQ(shot->GetPixel(101, 54), c.right) << c.flipX << " " << c.scale.x << " " << c.turn;
    EXPECT_EQ(shot->GetPixel(80, 54), (Color32{0, 0, 0, 255}));
  }
  // A quarter turn (counter-clockwise) puts the left column at the bottom.
  struct Turn {
    bool flipX;
    float turn;
    Color32 top, bottom;
  };
  const Turn turns[] = {
      {false, 90, blue, red},
      {false, 270, red, blue},
      {true, 90, red, blue},
  };
  n->SetLocalScale({1, 1, 1});
  for (const Turn& c : turns) {
    v->flipX = c.flipX;
    n->SetLocalEulerAngles({0, 0, c.turn});
    auto shot = display.ReadScreen();
    EXPECT_EQ(shot->GetPixel(92, 48), c.top) << c.flipX << " " << c.turn;
    EXPECT_EQ(shot->GetPixel(92, 59), c.bottom) << c.flipX << " " << c.turn;
    EXPECT_EQ(shot->GetPixel(101, 48), c.top) << c.flipX << " " << c.turn;
  }
}

TEST_F(RenderScene, SortingLayerComesBeforeOrder) {
  Display display({.width = 192, .height = 108, .headless = true});
  SortingLayers::Set({"Back", "Default", "Front"});
  Node::Create("Cam")->Add<Camera>();
  auto square = [](const char* name, int rgb, const char* layer, int order) {
    auto* v = Node::Create(name)->Add<SpriteView>(Sprite::RoundedRect({300, 300}, 0, Color::Rgb(rgb)));
    v->sortingLayer = layer;
    v->sortingOrder = order;
  };
  square("Front", 0x00FF00, "Front", -10);
  square("Default", 0xFF0000, "Default", 50);
  square("Back", 0x0000FF, "Back", 100);
  square("Unknown", 0xFFFF00, "NoSuchLayer", 49);  // sorts as Default, under order 50
  auto shot = display.ReadScreen();
  SortingLayers::Set({});
  EXPECT_EQ(shot->GetPixel(96, 54), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(Log::Count("SortingLayers: unknown layer NoSuchLayer"), 1);
  EXPECT_EQ(SortingLayers::names(), std::vector<std::string>{"Default"});
}
