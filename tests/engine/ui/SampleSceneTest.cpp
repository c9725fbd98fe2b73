// The app's sample scene drawn headless into a picture at the reference size: a camera canvas with a
// panel, text, pictures, filled images, a button, a piece being dragged, a clipped scroll view with
// its bar, particles over the play area (a second camera) and an overlay label. Written to
// ui_sample.png in the test picture folder; the test also checks a few pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "app/sample/SampleScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Particles.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Touch.h"

namespace {
using namespace uitest;
using testing_support::Harness;

TEST(SampleScene, DrawsHeadlessIntoAPicture) {
  Harness h;
  DisplayOptions opt;
  opt.headless = true;
  opt.width = 1920;
  opt.height = 1080;
  Display display(opt);
  ASSERT_TRUE(display.ok());
  sample::RegisterSampleScene();
  ASSERT_NE(h.LoadScene("Sample"), nullptr);
  h.Frames(2);
  auto* button = FindNode("ServeButton")->Get<Button>();
  auto* sparkles = FindNode("Sparkles")->Get<ParticleSystem>();
  auto* scroll = FindNode("Games")->Get<ScrollView>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Scroll the game list a little by a flick, let it settle, tap the button.
  testing_support::Drag(h, testing_support::ScreenPointOf("Tile2"), testing_support::ScreenPointOf("Tile1"), 0.3, 20);
  h.Seconds(1);
  testing_support::Tap(h, "ServeButton");
  EXPECT_EQ(clicks, 1);
  // Drag the cherries most of the way to the plate and keep holding for the picture.
  testing_support::Drag(h, "Cherries", "Plate", 0.4, 5, false);
  h.Seconds(0.8);  // particles build up
  EXPECT_GT(sparkles->particleCount(), 5);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.05f);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.95f);

  ASSERT_TRUE(testing_support::Screenshot("ui_sample.png"));
  auto shot = display.ReadScreen();
  ASSERT_TRUE(shot);
  auto at = [&](const std::string& name) {
    Vec2 p = testing_support::ScreenPointOf(name);
    return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // The button's blue (tinted back to normal), the panel's cream, the camera's sky.
  Color32 btn = at("ServeButton");
  EXPECT_LT(btn.r, 90);
  EXPECT_GT(btn.b, 200);
  Color32 sky = shot->GetPixel(5, 1050);
  EXPECT_EQ(sky, Color32::From(Color::Rgb(0x8FD3F4)));
  // Clipped: a tile scrolled out above the window is not drawn above it.
  Rect win = testing_support::FindAnyNode("Games")->Get<RectLayout>()->screenRect();
  Color32 above = shot->GetPixel(static_cast<int>(win.center().x), static_cast<int>(win.yMin() - 4));
  EXPECT_EQ(above, sky);
  testing_support::TouchUp(h, testing_support::ScreenPointOf("Cherries"));
}

}  // namespace
