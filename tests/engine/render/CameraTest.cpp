// Cameras: the expand scale on every screen shape, screen <-> world conversion, the main camera
// and the input mapping it installs.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/Harness.h"

using namespace engine;

namespace {
class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override { Screen::SetPixelSize(1920, 1080); }
  testing_support::Harness h;
};
}  // namespace

TEST_F(CameraTest, ExpandKeepsTheReferenceViewOnEveryShape) {
  struct Case {
    int w, h;
    float scale;  // pixels per unit
    Vec2 units;  // the screen in units
  };
  const Case cases[] = {
      {1920, 1080, 1.0f, {1920, 1080}},        // 16:9
      {2340, 1080, 1.0f, {2340, 1080}},        // 19.5:9 phone: wider
      {1440, 1080, 0.75f, {1920, 1440}},       // 4:3 tablet: taller
      {2048, 1536, 2048.0f / 1920, {1920, 1440}},
      {1280, 720, 2.0f / 3, {1920, 1080}},
      {1080, 2340, 0.5625f, {1920, 4160}},     // portrait still shows the whole landscape view
  };
  Camera* cam = Node::Create("Cam")->Add<Camera>();
  for (const Case& c : cases) {
    Screen::SetPixelSize(c.w, c.h);
    EXPECT_FLOAT_EQ(Screen::scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(Screen::unitSize().x, c.units.x, 0.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(Screen::unitSize().y, c.units.y, 0.5f) << c.w << "x" << c.h;
    // The default camera maps a world unit to an interface unit.
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), c.scale) << c.w << "x" << c.h;
    EXPECT_GE(cam->ViewSize().x, 1920 - 0.5f);
    EXPECT_GE(cam->ViewSize().y, 1080 - 0.5f);
  }
}

TEST_F(CameraTest, ScreenAndWorldConvertBothWays) {
  Screen::SetPixelSize(1440, 1080);  // 0.75 px per unit
  Node* n = Node::Create("Cam");
  n->SetPosition({100, -50, -10});
  Camera* cam = n->Add<Camera>();
  struct Case {
    Vec2 screen;
    Vec2 world;
  };
  const Case cases[] = {
      {{720, 540}, {100, -50}},                  // centre
      {{0, 0}, {100 - 960, -50 + 720}},          // top-left
      {{1440, 1080}, {100 + 960, -50 - 720}},    // bottom-right
      {{720 + 75, 540 - 150}, {200, 150}},
  };
  for (const Case& c : cases) {
    const Vec3 w = cam->ScreenToWorld(Vec3{c.screen.x, c.screen.y, 10});
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    EXPECT_NEAR(w.z, 0, 1e-5f);  // 10 in front of the camera at z -10
    const Vec3 back = cam->WorldToScreen(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(back.z, 10, 1e-5f);
  }
  // A camera that shows half as much doubles the scale; with the aspect rule off only the
  // height counts.
  cam->orthographicSize = 270;
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 1.5f);
  cam->keepReferenceAspect = false;
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 2.0f);
}

TEST_F(CameraTest, MainCameraDrivesInputScreenToWorld) {
  // Without a camera: screen and world coincide with y flipped.
  EXPECT_EQ(Input::ScreenToWorld({10, 20}), Vec3(10, -20, 0));
  Node* a = Node::Create("Side");
  a->SetPosition({5000, 0, 0});
  a->Add<Camera>()->depth = -1;
  EXPECT_EQ(Camera::main()->node(), a);  // untagged: the lowest depth
  Node* m = Node::Create("Main");
  m->tag = "MainCamera";
  m->SetPosition({300, 0, -10});
  Camera* mainCam = m->Add<Camera>();
  mainCam->depth = 3;
  EXPECT_EQ(Camera::main(), mainCam);  // the tagged one wins
  const Vec3 w = Input::ScreenToWorld({960, 540});
  EXPECT_NEAR(w.x, 300, 1e-3f);
  EXPECT_NEAR(w.y, 0, 1e-3f);
  // Disabled cameras do not count; the order of all() is by depth.
  mainCam->SetEnabled(false);
  EXPECT_EQ(Camera::main()->node(), a);
  mainCam->SetEnabled(true);
  auto cams = Camera::all();
  ASSERT_EQ(cams.size(), 2u);
  EXPECT_EQ(cams[0]->node(), a);
}
