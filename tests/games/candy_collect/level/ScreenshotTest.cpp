// Pictures of the level drawn headless at 1280 x 720: the tutorial popup, the conveyor with
// candies in the glasses, the pause popup and the level-complete popup, written to
// the picture folder (candy_level_*.png). The test also checks that the board is really drawn.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace candy_test {
namespace {

TEST(CandyScreens, TutorialConveyorPauseAndEnd) {
  Harness h;
  engine::Random::Seed(7);
  Shots shots(h, "candy_level_");
  ASSERT_TRUE(shots.ok());
  LoadLevel(h);

  FinishIntro(h);
  EXPECT_NE(Live("TutorialPopup"), nullptr);
  shots.Take("01_tutorial");
  CloseTutorial(h);
  for (int i = 0; i < 4; ++i) DropIntoNextGlass(h, 3);
  DropIntoNextGlass(h, 2, true);
  EXPECT_EQ(Board()->_scoreText->text, "88");
  shots.Take("02_conveyor");
  {
    // The belt across the bottom third is drawn (dark grey), not the wall's mint alone.
    auto shot = shots.display().ReadScreen();
    ASSERT_NE(shot, nullptr);
    auto belt = shot->GetPixel(640, 545);
    EXPECT_LT(belt.g, 140);
  }
  TapLevel(h, "PauseButton");
  Wait(h, 0.5);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  shots.Take("03_pause");
  TapLevel(h, "ResumeButton");
  Wait(h, 1.3);
  SkipTo(1);
  DropIntoNextGlass(h, 1);
  Wait(h, 2.6);
  EXPECT_EQ(Board()->_scoreText->text, "0");
  shots.Take("04_complete");
}

}  // namespace
}  // namespace candy_test
