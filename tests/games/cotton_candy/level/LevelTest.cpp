// The cotton-candy level played on its own (no lobby): the choices, the machine and its hints, the
// stick's growth, decorating, Next, the eat screen and the level end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasParticles.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Layout.h"
#include "support/LayoutMoment.h"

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
void PrintTo(const Swing& s, std::ostream* os) {
  *os << s.strokesPerSecond << " strokes a second, " << s.width << " wide";
}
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

// The hints' hands press on what they ask the child to touch: the machine's switch, then the
// stick.
TEST_F(CottonLevel, TheHintsHandsPressOnTheSwitchAndOnTheStick) {
  FinishIntro(h);
  ChooseShape(h, 1);
  ChooseStick(h, 1);
  ChooseFlavour(h, 1);
  ASSERT_EQ(Play()->AnimMiniGames[3]->GetCurrentStateInfo().name, "MachineTutorial");
  Wait(h, 0.5);
  auto handOn = [](const std::string& moment, Node* hand) {
    ASSERT_NE(hand, nullptr);
    testing_support::LayoutCheck check{moment, {{"the hand", testing_support::ScreenPointOf(hand)}}, {}};
    for (const std::string& p : testing_support::LayoutProblems(check)) ADD_FAILURE() << p;
  };
  handOn("the machine's hint", Play()->AnimMiniGames[3]->node()->Find("Hand"));
  SwitchOn(h);
  ASSERT_TRUE(Stick()->bTutorial);
  for (int i = 0; i < 3; ++i) {  // as the hand twirls the stick
    Wait(h, 0.5);
    handOn("the stick's hint", Stick()->node()->Find("Hand"));
  }
}

// The machine's cotton goes round in its bowl: every puff keeps to the rim's flat ellipse (a
// turn about the screen's axis would carry them up through the jar and down through the base).
TEST_F(CottonLevel, TheSpinningCottonGoesRoundInsideTheBowl) {
  FinishIntro(h);
  ChooseShape(h, 1);
  ChooseStick(h, 1);
  ChooseFlavour(h, 2);
  SwitchOn(h);
  Node* spin = Play()->AnimMiniGames[3]->node()->Find("Bowl/Spin");
  ASSERT_NE(spin, nullptr);
  const float scale = engine::Screen::scale();
  const Vec2 first = testing_support::ScreenPointOf(spin->Find("Cotton0"));
  float moved = 0;
  for (int f = 0; f < 30; ++f) {
    h.Frame(1.0 / 30);
    const Vec2 middle = testing_support::ScreenPointOf(spin);
    for (int i = 0; i < 7; ++i) {
      const Vec2 at = testing_support::ScreenPointOf(spin->Find("Cotton" + std::to_string(i)));
      EXPECT_LE(std::fabs(at.y - middle.y) / scale, 41.0f) << "puff " << i << " at frame " << f;
      EXPECT_LE(std::fabs(at.x - middle.x) / scale, 191.0f) << "puff " << i << " at frame " << f;
    }
    const Vec2 now = testing_support::ScreenPointOf(spin->Find("Cotton0"));
    moved = std::max(moved, std::hypot(now.x - first.x, now.y - first.y) / scale);
  }
  EXPECT_GT(moved, 150) << "the cotton goes round";
}

// Each candy shape's edge, which keeps the decorations on the candy, lies on the shape's picture
// all the way round (a point off the picture lets a decoration hang off the candy).
struct CottonShapeEdge : CottonLevel, ::testing::WithParamInterface<int> {};

TEST_P(CottonShapeEdge, LiesOnThePicture) {
  const int shape = GetParam();
  Node* edges = Play()->shapeEdgeColliders[static_cast<size_t>(shape - 1)].get();
  ASSERT_NE(edges, nullptr);
  auto* edge = edges->Get<engine::EdgeCollider>();
  ASSERT_NE(edge, nullptr);
  const std::shared_ptr<engine::Texture> picture = Play()->ShapeSprites[static_cast<size_t>(shape - 1)]->texture();
  ASSERT_NE(picture, nullptr);
  const float perUnit = static_cast<float>(picture->width()) / 300;  // the candy is drawn 300 units wide
  auto onPicture = [&](Vec2 p) {
    const int px = static_cast<int>(std::lround(150 * perUnit + p.x * perUnit));
    const int py = static_cast<int>(std::lround(150 * perUnit - p.y * perUnit));
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (picture->GetPixel(px + dx, py + dy).a > 128) return true;
    return false;
  };
  ASSERT_GE(edge->points().size(), 24u);
  float farthest = 0;
  for (const Vec2 p : edge->points()) {
    EXPECT_TRUE(onPicture(p)) << "the edge point (" << p.x << ", " << p.y << ") is off the picture";
    farthest = std::max(farthest, std::hypot(p.x, p.y));
  }
  EXPECT_GT(farthest, 100) << "the edge leaves room on the candy";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, CottonShapeEdge, ::testing::Values(1, 2, 3, 4));

// On a candy of every shape, each new decoration and toy takes a place of its own: none hides
// another, nor does the gizmo's handles on the newest.
struct CottonDecorating : CottonLevel, ::testing::WithParamInterface<int> {};

TEST_P(CottonDecorating, NewDecorationsAndToysHideNoneBeforeThem) {
  HeadlessScreen screen(h);
  ASSERT_TRUE(screen.ok());
  const int shape = GetParam();
  MakeTheCandy(h, shape);
  ASSERT_EQ(Play()->GamePhase, 10);
  const std::string moment = "CottonCandy, the shape " + std::to_string(shape) + " decorated with group ";
  for (const int group : {1, 2, 3, 6, 6}) {
    Decorate(h, group, 1);
    testing_support::ExpectGoodLayout(moment + std::to_string(group));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, CottonDecorating, ::testing::Values(1, 2, 3, 4));

// Toys stand beside the candy: a new toy comes beside it, can be taken to another place beside it,
// and stays off the candy when pushed towards its middle (so none floats where the candy is eaten).
TEST_F(CottonLevel, AToyStandsBesideTheCandyAndStaysOffIt) {
  MakeTheCandy(h, 1, 2, 1);
  ASSERT_EQ(Play()->GamePhase, 10);
  Decorate(h, 6, 0);
  auto* menu = DecorationsMenuScript::Instance.get();
  Node* toy = nullptr;
  for (const auto& c : menu->ToysHolder->children())
    if (c->name.rfind(kDecorationName, 0) == 0) toy = c.get();
  ASSERT_NE(toy, nullptr);
  const float scale = engine::Screen::scale();
  const Vec2 candy = CandyOnScreen();
  // The candy's edge: how far it reaches from the candy's middle, at most (interface units).
  float reach = 0;
  for (const Vec2 p : Play()->shapeEdgeColliders[0]->Get<engine::EdgeCollider>()->points())
    reach = std::max(reach, std::hypot(p.x, p.y));
  auto fromCandy = [&] {
    const Vec2 at = testing_support::ScreenPointOf(toy);
    return Vec2{(at.x - candy.x) / scale, (candy.y - at.y) / scale};
  };
  EXPECT_GT(fromCandy().Length(), reach) << "a new toy stands beside the candy";

  // Taken up and to the right, beside the candy.
  const Vec2 beside{300, 200};
  const Vec2 start = testing_support::ScreenPointOf(toy);
  const Vec2 goal{candy.x + beside.x * scale, candy.y - beside.y * scale};
  testing_support::TouchDown(h, start);
  for (int i = 1; i <= 30; ++i) testing_support::TouchMove(h, Vec2::Lerp(start, goal, static_cast<float>(i) / 30));
  h.Frames(30);
  testing_support::TouchUp(h, goal);
  h.Frame();
  EXPECT_NEAR(fromCandy().x, beside.x, 25);
  EXPECT_NEAR(fromCandy().y, beside.y, 25);

  // Pushed towards the candy's middle, it stops at the candy's edge.
  const Vec2 from = testing_support::ScreenPointOf(toy);
  testing_support::TouchDown(h, from);
  for (int i = 1; i <= 40; ++i) testing_support::TouchMove(h, Vec2::Lerp(from, candy, static_cast<float>(i) / 40));
  h.Frames(40);
  testing_support::TouchUp(h, candy);
  h.Frame();
  EXPECT_GT(fromCandy().Length(), 100) << "the toy stays off the candy";
}

// The level's star bursts and its confetti fly in world units, and a world unit here is a hundred
// interface units: each star is drawn no larger than the kit's stars of the other games and stays
// near where it was sent off, instead of a hundred times larger and faster, over the whole screen.
struct WorldParticles {
  const char* name;
  float largest;  // the kit's largest star, interface units
  float reach;    // how far a star gets in 0.3 s, interface units
};
void PrintTo(const WorldParticles& p, std::ostream* os) { *os << p.name; }
struct CottonParticles : CottonLevel, ::testing::WithParamInterface<WorldParticles> {};

TEST_P(CottonParticles, StarsAreDrawnAtTheirInterfaceSize) {
  const WorldParticles& want = GetParam();
  Node* n = testing_support::FindAnyNode(want.name);
  ASSERT_NE(n, nullptr);
  for (Node* up = n; up; up = up->parent()) up->SetActive(true);
  auto* stars = n->Get<engine::ui::CanvasParticleSystem>();
  ASSERT_NE(stars, nullptr);
  stars->Play();
  Wait(h, 0.3);
  ASSERT_GT(stars->particleCount(), 0);
  const float scale = engine::Screen::scale();
  const float perWorldUnit = engine::Camera::main()->PixelsPerUnit();
  const Vec2 from = ScreenOf(n->position());
  float largest = 0, farthest = 0;
  for (const auto& p : stars->particles()) {
    largest = std::max(largest, p.size * perWorldUnit / scale);
    const Vec2 at = ScreenOf({p.position.x, p.position.y, 0});
    farthest = std::max(farthest, std::hypot(at.x - from.x, at.y - from.y) / scale);
  }
  EXPECT_LE(largest, want.largest * 1.001f) << "interface units across";
  EXPECT_LE(farthest, want.reach) << "interface units from where the stars were sent off";
}

INSTANTIATE_TEST_SUITE_P(Bursts, CottonParticles,
                         ::testing::Values(WorldParticles{"ParticlesSelectShape", 48, 400},
                                           WorldParticles{"PSAddCottonFinished", 48, 400},
                                           WorldParticles{"GameOverParticle", 44, 1300}));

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
