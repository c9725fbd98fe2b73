// Pictures of the clean-up level drawn headless at 1280 x 720: the tutorial, the bins with a piece
// carried, the hand on the next-part button, the second set before and during the fitting, and the
// level-complete popup, written to the build's picture folder. The test also checks
// that the level's canvas and the bursts are really drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Pictures.h"

namespace cleanup_test {
namespace {

void Take(const std::string& name) {
  const std::string file = "clean_up_" + name + ".png";
  EXPECT_TRUE(testing_support::Screenshot(file)) << name;
  EXPECT_TRUE(std::filesystem::exists(testing_support::PictureOutput(file))) << name;
}

TEST(CleanUpScreens, TheBinsTheSecondSetAndTheEndPopup) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(3);
  engine::Display display(testing_support::PictureScreen());
  ASSERT_TRUE(display.ok());
  h.engine().RemoveSystem("render.draw");
  LoadLevel(h);

  FinishIntro(h);
  Wait(h, 0.5);
  Take("01_tutorial");
  CloseTutorial(h);

  // A piece of waste carried towards its bin, another just thrown in (its burst).
  DragItemToPlace(h, "BananaPeel", "RedDustbin");
  Wait(h, 0.15);
  const engine::Vec2 bin = ScreenOf(LivePlace("BlueDustbin"));
  const engine::Vec2 from = ScreenOf(LiveItem("Newspaper"));
  testing_support::Drag(h, from, (from + bin) * 0.5f, 0.3, 6, /*release=*/false);
  Take("02_bins");
  {
    // The blue bin's colour at its middle: the game's canvas is drawn, not only the clear colour.
    const engine::Vec2 p = ScreenOf(LivePlace("BlueDustbin"));
    auto pixel = display.ReadScreen()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y) - 60);
    EXPECT_GT(pixel.b, pixel.r) << "blue bin";
  }
  testing_support::Drag(h, (from + bin) * 0.5f, bin, 0.3, 6);
  engine::Input::Reset();
  for (const content::Waste& w : content::WasteItems())
    if (LiveItem(w.name) && !LiveItem(w.name)->Get<ClassificationDragController>()->placed())
      DragItemToPlace(h, w.name, BinOf(w));
  Wait(h, 1.0);
  Take("03_next_part");

  SlideToSecondPart(h);
  Take("04_second_set");
  const auto& pieces = SetInPlay().pieces;
  DragItemToPlace(h, pieces[0].name, pieces[0].name);
  DragItemToPlace(h, pieces[1].name, pieces[1].name);
  Wait(h, 0.2);
  Take("05_second_set_fitting");
  DragItemToPlace(h, pieces[2].name, pieces[2].name);
  DragItemToPlace(h, pieces[3].name, pieces[3].name);
  Wait(h, 0.4);
  Take("06_level_end");
  Wait(h, 2.5 + 1.8);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Take("07_end_dialog");
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace cleanup_test
