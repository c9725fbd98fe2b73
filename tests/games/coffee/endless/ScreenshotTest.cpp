// Pictures of the counter drawn headless: the tutorial's steps, both customers with their orders
// and patience, a wrong serve with the dustbin open, the pause popup and the game-over dialog,
// written to the test picture folder.
#include <gtest/gtest.h>

#include "CounterPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/UIPopUPMenu.h"

namespace coffee_counter_test {
namespace {

void Shot(const std::string& name) {
  EXPECT_TRUE(testing_support::Screenshot("coffee_counter_" + name + ".png")) << name;
}

TEST(CoffeeCounterScreens, TutorialPlayWrongServePauseAndGameOver) {
  Harness h;
  engine::Random::Seed(11);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  Wait(h, 0.3);
  Shot("00_tutorial_order");
  Order o = OrderOf(Main()->leftCustomer);
  const std::string cup = CupName(o.cup);
  Carry(h, "Shelf_" + cup, "MachineCupSpot");
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->machineBtn.get()); }));
  Press(h, "MachineButton");
  Wait(h, 0.9);
  Shot("01_tutorial_filling");
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  Carry(h, cup, "Carpet");
  Wait(h, 0.2);
  Shot("02_tutorial_decoration");
  Press(h, "Decoration" + std::to_string(o.decoration));
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("IceCreamBottle"); }));
  Carry(h, "IceCreamBottle", "IceCreamTarget");
  Wait(h, 2.3);
  Shot("03_tutorial_ice_cream");
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  Wait(h, 0.3);
  Shot("04_tutorial_serve_hint");
  Carry(h, cup, "LeftCustomerTarget");
  ASSERT_TRUE(WaitFor(h, [] { return !Main()->_IsTutorial && Main()->Leftcustomer.get(); }));
  ASSERT_TRUE(WaitServable(h, false));
  Wait(h, 1.0);
  Shot("05_two_customers");

  // A cup for the left customer served to the right one: wrong, the dustbin opens.
  const Order left = OrderOf(Main()->leftCustomer);
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  const std::string made = MakeCup(h, left);
  Wait(h, 0.3);
  Shot("06_cup_ready");
  Carry(h, made, "RightCustomerTarget");
  Wait(h, 0.4);
  Shot("07_wrong_serve");
  Wait(h, 3.2);
  Shot("08_dustbin_hint");

  Press(h, "PauseButton");
  h.Frames(30);
  Shot("09_paused");
  Press(h, "ResumeButton");
  h.Frames(30);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // The patience of both runs out until the last life is gone.
  ASSERT_TRUE(WaitFor(h, [] { return Main()->_IsGameOver; }, 90)) << Main()->lives << " " << engine::Log::Count("child:");
  Wait(h, 0.5 + 2.5 + 0.8);
  ASSERT_NE(GameOverMiniGameCoffee::instance.get(), nullptr);
  EXPECT_TRUE(GameOverMiniGameCoffee::instance->gameOverPopup->isVisible);
  Shot("10_game_over");
}

}  // namespace
}  // namespace coffee_counter_test
