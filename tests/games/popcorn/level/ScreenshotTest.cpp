// Pictures of the level drawn headless: each phase of an order and the level-complete popup,
// written to the test picture folder. The test also checks that each step has reached the state
// its picture shows, and what a child sees at it (testing_support::ExpectGoodLayout).
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"

namespace popcorn_test {
namespace {

// The picture of a moment, and what a child sees at it checked.
void Take(const std::string& name) {
  EXPECT_TRUE(testing_support::Screenshot("popcorn_" + name + ".png")) << name;
  testing_support::ExpectGoodLayout("popcorn level, " + name);
}

TEST(PopcornScreens, EveryPhaseAndTheEndPopup) {
  Harness h;
  engine::Random::Seed(5);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);
  Wait(h, 2.7);
  Take("00_intro");
  Press(h, "DoneButton");
  Wait(h, 0.5 + 1.2 + 0.6);
  Take("01_order_and_boxes");
  Put(h, BoxName(Main()->popcornIndex), "BoxStand");
  Wait(h, 0.6);
  EXPECT_EQ(Main()->currentPhase, 1);
  Take("02_scoop");
  Put(h, "ScoopPhaseOne(Clone)", "CornTubTarget");
  Wait(h, 0.4);
  Take("03_dip");
  Wait(h, 0.7);
  EXPECT_EQ(Main()->currentPhase, 2);
  Take("04_corn_scoop");
  Put(h, "ScoopPhaseTwo(Clone)", "MachineInlet");
  Wait(h, 1.6);
  EXPECT_EQ(Main()->currentPhase, 3);
  Take("05_button");
  Press(h, "PopcornButton");
  Wait(h, 1.0);
  Take("06_popping");
  Wait(h, 1.5);
  EXPECT_EQ(Main()->currentPhase, 4);
  Take("07_empty_scoop");
  Put(h, "ScoopPhaseFour(Clone)", "MachineOutlet");
  Wait(h, 0.1);
  Take("08_popcorn_scoop");
  Put(h, "ScoopPhaseFive(Clone)", "BoxOnStand");
  Wait(h, 0.5);
  Take("09_pouring");
  Wait(h, 1.1 + 0.6);
  EXPECT_EQ(Main()->currentPhase, 6);
  Take("10_toppings");
  Put(h, "Grater", "ToppingSpot");
  Put(h, "Cheese", "ToppingSpot");
  Wait(h, 0.8);
  Take("11_grating");
  Wait(h, 1.3);
  EXPECT_EQ(Main()->currentPhase, 7);
  Take("12_serve");
  Serve(h);
  WaitForNextCustomer(h);
  Take("13_second_customer");
  PlayOrder(h);
  WaitForNextCustomer(h);
  EXPECT_EQ(Main()->popcornIndex, 2);
  Take("13a_third_customer");
  MakePopcorn(h);
  AddTopping(h);
  EXPECT_EQ(Main()->currentPhase, 7);
  Take("13b_small_box_ready");
  Serve(h);
  Wait(h, 1 + 0.5 + 0.5 + 2.5 + 0.8);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Take("14_level_complete");
}

}  // namespace
}  // namespace popcorn_test
