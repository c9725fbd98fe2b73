// The cotton-candy level played on its own (no lobby): the choices, the machine and its hints, the
// stick's growth, decorating, Next, the eat screen and the level end.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace cotton_test {
namespace {

struct CottonLevel : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    LoadLevel(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
};

TEST_F(CottonLevel, ThePlayRunsFromTheShapeToTheEatenCandy) {
  HeadlessScreen screen(h);
  ASSERT_TRUE(screen.ok());
  FinishIntro(h);
  EXPECT_EQ(Play()->GamePhase, 1);
  ChooseShape(h, 2);
  EXPECT_EQ(GameData::SelectedShape, 2);
  EXPECT_EQ(Play()->GamePhase, 2);
  EXPECT_NE(Live("StickMenu"), nullptr);
  ChooseStick(h, 3);
  EXPECT_EQ(GameData::SelectedStick, 3);
  ChooseFlavour(h, 1);
  EXPECT_EQ(GameData::SelectedFlavor, 1);
  EXPECT_EQ(Play()->GamePhase, 6);
  EXPECT_EQ(Live("ShapeScreen"), nullptr);
  EXPECT_EQ(Live("FlavorScreen"), nullptr);
  SwitchOn(h);
  ASSERT_TRUE(Stick()->node()->activeInHierarchy());
  SpinTheCandy(h);
  EXPECT_TRUE(Stick()->bFinished);
  EXPECT_EQ(Play()->GamePhase, 10);
  Decorate(h, 1, 0);
  Decorate(h, 6, 1);
  Decorate(h, 4, 2);
  PressNext(h);
  EXPECT_EQ(Play()->GamePhase, 12);
  ASSERT_NE(CaptureCottonStickImg::cottonStickFinished, nullptr);
  EXPECT_NE(Live("CandyEat"), nullptr);
  Unwrap(h);
  ASSERT_TRUE(Eat()->bEnableEat);
  const int before = Eat()->CandyLeft();
  EXPECT_GT(before, 200);
  const int bites = EatItAll(h);
  EXPECT_TRUE(Manager()->levelCompleted) << Eat()->CandyLeft() << " left after " << bites;
  EXPECT_GT(bites, 2);
  Wait(h, 2.6);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

}  // namespace
}  // namespace cotton_test
