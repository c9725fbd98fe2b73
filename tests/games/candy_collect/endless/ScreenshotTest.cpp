// Pictures of the endless mode drawn headless at 1280 x 720: the start popup, the conveyor with
// candies in the glasses and a heart lost, and the game-over dialog, written to
// the picture folder (candy_endless_*.png).
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace candy_test {
namespace {

TEST(CandyEndlessScreens, StartPopupConveyorWithHeartsAndGameOver) {
  Harness h;
  engine::Log::SetEcho(false);
  engine::Random::Seed(11);
  Shots shots(h, "candy_endless_");
  ASSERT_TRUE(shots.ok());
  LoadEndless(h);
  auto take = [&](const std::string& name) { shots.Take(name); };

  Reveal(h);
  EXPECT_NE(LiveEndless("TapToStart"), nullptr);
  take("01_start");
  CloseStartPopup(h);
  for (int i = 0; i < 3; ++i) DropIntoNextGlass(h, 3);
  DropIntoNextGlass(h, 1, true);
  EXPECT_EQ(Endless()->ScoreSet, 9);
  EXPECT_EQ(Hearts(), 4);
  take("02_conveyor_hearts");
  while (Hearts() > 0) {
    WaitOutGrace(h);
    if (!DropIntoNextGlass(h, 1, true)) break;
  }
  Wait(h, 2.8);
  EXPECT_TRUE(Dialog()->gameOverPopup->isVisible);
  take("03_game_over");
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace candy_test
