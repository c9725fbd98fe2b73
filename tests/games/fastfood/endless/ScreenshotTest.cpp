// Pictures of the counter drawn headless at 1280 x 720: the tutorial customer with the hand, both
// customers with their orders and hearts, a dish of each kind on its way, a wrong serve with the
// dustbin open, and the game-over dialog, written to the picture folder (fastfood_counter_*.png).
// Each picture's state is checked too.
#include <gtest/gtest.h>

#include "CounterPlay.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"
#include "support/Pictures.h"

namespace counter_test {
namespace {

// The picture of a moment, and what a child sees at it checked.
void Take(const std::string& name) {
  EXPECT_TRUE(testing_support::Screenshot("fastfood_counter_" + name + ".png")) << name;
  testing_support::ExpectGoodLayout("fast-food counter, " + name);
}

TEST(FastFoodCounterScreens, TutorialPlayDishesWrongServeAndGameOver) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(5);
  Games::FastFood::FillingSeed::source = [] { return 4242u; };
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  // Only the pictures are drawn (each screenshot draws its frame), not every frame of the play.
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  Reveal(h);
  Wait(h, 1.2 + 0.4 + 0.2);
  ASSERT_TRUE(Main()->isTutorial);
  EXPECT_TRUE(Main()->tutorial->enabled());
  Take("01_tutorial");
  PlayTutorial(h);
  WaitUntilServable(h);
  Wait(h, 3.0);
  ASSERT_TRUE(Main()->_isFirstCustomer);
  ASSERT_TRUE(Main()->_IsSecondCustomer);
  Take("02_two_customers");

  // Each customer's dish, the one who came first first; a picture on the way of each.
  for (bool left : {true, false}) {
    const std::vector<StuffItemType> order = OrderOf(left);
    PlayOrder(h, order);
    EXPECT_EQ(Dish()->dishResult, left ? DishResult::LeftCustomer : DishResult::RightCustomer)
        << "order " << KindsText(order) << "dish " << KindsText(DishKinds());
    Take(std::string("03_dish_ready_") + (left ? "left" : "right"));
    Serve(h, TargetOf(left));
    Wait(h, 0.3);
    Take(std::string("04_served_") + (left ? "left" : "right"));
    WaitForNextDish(h);
  }
  EXPECT_EQ(Main()->score, 10);

  // A hot dog half made: bread on the dish, the sausage on the grill.
  DragOnto(h, "HotDogBreadDown", "DishSpot");
  DragOnto(h, "HotDogBun", "GrillTop");
  Wait(h, 1.0);
  Take("05_hotdog_grilling");
  Wait(h, 1.2);
  DragOnto(h, "HotDogBunBurn(Clone)", "DishSpot");
  h.Frames(2);
  Take("06_hotdog_toppings");

  // The last life ends play: the dialog with the score.
  for (int i = 0; i < 3; ++i) Main()->LivesDrecreseText();
  Wait(h, 0.5 + 2.5 + 0.8);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  Take("07_game_over");
  Games::FastFood::FillingSeed::source = nullptr;
  engine::Log::SetEcho(true);
}

// The tutorial sandwich: the first ordered filling is on the bread, the hand shows the next one.
TEST(FastFoodCounterScreens, TutorialSandwichFilling) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(1);
  Games::FastFood::FillingSeed::source = [] { return 4242u; };
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  Reveal(h);
  Wait(h, 1.2 + 0.2);
  ASSERT_EQ(LeftCustomerAnim::Instance->type, MainItemType::Sandwich);
  const std::vector<StuffItemType> order = OrderOf(true);
  ASSERT_GE(order.size(), 5u);
  DragOnto(h, "SandwichBreadDown", "DishSpot");
  Wait(h, 0.3);
  PlayFilling(h, order[1]);
  Wait(h, 0.3);
  EXPECT_TRUE(Main()->tutorial->enabled());
  EXPECT_EQ(DishKinds().size(), 2u);
  Take("08_tutorial_sandwich_filling");
  Games::FastFood::FillingSeed::source = nullptr;
  engine::Log::SetEcho(true);
}

// A burger of one filling ready on the tray (its tomato in sight between the buns), then both
// patties of the next burger on the grill side by side.
TEST(FastFoodCounterScreens, AOneFillingBurgerAndBothPattiesOnTheGrill) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(5);
  Games::FastFood::FillingSeed::source = [] { return 4242u; };
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  Reveal(h);
  PlayTutorial(h);
  WaitUntilServable(h);
  using K = StuffItemType;
  PlayOrder(h, {K::burgerBread, K::Tomato, K::greenSouce, K::burgerBread});
  ASSERT_EQ(DishKinds(), (std::vector<K>{K::burgerBread, K::Tomato, K::greenSouce, K::burgerBread}));
  Take("09_burger_one_filling");
  ASSERT_TRUE(Main()->DustBin->enabled()) << "nobody ordered it";
  DragOnto(h, "Dish", "DustbinMouth");
  Wait(h, 1.0 + 2.0 + 0.1);
  WaitForNextDish(h);
  DragOnto(h, "BurgerBreadDown", "DishSpot");
  Wait(h, 0.3);
  DragOnto(h, FillingPiece(K::AlooTikki), "GrillTop");
  DragOnto(h, FillingPiece(K::Meat), "GrillTop");
  Wait(h, 2.1);
  ASSERT_NE(Live("AlooTikkiBurn(Clone)"), nullptr);
  ASSERT_NE(Live("MeatBurn(Clone)"), nullptr);
  Take("10_both_patties_grilled");
  Games::FastFood::FillingSeed::source = nullptr;
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace counter_test
