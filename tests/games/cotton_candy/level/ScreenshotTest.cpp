// Pictures of the level drawn headless at 1280 x 720: the shape screen, the flavours, the machine
// with its hint, the machine with the growing candy, the decorated candy, the eat screen after
// bites and the level-complete popup (cotton_level_*.png in the picture folder).
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace cotton_test {
namespace {

TEST(CottonScreens, ShapesMachineDecorationsEatingAndEnd) {
  Harness h;
  engine::Log::SetEcho(false);
  HeadlessScreen screen(h);
  ASSERT_TRUE(screen.ok());
  LoadLevel(h);
  auto take = [](const std::string& name) {
    EXPECT_TRUE(testing_support::Screenshot("cotton_level_" + name + ".png")) << name;
  };
  FinishIntro(h);
  take("01_shapes");
  ChooseShape(h, 2);
  ChooseStick(h, 2);
  take("02_flavours");
  ChooseFlavour(h, 1);
  Wait(h, 0.5);
  EXPECT_EQ(Play()->AnimMiniGames[3]->GetCurrentStateInfo().name, "MachineTutorial");
  take("02_machine_hint");
  SwitchOn(h);
  Twirl(h, 6, false);
  take("03_machine");
  Twirl(h, 5);
  Wait(h, 6.5);
  Decorate(h, 3, 0);
  Decorate(h, 1, 2);
  Decorate(h, 6, 0);
  Decorate(h, 4, 0);
  Decorate(h, 5, 1);
  take("04_decorated");
  PressNext(h);
  Unwrap(h);
  for (int i = 0; i < 3; ++i)
    if (auto at = CandyLeftOnScreen()) BiteAt(h, *at);
  take("05_eating");
  {
    auto shot = screen.display().ReadScreen();
    ASSERT_NE(shot, nullptr);
  }
  EatItAll(h);
  EXPECT_TRUE(Manager()->levelCompleted);
  Wait(h, 2.8);
  take("06_complete");
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace cotton_test
