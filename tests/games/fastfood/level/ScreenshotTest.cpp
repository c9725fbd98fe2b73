// Pictures of the level drawn headless: each station in the middle of a step and the
// level-complete popup, written to the test picture folder. The test also checks that the game
// canvas is really drawn (the background's colours, not the camera's clear colour) and that each
// step has reached the state its picture shows.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"

namespace fastfood_test {
namespace {

// Each picture is named after the step it shows (fastfood_<step>.png in the test picture folder),
// and what a child sees at it is checked.
class Shots {
 public:
  void Take(const std::string& name) {
    Picture(name);
    testing_support::ExpectGoodLayout("fast-food level, " + name);
  }
  // A picture in the middle of a drag, without the layout check: the piece the hand's hint starts
  // from is in the child's finger, so at the hint's start lies only the shelf's picture of it.
  void Picture(const std::string& name) {
    EXPECT_TRUE(testing_support::Screenshot("fastfood_" + name + ".png")) << name;
  }
};

TEST(FastFoodScreens, EveryStationMidStepAndTheEndPopup) {
  Harness h;
  engine::Random::Seed(3);
  FillingSeed::source = [] { return 20240611u; };
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  // Only the pictures are drawn (each screenshot draws its frame), not every frame of the play.
  h.engine().RemoveSystem("render.draw");
  MakeUnlockStore();
  LoadLevel(h);
  Shots shots;

  Wait(h, 2.7);
  shots.Take("00_intro");
  TapOn(h, "DoneButton");
  Wait(h, 0.6 + 1.2 + 1.1);
  shots.Take("01_fries_order");

  // Fries: the box is on the tray, the fries are in the fryer, the hand shows the button.
  DragTo(h, "FriesBox", "FriesBoxSpot");
  DragTo(h, "Friesitem", "FryerBasket");
  Wait(h, 2.3);
  shots.Take("02_fries_frying");
  {
    auto pixel = display.ReadScreen()->GetPixel(640, 30);
    // The wall of the background (peach), not the camera's clear colour alone.
    EXPECT_GT(pixel.r, 200);
  }
  TapOn(h, "FriesButton");
  h.Frames(2);
  DragTo(h, "FriesScoop(Clone)", "FriesScoopTarget");
  Wait(h, 0.6);
  DragTo(h, FriesBottle(FrechFriesManager::Instance->friesRandomSouce), "FriesSauceSpot");
  Wait(h, 0.6);
  shots.Take("03_fries_ready");
  ServeDish(h);
  Wait(h, 0.2);
  shots.Take("03_fries_served");
  WaitForNextCustomer(h);

  // Hot dog: the bread is on the tray, the sausage grills.
  DragTo(h, "HotDogBreadDown", "DishSpot");
  DragTo(h, "HotDogBun", "GrillTop");
  Wait(h, 1.0);
  shots.Take("04_hotdog_grilling");
  Wait(h, 1.1);
  DragTo(h, "HotDogBunBurn(Clone)", "DishSpot");
  h.Frames(2);
  if (Customer()->hotdogCabage->node()->activeSelf() || Customer()->hotdogCheese->node()->activeSelf()) {
    TapOn(h, Customer()->hotdogCabage->node()->activeSelf() ? "CabageButton" : "CheeseButton");
    Wait(h, 0.8);
    shots.Take("05_hotdog_cutting");
    Wait(h, 0.8);
  }
  DragTo(h, "HotDogBreadUpDrag", "DishSpot");
  DragTo(h, Bottle(HotDogManager::Instance->randomSouce), "SauceSpot");
  Wait(h, 0.5);
  shots.Take("06_hotdog_squeeze");
  Wait(h, 1.2);
  ServeDish(h);
  WaitForNextCustomer(h);

  // Sandwich: a filling's popup, then the stack.
  DragTo(h, "SandwichBreadDown", "DishSpot");
  {
    const auto order = SandwichManager::Instance->stuffIndexList;
    const MainItemsModel* model = FastFoodGameManager::Instance->ModelOf(MainItemType::Sandwich);
    bool shotPopup = false;
    for (int idx : order) {
      const StuffItemType type = model->stuffItemsModels[idx].type;
      if (type == StuffItemType::AlooTikki || type == StuffItemType::Meat) {
        DragTo(h, type == StuffItemType::Meat ? "Meat(Clone)" : "AlooTikki(Clone)", "GrillTop");
        Wait(h, 2.1);
        DragTo(h, type == StuffItemType::Meat ? "MeatBurn(Clone)" : "AlooTikkiBurn(Clone)", "DishSpot");
      } else {
        TapOn(h, "Filling" + std::to_string(static_cast<int>(type)));
        Wait(h, 0.9);
        if (!shotPopup) shots.Take("07_sandwich_filling_popup");
        shotPopup = true;
        Wait(h, 0.7);
      }
      h.Frames(2);
    }
  }
  Wait(h, 0.1);
  DragTo(h, "SandWichBreadUpDrag", "DishSpot");
  DragTo(h, Bottle(SandwichManager::Instance->randomSouce), "SauceSpot");
  Wait(h, 1.7);
  shots.Take("08_sandwich_ready");
  ServeDish(h);
  WaitForNextCustomer(h);

  // Burger: the fillings and the sauce are on; the top bun is being carried.
  DragTo(h, "BurgerBreadDown", "DishSpot");
  PlayFillings(h, BurgerManager::Instance->stuffIndexList);
  DragTo(h, Bottle(BurgerManager::Instance->randomSouce), "SauceSpot");
  Wait(h, 1.9);
  {
    const engine::Vec2 from = At("BurgerBreadUpDrag");
    const engine::Vec2 spot = At("DishSpot");
    testing_support::Drag(h, from, {spot.x + 260, spot.y - 160}, 0.5, 3, /*release=*/false);
    shots.Picture("09_burger_top_bun");
    testing_support::Drag(h, {spot.x + 260, spot.y - 160}, spot, 0.3, 3);
  }
  Wait(h, 0.2);
  shots.Take("10_burger_ready");
  ServeDish(h);
  Wait(h, 4 * 0.5 + 2 + 0.5 + 0.3);
  shots.Take("11_level_end");
  Wait(h, 2.5 + 0.8);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  shots.Take("12_level_complete_popup");
  FillingSeed::source = nullptr;
}

}  // namespace
}  // namespace fastfood_test
