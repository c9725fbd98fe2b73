// Frames kept as lists of primitives: what changed between two frames, drawing only that part,
// leaving out what cannot be seen and joining neighbouring primitives of one picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 120;

// A software renderer over a memory surface (the same pixels on every run).
class DrawList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface_);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(sdl_);
    r_ = std::make_unique<Renderer>(sdl_);
    picture_ = Texture::Create(8, 8, {250, 200, 10, 255});
  }
  void TearDown() override {
    r_.reset();
    picture_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // One frame: a clear, a backdrop, a row of pictures and a moving one at `x`.
  void Frame(float x, Color backdrop = Color::Rgb(0x3060A0)) {
    r_->Clear(Color::Black());
    r_->FillPixels({0, 0, kW, kH}, backdrop);
    for (int i = 0; i < 5; ++i)
      r_->DrawQuad(picture_.get(), Affine2::Translation({20.0f + 30 * i, 20}), {0, 0, 20, 20}, {0, 0}, {1, 1},
                   Color::White());
    r_->DrawQuad(picture_.get(), Affine2::Translation({x, 70}), {0, 0, 16, 16}, {0, 0}, {1, 1}, Color(1, 0.5f, 0.5f, 1));
  }

  // Lists one frame; returns what changed.
  PixelRect List(const std::function<void()>& draw) {
    r_->BeginTarget(kW, kH, 1);
    r_->BeginList();
    draw();
    r_->EndList();
    return r_->Changed();
  }

  std::vector<uint32_t> Pixels() const {
    const auto* p = static_cast<const uint32_t*>(surface_->pixels);
    return {p, p + kW * kH};
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> r_;
  std::shared_ptr<Texture> picture_;
};

TEST_F(DrawList, TheFirstFrameIsWholeAndAnUnchangedOneIsNothing) {
  PixelRect first = List([&] { Frame(40); });
  EXPECT_EQ(first.w, kW);
  EXPECT_EQ(first.h, kH);
  r_->DrawList(first);
  PixelRect again = List([&] { Frame(40); });
  EXPECT_LE(again.w * again.h, 0);
}

TEST_F(DrawList, OnlyTheMovedPieceIsRedrawnAndThePictureEqualsAWholeDrawing) {
  r_->DrawList(List([&] { Frame(40); }));
  const PixelRect moved = List([&] { Frame(44); });
  // The old and new places of the 16-pixel piece (x 40..60 with a pixel of edge), nothing else.
  EXPECT_GE(moved.x, 37);
  EXPECT_LE(moved.x + moved.w, 63);
  EXPECT_GE(moved.y, 67);
  EXPECT_LE(moved.y + moved.h, 89);
  r_->DrawList(moved);
  const std::vector<uint32_t> partial = Pixels();
  // The same frame drawn whole from a black surface.
  SDL_FillRect(surface_, nullptr, 0);
  r_->ForgetDrawn();
  r_->DrawList(List([&] { Frame(44); }));
  EXPECT_EQ(partial, Pixels());
}

TEST_F(DrawList, AChangeOfPictureOrColourOrCountIsSeen) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"new pixels", [&] {
         picture_->SetPixel(0, 0, {0, 0, 0, 255});
         Frame(40);
       }},
      {"other backdrop", [&] { Frame(40, Color::Rgb(0x306000)); }},
      {"one more piece", [&] {
         Frame(40);
         r_->FillPixels({150, 90, 10, 10}, Color::Rgb(0xFFFFFF));
       }},
  };
  for (const Case& c : cases) {
    r_->ForgetDrawn();
    r_->DrawList(List([&] { Frame(40); }));
    const PixelRect changed = List(c.change);
    EXPECT_GT(changed.w * changed.h, 0) << c.what;
    r_->DrawList(changed);
  }
}

TEST_F(DrawList, WhatCannotBeSeenIsLeftOut) {
  List([&] {
    Frame(40);  // its clear is under the opaque backdrop
    // Fully transparent, and under an opaque piece drawn after it.
    Vertex tri[3] = {{{10, 10}, Color(1, 1, 1, 0), {}}, {{60, 10}, Color(1, 1, 1, 0), {}}, {{10, 60}, Color(1, 1, 1, 0), {}}};
    r_->DrawGeometry(nullptr, tri, 3, nullptr, 0);
    r_->FillPixels({100, 60, 20, 20}, Color::Rgb(0xFF0000));
    r_->FillPixels({95, 55, 30, 30}, Color::Rgb(0x00FF00));
  });
  const Renderer::ListFigures f = r_->listFigures();
  EXPECT_EQ(f.kept, 10);   // clear, backdrop, six pieces, two fills; the transparent one never kept
  EXPECT_EQ(f.hidden, 2);  // the clear and the red fill
}

TEST_F(DrawList, NeighbouringPiecesOfOnePictureGoOutInOneCall) {
  r_->batching = true;
  r_->DrawList(List([&] { Frame(40); }));
  // Clear and backdrop are hidden or on their own; the six pictures go out together.
  EXPECT_EQ(r_->listFigures().sent, 2);
  r_->batching = false;
  r_->ForgetDrawn();
  r_->DrawList(List([&] { Frame(40); }));
  EXPECT_EQ(r_->listFigures().sent, 7);
}

TEST_F(DrawList, OutsideAListEveryKindIsDrawnAtOnce) {
  r_->BeginTarget(kW, kH, 1);
  r_->Clear(Color::Black());
  r_->FillPixels({0, 0, 20, 20}, Color::Rgb(0xFF0000));
  r_->DrawQuad(picture_.get(), Affine2::Translation({40, 0}), {0, 0, 20, 20}, {0, 0}, {1, 1}, Color::White());
  Vertex tri[3] = {{{80, 0}, Color::White(), {}}, {{120, 0}, Color::White(), {}}, {{80, 40}, Color::White(), {}}};
  r_->DrawGeometry(nullptr, tri, 3, nullptr, 0);
  auto at = [&](int x, int y) { return Pixels()[static_cast<size_t>(y * kW + x)] & 0xFFFFFFu; };
  EXPECT_EQ(at(10, 10), 0xFF0000u);
  EXPECT_EQ(at(50, 10), 0xFAC80Au);
  EXPECT_EQ(at(85, 5), 0xFFFFFFu);
  EXPECT_EQ(at(150, 60), 0u);
}

TEST_F(DrawList, ThingsChangedFarApartAreDrawnAsPiecesThatMakeTheWholePicture) {
  auto frame = [&](float left, float right) {
    r_->Clear(Color::Black());
    r_->FillPixels({0, 0, kW, kH}, Color::Rgb(0x3060A0));
    r_->DrawQuad(picture_.get(), Affine2::Translation({left, 10}), {0, 0, 12, 12}, {0, 0}, {1, 1}, Color::White());
    r_->DrawQuad(picture_.get(), Affine2::Translation({right, 90}), {0, 0, 12, 12}, {0, 0}, {1, 1}, Color(1, 1, 1, 0.5f));
  };
  r_->DrawList(List([&] { frame(10, 170); }));
  r_->BeginTarget(kW, kH, 1);
  r_->BeginList();
  frame(14, 166);
  r_->EndList();
  const std::vector<PixelRect> pieces = r_->ChangedAreas();
  ASSERT_EQ(pieces.size(), 2u);
  for (const PixelRect& p : pieces) EXPECT_LT(p.w * p.h, 40 * 40) << p.x << "," << p.y;
  r_->DrawList(pieces);
  const std::vector<uint32_t> partial = Pixels();
  SDL_FillRect(surface_, nullptr, 0);
  r_->ForgetDrawn();
  r_->DrawList(List([&] { frame(14, 166); }));
  EXPECT_EQ(partial, Pixels());
}

TEST_F(DrawList, AMoveOfLessThanAPixelIsNoChangeOnTheSoftwareRenderer) {
  auto frame = [&](float x) {
    r_->Clear(Color::Black());
    r_->DrawQuad(picture_.get(), Affine2::Translation({x, 30}), {0, 0, 16, 16}, {0, 0}, {1, 1}, Color::White());
  };
  r_->DrawList(List([&] { frame(40.1f); }));
  EXPECT_LE(List([&] { frame(40.6f); }).w, 0);
  r_->DrawList(List([&] { frame(40.6f); }));
  EXPECT_GT(List([&] { frame(41.2f); }).w, 0);
}

// Upright pictures and fills sent as geometry (as the interface sends them) and turned pictures
// cut into triangles: every pixel of a translucent shape is blended once (no seam where two
// triangles meet), and an upright picture gives the pixels of a plain copy.
TEST_F(DrawList, GeometryIsFilledOnceAPixelAndUprightGeometryIsAPlainCopy) {
  r_->SetScreenPixels(surface_);
  const Color half(1, 1, 1, 0.5f);
  auto square = [&](Texture* tex, float turn) {
    const float c = std::cos(turn), s = std::sin(turn);
    auto at = [&](float x, float y) { return Vec2{100 + c * x - s * y, 60 + s * x + c * y}; };
    Vertex v[4] = {{at(-30, -30), half, {0, 0}}, {at(30, -30), half, {1, 0}}, {at(30, 30), half, {1, 1}}, {at(-30, 30), half, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r_->DrawGeometry(tex, v, 4, idx, 6);
  };
  auto colours = [&](int x0, int y0, int x1, int y1) {
    std::set<uint32_t> seen;
    const std::vector<uint32_t> px = Pixels();
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) seen.insert(px[static_cast<size_t>(y * kW + x)] & 0xFFFFFFu);
    return seen;
  };
  for (float turn : {0.0f, 0.5f}) {
    SCOPED_TRACE(turn);
    for (Texture* tex : {static_cast<Texture*>(nullptr), picture_.get()}) {
      SDL_FillRect(surface_, nullptr, 0);
      r_->BeginTarget(kW, kH, 1);
      square(tex, turn);
      // The middle of the square (well inside its edges, across its diagonal) is one colour.
      EXPECT_EQ(colours(88, 48, 112, 72).size(), 1u);
    }
  }
  // Upright: the same pixels as the picture copied over the same rectangle.
  SDL_FillRect(surface_, nullptr, 0);
  r_->BeginTarget(kW, kH, 1);
  square(picture_.get(), 0);
  const std::vector<uint32_t> geometry = Pixels();
  SDL_FillRect(surface_, nullptr, 0);
  r_->BeginTarget(kW, kH, 1);
  r_->DrawQuad(picture_.get(), Affine2::Translation({70, 30}), {0, 0, 60, 60}, {0, 0}, {1, 1}, half);
  EXPECT_EQ(geometry, Pixels());
}

// On the window's pixels the renderer copies pictures and fills rectangles itself; what it draws
// is what SDL's software renderer draws (stretched smooth, mirrored, tinted, blended, added), within
// the rounding of a blend.
TEST_F(DrawList, OwnCopiesAndFillsGiveTheSoftwareRenderersPixels) {
  // A picture with every kind of pixel: opaque, transparent and alphas between, in colours.
  auto picture = Texture::Create(10, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      picture->SetPixel(x, y, {static_cast<uint8_t>(25 * x), static_cast<uint8_t>(30 * y), 200,
                               static_cast<uint8_t>(x < 2 ? 255 : x < 4 ? 0 : 40 * y + 10)});
  struct Case {
    const char* what;
    std::function<void()> draw;
  };
  auto copy = [&](Affine2 at, UnitRect rect, Vec2 uv0, Vec2 uv1, Color tint, BlendMode blend = BlendMode::Alpha) {
    return [=, this] { r_->DrawQuad(picture.get(), at, rect, uv0, uv1, tint, blend); };
  };
  const Case cases[] = {
      {"pixel for pixel", copy(Affine2::Translation({30, 20}), {0, 0, 10, 8}, {0, 0}, {1, 1}, Color::White())},
      {"mirrored", copy(Affine2::Translation({30.4f, 20.7f}), {0, 0, 10, 8}, {1, 1}, {0, 0}, Color::White())},
      {"tinted and half seen", copy(Affine2::Translation({30, 20}), {0, 0, 10, 8}, {0, 0}, {1, 1}, Color(1, 0.5f, 0.2f, 0.5f))},
      {"added", copy(Affine2::Translation({30, 20}), {0, 0, 10, 8}, {0, 0}, {1, 1}, Color(1, 1, 1, 0.7f), BlendMode::Additive)},
      {"past the edge", copy(Affine2::Translation({-3, 115}), {0, 0, 10, 8}, {0, 0}, {1, 1}, Color::White())},
      {"a part past the picture's edge", copy(Affine2::Translation({30, 20}), {0, 0, 10, 9}, {0, -0.125f}, {1, 1}, Color::White())},
      {"stretched smooth", copy(Affine2::Translation({30.4f, 20.7f}), {0, 0, 47, 33}, {0, 0}, {1, 1}, Color::White())},
      {"stretched past the edge", copy(Affine2::Translation({-13, 100}), {0, 0, 40, 32}, {0, 0}, {1, 1}, Color::White())},
      {"shrunk smooth", copy(Affine2::Translation({30, 20}), {0, 0, 7, 5}, {0, 0}, {1, 1}, Color::White())},
      {"stretched, mirrored and tinted", copy(Affine2::Translation({30, 20}), {0, 0, 23, 19}, {1, 1}, {0, 0}, Color(1, 0.5f, 0.2f, 0.8f))},
      {"translucent fill", [&] { r_->FillPixels({20.5f, 10, 70, 50}, Color(0.2f, 0.9f, 0.4f, 0.35f)); }},
      {"opaque fill", [&] { r_->FillPixels({20, 10, 70, 50}, Color::Rgb(0x802040)); }},
  };
  auto drawn = [&](const Case& c, bool own) {
    r_->SetScreenPixels(own ? surface_ : nullptr);
    r_->BeginTarget(kW, kH, 1);
    // A backdrop of stripes, so a blend shows what it blended over.
    for (int i = 0; i < kW / 10; ++i) r_->FillPixels({10.0f * i, 0, 10, kH}, Color::Rgb(i % 2 ? 0x3060A0 : 0xE0D020));
    c.draw();
    SDL_RenderFlush(sdl_);
    return Pixels();
  };
  for (const Case& c : cases) {
    const std::vector<uint32_t> theirs = drawn(c, false), ours = drawn(c, true);
    int worst = 0, differing = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
      int most = 0;
      for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((ours[i] >> shift) & 255), b = static_cast<int>((theirs[i] >> shift) & 255);
        most = std::max(most, std::abs(a - b));
      }
      worst = std::max(worst, most);
      differing += most > 0;
    }
    EXPECT_LE(worst, 3) << c.what << ": " << differing << " pixels differ";
  }
}

// A change under the opaque middle of an unchanged picture drawn later is not drawn again; what
// is drawn is the same as drawing the whole frame.
TEST_F(DrawList, AChangeUnderAnOpaquePictureDrawnLaterIsNotDrawnAgain) {
  r_->SetScreenPixels(surface_);
  // A card: opaque, but for see-through corners and a translucent rim.
  auto card = Texture::Create(60, 40, {240, 240, 230, 255});
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool rim = x < 3 || y < 3 || x >= 57 || y >= 37;
      const bool corner = (x < 8 || x >= 52) && (y < 8 || y >= 32);
      if (rim || corner) card->SetPixel(x, y, {240, 240, 230, static_cast<uint8_t>(corner ? 0 : 128)});
    }
  auto frame = [&](float x) {
    r_->Clear(Color::Black());
    r_->FillPixels({0, 0, kW, kH}, Color::Rgb(0x3060A0));
    r_->DrawQuad(picture_.get(), Affine2::Translation({x, 50}), {0, 0, 10, 10}, {0, 0}, {1, 1}, Color::White());
    r_->DrawQuad(card.get(), Affine2::Translation({60, 35}), {0, 0, 60, 40}, {0, 0}, {1, 1}, Color::White());
  };
  r_->DrawList(List([&] { frame(80); }));
  // Its opaque inside is opaque, and most of the card.
  const Texture::PixelBox in = card->opaqueInside();
  EXPECT_GE(in.w * in.h, 40 * 24);
  for (int y = in.y; y < in.y + in.h; ++y)
    for (int x = in.x; x < in.x + in.w; ++x) ASSERT_EQ(card->GetPixel(x, y).a, 255) << x << "," << y;
  // Moved inside the card: nothing to draw.
  EXPECT_LE(List([&] { frame(90); }).w, 0);
  r_->DrawList(List([&] { frame(90); }));
  // Moved out past its edge: only the part out of the card, and the whole picture is right.
  r_->BeginTarget(kW, kH, 1);
  r_->BeginList();
  frame(40);
  r_->EndList();
  const std::vector<PixelRect> pieces = r_->ChangedAreas();
  float drawnArea = 0;
  for (const PixelRect& p : pieces) drawnArea += p.w * p.h;
  EXPECT_GT(drawnArea, 0);
  EXPECT_LT(drawnArea, 14 * 14 * 2);
  r_->DrawList(pieces);
  const std::vector<uint32_t> partial = Pixels();
  SDL_FillRect(surface_, nullptr, 0);
  r_->ForgetDrawn();
  r_->DrawList(List([&] { frame(40); }));
  EXPECT_EQ(partial, Pixels());
}

}  // namespace
