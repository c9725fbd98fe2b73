// Pictures of the endless counter drawn headless: the guided dish, both customers waiting with
// their orders and hearts, the blender running, a wrong serve with the dustbin open, and the
// game-over dialog; each picture also checks the state it shows.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/render/Display.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Pictures.h"

namespace juice_endless_test {
namespace {

void Shot(const std::string& name) {
  EXPECT_TRUE(testing_support::Screenshot("juice_counter_" + name + ".png")) << name;
}

TEST(JuiceCounterScreens, GuidedDishCustomersWrongServeAndGameOver) {
  Harness h;
  engine::Random::Seed(8);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  Reveal(h);
  Wait(h, 1.2);
  ASSERT_TRUE(Main()->isTutorial);
  Shot("00_guided_order");
  PlayGuidedDish(h);
  Wait(h, 3.5);
  ASSERT_TRUE(Main()->_IsSEcondCustomer);
  Shot("01_two_customers");

  const auto left = LeftOrder();
  Carry(h, left.fruitName1, "FruitTable");
  Wait(h, 0.5);
  Shot("02_fruit_into_the_jug");
  Wait(h, 0.6);
  if (left.fruitCount == 2) {
    Carry(h, left.fruitName2, "FruitTable");
    Wait(h, 1.1);
  }
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  if (left.milkCount == 2) {
    Carry(h, "SoyaCarton", "CartonOverBlender");
    Wait(h, 4.2);
  }
  Press(h, "TableTop");
  Wait(h, 1.1);
  Press(h, "PowerOn");
  Wait(h, 1.0);
  Shot("03_blending");
  Wait(h, Main()->MixerAnim);
  Press(h, "PowerOff");
  Wait(h, 0.1);
  Press(h, "MixerTopCrush");
  Wait(h, 1.1);
  Carry(h, "CupDrag", "JugOverGlass");
  Wait(h, 6.1);
  // The left customer's juice taken to the right customer.
  ServeRight(h);
  Wait(h, 0.6);
  EXPECT_TRUE(Main()->DustBin->enabled());
  EXPECT_EQ(Main()->lives, 2);
  Shot("04_wrong_serve_dustbin");

  Main()->score = 15;
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Wait(h, 0.5 + 2.5 + 0.6);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  Shot("05_game_over");
}

}  // namespace
}  // namespace juice_endless_test
