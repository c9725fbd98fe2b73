// Pictures of the endless counter drawn headless: the guided dish, both customers waiting with
// their orders and hearts, the blender running, a wrong serve with the dustbin open, and the
// game-over dialog; each picture also checks the state it shows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "EndlessPlay.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Group.h"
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

// An apple and banana juice made for the left customer, full in its glass, served (the glass on the
// counter in front of the customer) and the customer walking off with nothing of its order left.
TEST(JuiceCounterScreens, AppleAndBananaJuiceServed) {
  Harness h;
  engine::Random::Seed(8);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  Reveal(h);
  PlayGuidedDish(h);
  Wait(h, 3.5);
  // The left customer orders apple and banana juice.
  const auto& list = GameManagerJuiceMiniGame::instance->mainItemsModelList;
  int appleBanana = 0;
  while (list[static_cast<size_t>(appleBanana)].fruitName1 != "Apple") ++appleBanana;
  const auto& recipe = list[static_cast<size_t>(appleBanana)];
  ASSERT_NE(appleBanana, Main()->secondPopcornIndex);
  LeftCharacterAnim* left = LeftCharacterAnim::instance.get();
  Main()->popcornIndex = appleBanana;
  Book().leftCustomer = {recipe.fruit, recipe.randomItem, recipe.milk};
  left->fruitImg->sprite = recipe.fruit;
  left->randomItemImg->sprite = recipe.randomItem;
  left->milkImg->sprite = recipe.milk;
  left->juiceColor->color = recipe.juiceColor;
  MakeDish(h, recipe);
  EXPECT_EQ(Main()->glassJuice->color, recipe.juiceColor);
  Shot("06_apple_banana_ready");
  ServeLeft(h);
  Wait(h, Main()->delayAnim + 0.1);
  EXPECT_EQ(Main()->score, 5);
  Shot("07_apple_banana_served");
  // Its order has faded; it has just begun to walk off.
  Wait(h, Main()->delayAnim + 0.1);
  for (const char* name : {"Bubble", "OrderJuice", "OrderGlass"})
    EXPECT_FLOAT_EQ(left->node()->FindDeep(name)->Get<engine::ui::Image>()->color.a, 0) << name;
  Shot("08_served_customer_walking_off");
}

// Every juice fills its glass so that a child sees it full: the middle of the full glass differs
// clearly from the middle of the empty glass in front of the same wall.
TEST(JuiceCounterScreens, EveryJuiceFillsItsGlassVisibly) {
  Harness h;
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  h.Frames(2);
  Main()->glass->Get<engine::ui::Group>()->alpha = 1;
  engine::ui::Image* juice = Main()->glassJuice.get();
  const engine::Vec2 middle = testing_support::ScreenPointOf(Main()->glass.get());
  // The mean colour of a small square in the glass's middle.
  auto sample = [&] {
    auto shot = display.ReadScreen();
    float r = 0, g = 0, b = 0;
    int n = 0;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx, ++n) {
        const engine::Color32 c = shot->GetPixel(static_cast<int>(middle.x) + dx, static_cast<int>(middle.y) + dy);
        r += c.r;
        g += c.g;
        b += c.b;
      }
    return std::array<float, 3>{r / n, g / n, b / n};
  };
  juice->fillAmount = 0;
  const auto empty = sample();
  for (const auto& recipe : GameManagerJuiceMiniGame::instance->mainItemsModelList) {
    juice->color = recipe.juiceColor;
    juice->fillAmount = 1;
    const auto full = sample();
    const float apart = std::fabs(full[0] - empty[0]) + std::fabs(full[1] - empty[1]) + std::fabs(full[2] - empty[2]);
    EXPECT_GE(apart, 60) << recipe.fruitName1 << " " << recipe.fruitName2 << ": the full glass looks empty";
    Shot("glass_of_" + recipe.fruitName1 + recipe.fruitName2);
  }
}

}  // namespace
}  // namespace juice_endless_test
