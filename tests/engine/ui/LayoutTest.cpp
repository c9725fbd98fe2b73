#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"

namespace {
using namespace uitest;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// A 400 x 200 parent with its pivot at its bottom-left corner, so parent-local coordinates run
// from (0, 0) to (400, 200) and the numbers below are easy to read.
struct Case {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Rect rect;        // expected local rect
  Vec2 localPos;    // expected node local position
};

TEST(RectLayout, AnchorsPivotAndSizeGiveRectAndPosition) {
  testing_support::Harness h;
  const Case cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {210, 120}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, -5}, {-100, -50, 100, 50}, {395, 195}},
      {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {200, 100}},
      {"stretch x, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {-200, 0, 400, 30}, {200, 5}},
      {"split anchors, pivot left", {0.25f, 0}, {0.75f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, -100, 200, 200}, {100, 100}},
  };
  Node* parent = Node::Create("P");
  Layout(parent).Place({0.5f, 0.5f}, {0, 0}, {400, 200}, {0, 0});
  parent->SetLocalPosition({0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = Node::Create(c.name, parent);
    RectLayout& r = Layout(n);
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchored);
    ExpectRect(r.rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    EXPECT_NEAR(n->localPosition().x, c.localPos.x, 1e-3f);
    EXPECT_NEAR(n->localPosition().y, c.localPos.y, 1e-3f);
    EXPECT_NEAR(r.anchoredPosition().x, c.anchored.x, 1e-3f);
    EXPECT_NEAR(r.anchoredPosition().y, c.anchored.y, 1e-3f);
  }
}

TEST(RectLayout, OffsetsAreInsetsFromTheAnchors) {
  testing_support::Harness h;
  Node* parent = Node::Create("P");
  Layout(parent).Place({0.5f, 0.5f}, {0, 0}, {400, 200}, {0, 0});
  Node* n = Node::Create("child", parent);
  RectLayout& r = Layout(n);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  EXPECT_NEAR(r.offsetMin().x, 10, 1e-3f);
  EXPECT_NEAR(r.offsetMin().y, 20, 1e-3f);
  EXPECT_NEAR(r.offsetMax().x, -30, 1e-3f);
  EXPECT_NEAR(r.offsetMax().y, -40, 1e-3f);
  // The world rectangle spans the parent minus the insets.
  Rect w = r.worldRect();
  ExpectRect(w, 10, 20, 360, 140);
  // Stretch gives the same.
  Node* m = Node::Create("stretched", parent);
  Layout(m).Stretch({10, 20}, {30, 40});
  ExpectRect(Layout(m).worldRect(), 10, 20, 360, 140);
}

TEST(RectLayout, GameCodeMayMixWorldPositionsAndLocalOffsets) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  Canvas::ForceUpdateCanvases();
  Node* a = MakeRect(canvas, "a", {300, -100}, {50, 50});
  Node* b = MakeRect(canvas, "b", {0, 0}, {50, 50});
  // One world unit is one interface unit: putting b at a's world position lands it on a.
  b->SetPosition(a->position());
  EXPECT_NEAR(Layout(b).anchoredPosition().x, 300, 1e-3f);
  EXPECT_NEAR(Layout(b).anchoredPosition().y, -100, 1e-3f);
  // And a world point plus a local offset of 10 is 10 units further on screen.
  b->SetPosition(a->position() + Vec3{10, 0, 0});
  EXPECT_NEAR(Layout(b).screenRect().center().x - Layout(a).screenRect().center().x, 10, 1e-3f);
}

TEST(RectLayout, TransformWithZeroDepthScaleStillMapsPoints) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  Node* n = MakeRect(canvas, "island", {100, 0}, {200, 100});
  n->SetLocalScale({0.65f, 0.65f, 0});
  RectLayout& r = Layout(n);
  EXPECT_TRUE(r.ContainsWorldPoint({100 + 60, 0}));
  EXPECT_FALSE(r.ContainsWorldPoint({100 + 70, 0}));  // 200 * 0.65 / 2 = 65
}

// The root canvas fills the screen in units and keeps the 1920 x 1080 reference inside it.
TEST(Canvas, ReferenceRectangleFitsEveryScreenShape) {
  testing_support::Harness h;
  ScreenSizeGuard guard;
  struct Shape {
    int w, h;
    float unitsW, unitsH;
  } shapes[] = {{1920, 1080, 1920, 1080}, {2340, 1080, 2340, 1080}, {1024, 768, 1920, 1440}, {3840, 2160, 1920, 1080}};
  Node* canvas = MakeCanvas();
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen::SetPixelSize(s.w, s.h);
    Canvas::ForceUpdateCanvases();
    Vec2 size = Layout(canvas).size();
    EXPECT_NEAR(size.x, s.unitsW, 0.5f);
    EXPECT_NEAR(size.y, s.unitsH, 0.5f);
    EXPECT_GE(size.x + 0.5f, 1920);
    EXPECT_GE(size.y + 0.5f, 1080);
    // Screen corners are canvas corners.
    Rect sr = Layout(canvas).screenRect();
    EXPECT_NEAR(sr.x, 0, 0.5f);
    EXPECT_NEAR(sr.y, 0, 0.5f);
    EXPECT_NEAR(sr.width, s.w, 0.5f);
    EXPECT_NEAR(sr.height, s.h, 0.5f);
  }
}

TEST(Canvas, CornerAnchoredElementsFollowAScreenResize) {
  testing_support::Harness h;
  ScreenSizeGuard guard;
  Node* canvas = MakeCanvas();
  Node* corner = Node::Create("home", canvas);
  Layout(corner).Place({0, 1}, {80, -80}, {100, 100});  // 80 units in from the top-left
  h.Frame();
  Screen::SetPixelSize(2340, 1080);
  h.Frame();
  Rect sr = Layout(corner).screenRect();
  EXPECT_NEAR(sr.center().x, 80, 0.5f);
  EXPECT_NEAR(sr.center().y, 80, 0.5f);
  EXPECT_NEAR(Layout(corner).anchoredPosition().x, 80, 1e-3f);
  // Moving it by its transform is seen as a new anchored position, kept across the next resize.
  corner->SetLocalPosition(corner->localPosition() + Vec3{20, 0, 0});
  Screen::SetPixelSize(1024, 768);
  h.Frame();
  EXPECT_NEAR(Layout(corner).anchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(Layout(corner).screenRect().center().x, 100 * 1024.0f / 1920.0f, 0.5f);
}

}  // namespace

namespace {
using namespace uitest;
TEST(Canvas, ChildrenOfACanvasWithoutItsOwnLayoutStillAnchorToTheScreen) {
  testing_support::Harness h;
  Node* canvas = Node::Create("Canvas");
  canvas->Add<Canvas>();
  Node* corner = Node::Create("corner", canvas);
  Layout(corner).Place({1, 0}, {-50, 50}, {100, 100});
  Rect sr = Layout(corner).screenRect();
  EXPECT_NEAR(sr.center().x, 1920 - 50, 1e-3f);
  EXPECT_NEAR(sr.center().y, 1080 - 50, 1e-3f);
}
}  // namespace

namespace {
using namespace uitest;
// A camera canvas sits where its camera looks: world positions of its elements are the world
// points the camera shows under them, so they agree with Input::ScreenToWorld.
TEST(Canvas, CameraCanvasCoincidesWithItsCameraView) {
  struct Case {
    const char* name;
    Vec3 cameraAt;
    float orthographicSize;
    float worldPerUnit;
  } cases[] = {{"default camera", {0, 0, -10}, 540, 1}, {"moved camera", {3000, 200, -10}, 540, 1},
               {"zoomed out", {-500, 0, -10}, 1080, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::Harness h;
    Node* camNode = Node::Create("cam");
    camNode->SetPosition(c.cameraAt);
    auto* cam = camNode->Add<engine::Camera>();
    cam->orthographicSize = c.orthographicSize;
    Node* canvasNode = MakeCanvas();
    auto* canvas = canvasNode->Get<Canvas>();
    canvas->mode = CanvasMode::Camera;
    canvas->camera = cam;
    Node* item = MakeRect(canvasNode, "item", {100, 50}, {40, 40});
    h.Frame();
    Vec3 w = item->position();
    EXPECT_NEAR(w.x, c.cameraAt.x + 100 * c.worldPerUnit, 1e-2f);
    EXPECT_NEAR(w.y, c.cameraAt.y + 50 * c.worldPerUnit, 1e-2f);
    // The element's screen centre maps back to its world position through the camera.
    Vec2 screen = Layout(item).screenRect().center();
    EXPECT_NEAR(screen.x, 960 + 100, 1e-2f);
    EXPECT_NEAR(screen.y, 540 - 50, 1e-2f);
    Vec3 back = Input::ScreenToWorld(screen);
    EXPECT_NEAR(back.x, w.x, 1e-2f);
    EXPECT_NEAR(back.y, w.y, 1e-2f);
    EXPECT_TRUE(Layout(item).ContainsScreenPoint(screen + Vec2{19, 19}));
    EXPECT_FALSE(Layout(item).ContainsScreenPoint(screen + Vec2{21, 0}));
  }
}
}  // namespace
