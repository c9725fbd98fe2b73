// Pictures of the level drawn headless, written to the picture folder (toyshop_*.png): the
// cloud, the belt with the order list, a part flying into the cart, the assembly half done and the
// end dialog. The test also checks that the play view is really drawn.
#include <gtest/gtest.h>

#include "ToyShopPlay.h"
#include "engine/core/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Pictures.h"

namespace toyshop_test {
namespace {

class Shots {
 public:
  void Take(const std::string& name) { EXPECT_TRUE(testing_support::Screenshot("toyshop_" + name + ".png")) << name; }
};

TEST(ToyShopScreens, CloudBeltCartAssemblyAndTheEndDialog) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(11);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);
  OnlyToy(1);
  Shots shots;

  Wait(h, 2.7);
  shots.Take("00_intro");
  testing_support::Tap(h, At("DoneButton"), 2);
  Wait(h, 0.5 + 1.2);
  shots.Take("01_cloud");
  Wait(h, 3.3 + 1 + 0.1);
  Wait(h, 8);
  shots.Take("02_belt_and_list");
  {
    auto pixel = display.ReadScreen()->GetPixel(640, 700);
    EXPECT_FALSE(pixel.r == 0xBF && pixel.g == 0xE8 && pixel.b == 0xFF) << "the background, not the clear colour";
  }
  PathFollower* p = WaitForPart(h, [](PathFollower* f) { return Needed(f->PartName()); });
  ASSERT_NE(p, nullptr);
  testing_support::Drag(h, At(p->childObject.get()), At(Play()->target->node()), 0.4, 3);
  h.Seconds(0.5);
  shots.Take("03_into_the_cart");
  ShopTheOrder(h);
  Wait(h, 1.2);
  std::vector<Node*> parts = LooseParts();
  ASSERT_GE(parts.size(), 3u);
  shots.Take("04_assembly_open");
  DragPartToOutline(h, parts[0]);
  DragPartToOutline(h, parts[1]);
  {
    Node* third = parts[2];
    Node* outline = Play()->currntPanelDragToy->Find(OutlineFor(third));
    const engine::Vec2 to = At(outline);
    testing_support::Drag(h, At(third), {to.x - 120, to.y + 60}, 0.4, 2, /*release=*/false);
    shots.Take("05_assembly_dragging");
    testing_support::TouchMove(h, to);
    h.Frames(2);
    testing_support::TouchUp(h, to);
    h.Frames(1);
  }
  for (size_t i = 3; i < parts.size(); ++i) DragPartToOutline(h, parts[i]);
  Wait(h, 0.6);
  shots.Take("06_toy_built");
  Wait(h, 3.6);
  EXPECT_TRUE(ViewGameOver::instance->gameOverPopUp->isVisible);
  shots.Take("07_end_dialog");
  engine::Input::Reset();
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace toyshop_test
