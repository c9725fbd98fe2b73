// The cotton-candy level played on its own (no lobby): the choices, the machine and its hints, the
// stick's growth, decorating, Next, the eat screen and the level end.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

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
  // A first play: the machine hint at once, then the stick hint at once.
  EXPECT_EQ(Play()->AnimMiniGames[3]->GetCurrentStateInfo().name, "MachineTutorial");
  EXPECT_EQ(engine::Preferences::GetInt("TUTORIAL"), 1);
  SwitchOn(h);
  ASSERT_TRUE(Stick()->node()->activeInHierarchy());
  EXPECT_TRUE(Stick()->bTutorial);
  EXPECT_EQ(engine::Preferences::GetInt("TUTORIAL"), 2);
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

// Where the cotton point of the stick is, in world units.
Vec3 CottonPoint() { return Stick()->AddCottonTarget->position(); }

TEST_F(CottonLevel, TheStickKeepsToTheMachinesLineAndGrowsOnlyWhileTheFingerMoves) {
  FinishIntro(h);
  ChooseShape(h, 1);
  ChooseStick(h, 1);
  ChooseFlavour(h, 2);
  SwitchOn(h);
  CottonStick* stick = Stick();
  ASSERT_NE(stick, nullptr);
  EXPECT_FALSE(stick->CottonShape->enabled());

  // The finger far to the left and high up: the cotton point stops at x -1 on the line y 0.
  testing_support::TouchDown(h, testing_support::At("Stick", Level()));
  h.Frame(1.0 / 30);
  for (int i = 0; i < 20; ++i) {
    testing_support::TouchMove(h, ScreenOf({-4.0f - 0.05f * static_cast<float>(i), 3, 0}));
    h.Frame(1.0 / 30);
  }
  EXPECT_NEAR(CottonPoint().x, -1, 0.31f);
  EXPECT_GE(CottonPoint().x, -1.0f - 1e-4f);
  EXPECT_NEAR(CottonPoint().y, 0, 1e-4f);
  const float grown = stick->percent;
  EXPECT_GT(grown, 0.3f);

  // Held still: after half a second the growth and the spinning cotton stop.
  Wait(h, 1.0);
  const float held = stick->percent;
  Wait(h, 1.0);
  EXPECT_FLOAT_EQ(stick->percent, held);
  EXPECT_FALSE(stick->animCottonStick->GetBool("AddCotton"));

  // Moving again, to the far right: it grows again, and the point stops at x 0.6.
  for (int i = 0; i < 45; ++i) {
    const float x = i % 8 < 4 ? 3.0f : -3.0f;
    testing_support::TouchMove(h, ScreenOf({x + 0.01f * static_cast<float>(i), -2, 0}));
    h.Frame(1.0 / 30);
  }
  EXPECT_GT(stick->percent, held);
  EXPECT_LE(CottonPoint().x, 0.6f + 1e-4f);
  EXPECT_NEAR(CottonPoint().y, 0, 1e-4f);
  EXPECT_TRUE(stick->CottonShape->enabled());  // past 0.35
  EXPECT_FLOAT_EQ(stick->CottonShape->node()->localScale().x, stick->percent);
  testing_support::TouchUp(h, ScreenOf({0, 0, 0}));
  h.Frame(1.0 / 30);
}

// A child's finger lands beside the thin stick: a press that far from its picture still takes the
// stick (left, right, below its end, above it on the cotton).
TEST_F(CottonLevel, TheStickCatchesAFingerBesideItsPicture) {
  FinishIntro(h);
  ChooseShape(h, 1);
  ChooseStick(h, 1);
  ChooseFlavour(h, 2);
  SwitchOn(h);
  CottonStick* stick = Stick();
  ASSERT_NE(stick, nullptr);
  const Vec2 offsets[] = {{-54, 0}, {54, 0}, {-70, 100}, {70, -100}, {0, 185}, {0, -200}};
  for (const Vec2 by : offsets) {
    const Vec2 at = testing_support::At("Stick", Level()) + by;
    testing_support::TouchDown(h, at);
    for (int i = 1; i <= 10; ++i) testing_support::TouchMove(h, at + Vec2{6.0f * static_cast<float>(i), 0});
    EXPECT_TRUE(stick->bDrag) << "a press at (" << by.x << ", " << by.y << ") from the stick's middle";
    testing_support::TouchUp(h, at);
    h.Frame();
  }
}

// A finger swinging the stick across the machine: the candy grows at the level's own rate of
// stirring (0.3 to 1 at 0.075 a second: about 9.3 s), whatever the swing's pace and width.
struct Swing {
  double strokesPerSecond;  // across, or back, in a stroke
  float width;              // world units from one end of the swing to the other
};
void PrintTo(const Swing& s, std::ostream* os) { *os << s.strokesPerSecond << " strokes a second, " << s.width << " wide"; }
struct CottonLevelSwing : CottonLevel, ::testing::WithParamInterface<Swing> {};

TEST_P(CottonLevelSwing, TheCandyGrowsInTheTimeItsStirringTakes) {
  const Swing swing = GetParam();
  FinishIntro(h);
  ChooseShape(h, 1);
  ChooseStick(h, 1);
  ChooseFlavour(h, 2);
  SwitchOn(h);
  CottonStick* stick = Stick();
  ASSERT_NE(stick, nullptr);
  const Vec2 start = testing_support::At("Stick", Level());
  const float middle = stick->node()->position().x;
  const float half = ScreenOf({middle + swing.width / 2, 0, 0}).x - ScreenOf({middle, 0, 0}).x;
  testing_support::TouchDown(h, start);
  const double from = engine::Time::time();
  double t = 0;
  while (!stick->bFinished && t < 40) {
    t += Harness::kFrame;
    const double x = start.x + half * std::sin(3.14159265 * swing.strokesPerSecond * t);
    testing_support::TouchMove(h, {static_cast<float>(x), start.y});
  }
  const double took = engine::Time::time() - from;
  testing_support::TouchUp(h, start);
  ASSERT_TRUE(stick->bFinished) << "not done after " << took << " s";
  const double stirring = (1 - 0.3) / stick->addCottonSpeed;
  EXPECT_GE(took, stirring - 0.2);
  EXPECT_LE(took, stirring + 1.0) << "the candy took " << took << " s";
}

INSTANTIATE_TEST_SUITE_P(OneOrTwoSwingsASecond, CottonLevelSwing,
                         ::testing::Values(Swing{1, 2.0f}, Swing{2, 2.0f}, Swing{1, 1.0f}, Swing{0.5, 1.6f}));

TEST_F(CottonLevel, LaterPlaysShowTheHintsOnlyAfterAWait) {
  engine::Preferences::SetInt("TUTORIAL", 2);
  FinishIntro(h);
  ChooseShape(h, 4);
  ChooseStick(h, 5);
  TapOnFlavourAndWaitForTheJar(h, 6);
  // The jar is in: no machine hint yet; it comes after a second without a press.
  EXPECT_NE(Play()->AnimMiniGames[3]->GetCurrentStateInfo().name, "MachineTutorial");
  Wait(h, 1.1);
  EXPECT_EQ(Play()->AnimMiniGames[3]->GetCurrentStateInfo().name, "MachineTutorial");
  SwitchOn(h);
  // No stick hint now; it comes 9 s later when nothing is dragged, and again after each hint.
  EXPECT_FALSE(Stick()->bTutorial);
  Wait(h, 8.5);
  EXPECT_FALSE(Stick()->bTutorial);
  Wait(h, 0.7);
  EXPECT_TRUE(Stick()->bTutorial);
  EXPECT_EQ(engine::Preferences::GetInt("TUTORIAL"), 2);
}

}  // namespace
}  // namespace cotton_test
