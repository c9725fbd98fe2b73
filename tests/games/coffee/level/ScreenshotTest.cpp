// Pictures of the level drawn headless: the order, each station in the middle of its step and the
// level-complete popup, written to the test picture folder. The test also checks that the game
// canvas is really drawn (the background's colours) and that each step has reached the state its
// picture shows.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace coffee_test {
namespace {

void Shot(const std::string& name) { EXPECT_TRUE(testing_support::Screenshot("coffee_" + name + ".png")) << name; }

TEST(CoffeeScreens, EveryStationMidStepAndTheEndPopup) {
  Harness h;
  engine::Random::Seed(5);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  // Only the pictures are drawn (each screenshot draws its frame), not every frame of the play.
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);

  Wait(h, 2.7);
  Shot("00_intro");
  Press(h, "DoneButton");
  ASSERT_TRUE(WaitForOrder(h));
  Wait(h, 0.2);
  Shot("01_order");
  {
    // The wall of the background, not the camera's clear colour alone.
    auto pixel = display.ReadScreen()->GetPixel(640, 30);
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 300);
  }
  Press(h, "MixerGlassTop");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CoffeeBeansBowl(Clone)"); }));
  Carry(h, "CoffeeBeansBowl(Clone)", "BeansTarget");
  Wait(h, 2.2);
  Shot("02_beans_pouring");
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->mixerBtnImg.get()); }));
  Press(h, "MixerButton");
  Wait(h, 1.2);
  Shot("03_mixer_grinding");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CrushCoffeeBowl(Clone)"); }));
  Carry(h, "CrushCoffeeBowl(Clone)", "GroundCoffeeTarget");
  Wait(h, 1.4);
  Shot("04_ground_coffee_pouring");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("SugerSpoon(Clone)"); }));
  Carry(h, "SugerSpoon(Clone)", "SugarTarget");
  Wait(h, 1.2);
  Shot("05_sugar_pouring");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("DragMilk(Clone)"); }));
  Carry(h, "DragMilk(Clone)", "MilkTarget");
  Wait(h, 1.4);
  Shot("06_milk_pouring");
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->machineBtnImg.get()); }));
  Press(h, "MachineButton");
  Wait(h, 1.2);
  Shot("07_cup_filling");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable(OrderedCup()); }));
  const std::string cup = OrderedCup();
  Carry(h, cup, "DecorationSpot");
  Wait(h, 0.3);
  Shot("08_decoration_buttons");
  Press(h, "Decoration" + std::to_string(Main()->randomDecoration));
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  Wait(h, 0.6);
  Shot("09_decorated");
  Carry(h, cup, "CustomerServe");
  Wait(h, 0.3);
  Shot("10_served");
  for (int i = 1; i < Main()->totalCustomer; ++i) ServeOneCustomer(h);
  Wait(h, 1 + 0.9 + 2 + 0.3);
  Shot("11_level_end");
  Wait(h, 2.5 + 0.8);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Shot("12_level_complete_popup");
}

}  // namespace
}  // namespace coffee_test
