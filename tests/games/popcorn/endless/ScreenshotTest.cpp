// Pictures of the endless counter drawn headless: the tutorial, both counters with their orders and
// patience, a wrong serve with the dustbin, and the game-over dialog, written to the test picture
// folder. The test also checks that each moment has reached the state its picture shows, and what a
// child sees at it (testing_support::ExpectGoodLayout).
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"
#include "support/Pictures.h"

namespace popcorn_endless_test {
namespace {

// The picture of a moment, and what a child sees at it checked.
void Take(const std::string& name) {
  EXPECT_TRUE(testing_support::Screenshot("popcorn_endless_" + name + ".png")) << name;
  testing_support::ExpectGoodLayout("popcorn counter, " + name);
}

TEST(PopcornEndlessScreens, TutorialCountersDustbinAndGameOver) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(4);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadCounter(h);
  h.Frame();
  Reveal(h);
  ASSERT_TRUE(Main()->_IsTutorialCustomer);
  Take("00_tutorial");
  PlayTutorial(h);
  Wait(h, 3.0);
  ASSERT_NE(Main()->RightCustomerObject.get(), nullptr);
  Take("01_two_counters");
  const Order o = OrderOf(true);
  MakeBox(h, o.box, 1 - o.topping);
  Take("02_box_ready");
  ServeTo(h, true);
  Wait(h, 0.6);
  EXPECT_TRUE(Main()->DustbinShown());
  Take("03_wrong_serve");
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Wait(h, 3.2);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  Take("04_game_over");
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace popcorn_endless_test
