#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Display.h"
#include "engine/ui/Group.h"
#include "engine/ui/InterfaceSystem.h"

namespace {
using namespace uitest;

Mesh Fill(Rect r, FillMethod m, int origin, float amount, bool clockwise = true) {
  Mesh mesh;
  BuildFill(mesh, r, m, origin, amount, clockwise);
  return mesh;
}

void ExpectBounds(const Mesh& m, float x0, float y0, float x1, float y1) {
  Rect b = m.Bounds();
  EXPECT_NEAR(b.xMin(), x0, 1e-3f);
  EXPECT_NEAR(b.yMin(), y0, 1e-3f);
  EXPECT_NEAR(b.xMax(), x1, 1e-3f);
  EXPECT_NEAR(b.yMax(), y1, 1e-3f);
}

// uv follows position across the rectangle, so the filled part shows the matching part of the
// picture (and not a squeezed whole picture).
void ExpectUvMatchesPosition(const Mesh& m, Rect r) {
  for (size_t i = 0; i < m.positions.size(); ++i) {
    EXPECT_NEAR(m.uvs[i].x, (m.positions[i].x - r.x) / r.width, 1e-4f);
    EXPECT_NEAR(m.uvs[i].y, (m.positions[i].y - r.y) / r.height, 1e-4f);
  }
}

const Rect kRect{-100, -50, 200, 100};

TEST(ImageFill, LinearFillsGrowFromTheirOrigin) {
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    float x0, y0, x1, y1;
  } cases[] = {
      {"left 30%", FillMethod::Horizontal, FillOrigin::Left, 0.3f, -100, -50, -40, 50},
      {"right 30%", FillMethod::Horizontal, FillOrigin::Right, 0.3f, 40, -50, 100, 50},
      {"bottom 25%", FillMethod::Vertical, FillOrigin::Bottom, 0.25f, -100, -50, 100, -25},
      {"top 25%", FillMethod::Vertical, FillOrigin::Top, 0.25f, -100, 25, 100, 50},
      {"full", FillMethod::Vertical, FillOrigin::Top, 1, -100, -50, 100, 50},
      {"over full is full", FillMethod::Horizontal, FillOrigin::Left, 3, -100, -50, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh m = Fill(kRect, c.method, c.origin, c.amount);
    ExpectBounds(m, c.x0, c.y0, c.x1, c.y1);
    EXPECT_NEAR(m.Area(), (c.x1 - c.x0) * (c.y1 - c.y0), 1e-2f);
    ExpectUvMatchesPosition(m, kRect);
  }
  EXPECT_TRUE(Fill(kRect, FillMethod::Horizontal, 0, 0).indices.empty());
  EXPECT_TRUE(Fill(kRect, FillMethod::Radial360, 0, -1).indices.empty());
}

TEST(ImageFill, RadialFillSweepsFromItsOriginInTheGivenDirection) {
  // Quarter turns of a rectangle cover exactly a quarter of it, in a known quadrant.
  struct Case {
    const char* name;
    int origin;
    bool clockwise;
    float x0, y0, x1, y1;  // the quadrant a quarter turn covers
  } cases[] = {
      {"bottom, clockwise -> bottom-left", FillOrigin::RadialBottom, true, -100, -50, 0, 0},
      {"bottom, counter-clockwise -> bottom-right", FillOrigin::RadialBottom, false, 0, -50, 100, 0},
      {"top, clockwise -> top-right", FillOrigin::RadialTop, true, 0, 0, 100, 50},
      {"right, clockwise -> bottom-right", FillOrigin::RadialRight, true, 0, -50, 100, 0},
      {"left, clockwise -> top-left", FillOrigin::RadialLeft, true, -100, 0, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh m = Fill(kRect, FillMethod::Radial360, c.origin, 0.25f, c.clockwise);
    ExpectBounds(m, c.x0, c.y0, c.x1, c.y1);
    EXPECT_NEAR(m.Area(), 200 * 100 / 4.0f, 0.5f);
    ExpectUvMatchesPosition(m, kRect);
  }
}

TEST(ImageFill, RadialAreaOnASquareFollowsTheAmount) {
  // On a square, every eighth of a turn adds an eighth of the area.
  Rect sq{0, 0, 100, 100};
  for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}) {
    SCOPED_TRACE(amount);
    EXPECT_NEAR(Fill(sq, FillMethod::Radial360, 0, amount).Area(), amount * 100 * 100, 0.5f);
  }
  // In between, the area grows with the amount.
  float last = 0;
  for (int i = 1; i <= 100; ++i) {
    float a = Fill(sq, FillMethod::Radial360, 0, i / 100.0f).Area();
    EXPECT_GT(a, last);
    last = a;
  }
}

TEST(Image, FilledImageUsesItsRectAndPreservesAspect) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  Image* img = MakeImage(canvas, "coffee", {0, 0}, {200, 100});
  img->sprite = Sprite::RoundedRect({50, 100}, 4);  // tall sprite in a wide rectangle
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Vertical;
  img->fillAmount = 0.5f;
  Mesh m;
  img->BuildMesh(m);
  ExpectBounds(m, -100, -50, 100, 0);
  img->preserveAspect = true;
  EXPECT_NEAR(img->DrawRect().width, 50, 1e-3f);
  EXPECT_NEAR(img->DrawRect().height, 100, 1e-3f);
  m.Clear();
  img->BuildMesh(m);
  ExpectBounds(m, -25, -50, 25, 0);
}

TEST(Image, UvRectRepeatsAndSlidesThePicture) {
  // A belt: the picture twice across, slid by a quarter.
  Mesh m;
  BuildTiled(m, {0, 0, 400, 50}, {0.25f, 0, 2, 1});
  // Cuts at uv 1 and 2: three tiles of 0.75, 1 and 0.25 pictures.
  ASSERT_EQ(m.indices.size(), 18u);
  Rect total = m.Bounds();
  EXPECT_NEAR(total.width, 400, 1e-3f);
  EXPECT_NEAR(m.Area(), 400 * 50, 1e-2f);
  for (const Vec2& uv : m.uvs) {
    EXPECT_GE(uv.x, -1e-4f);
    EXPECT_LE(uv.x, 1 + 1e-4f);
  }
  // The first tile runs from uv 0.25 to 1 over 0.75 / 2 of the width.
  EXPECT_NEAR(m.positions[2].x, 150, 1e-3f);
  EXPECT_NEAR(m.uvs[0].x, 0.25f, 1e-4f);
  EXPECT_NEAR(m.uvs[2].x, 1, 1e-4f);
  // Sliding on by a whole picture looks the same.
  Mesh slid;
  BuildTiled(slid, {0, 0, 400, 50}, {1.25f, 0, 2, 1});
  ASSERT_EQ(slid.uvs.size(), m.uvs.size());
  for (size_t i = 0; i < m.uvs.size(); ++i) EXPECT_NEAR(slid.uvs[i].x, m.uvs[i].x, 1e-4f);
}

}  // namespace

// Pictures of a canvas behind a loading screen (a group at alpha 0) are made before it shows, at
// the size they are drawn, and a tiled picture is made at the size of one tile.
TEST(ImageArt, HiddenCanvasArtIsPreparedWhenAskedAndTilesAreOneTile) {
  testing_support::Harness h;
  uitest::ScreenSizeGuard guard;
  DisplayOptions o;
  o.headless = true;
  o.keepFrames = true;  // drawn every frame, the windowed way
  o.width = 960;
  o.height = 540;
  Display display(o);
  const char* svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect width=\"100\" height=\"100\" "
      "fill=\"#336699\"/></svg>";
  Node* root = uitest::MakeCanvas();
  auto* group = root->Add<Group>();
  group->alpha = 0;
  Image* asked = uitest::MakeImage(root, "Asked", {0, 0}, {200, 200});
  asked->sprite = Sprite::FromSvg(svg, "asked");
  Node* other = uitest::MakeCanvas("Other");
  other->Add<Group>()->alpha = 0;
  Image* notAsked = uitest::MakeImage(other, "NotAsked", {0, 0}, {200, 200});
  notAsked->sprite = Sprite::FromSvg(svg, "notAsked");
  InterfaceSystem::PrepareArt(root);
  h.Frames(2);
  EXPECT_EQ(asked->sprite->rasterCount(), 1);
  EXPECT_EQ(asked->sprite->texture()->width(), 100);  // 200 units at half a pixel per unit
  EXPECT_EQ(notAsked->sprite->rasterCount(), 0);
  // Shown: the same picture serves, none is made while it fades in.
  group->alpha = 0.5f;
  h.Frames(2);
  EXPECT_EQ(asked->sprite->rasterCount(), 1);

  Image* sea = uitest::MakeImage(root, "Sea", {0, 0}, {1000, 600});
  sea->sprite = Sprite::FromSvg(svg, "sea");
  sea->uvRect = {0, 0, 5, 3};  // tiles of 200 units
  group->alpha = 1;
  h.Frame();
  ASSERT_EQ(sea->sprite->rasterCount(), 1);
  EXPECT_EQ(sea->sprite->texture()->width(), 100);
}
