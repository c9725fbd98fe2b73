// The coin flight: launches MoveDelay apart, speed-based flight to the destination, the fade on
// arrival, deactivation of the coin object, and the reset when the object is enabled.
#include <vector>

#include "KitFixture.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/kit/CoinMove.h"

using namespace engine;
using kit_test::KitTest;

namespace {

// Exact in binary, and fine enough to see 0.01 s between two coins.
constexpr double kDt = 1.0 / 512;

struct CoinFlight : KitTest {
  Node* coins = nullptr;
  Node* dest = nullptr;
  CoinMove* move = nullptr;

  void Build(int count, Vec3 destination = {600, 0, 0}) {
    coins = Node::Create("Coins");
    for (int i = 0; i < count; ++i) Node::Create("Coin", coins)->Add<ui::Image>();
    dest = Node::Create("Score");
    dest->SetPosition(destination);
    move = coins->Add<CoinMove>();
    move->DestTrans = dest;
  }
  Node* Coin(int i) { return coins->GetChild(i); }
  float Alpha(int i) { return Coin(i)->Get<ui::Image>()->color.a; }
};

}  // namespace

TEST_F(CoinFlight, CoinsLaunchMoveDelayApartAndTheObjectGoesAfterTheLast) {
  Build(5);
  EXPECT_TRUE(Log::Contains("coin Enable: "));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Coin(i)->activeSelf());

  std::vector<double> launched(5, -1);
  double deactivated = -1;
  const double start = Time::time();
  move->CollectCoins(true);
  while (Time::time() - start < 0.2) {
    for (int i = 0; i < 5; ++i)
      if (launched[i] < 0 && Coin(i)->activeSelf()) launched[i] = Time::time() - start;
    if (deactivated < 0 && !coins->activeSelf()) deactivated = Time::time() - start;
    h.Frame(kDt);
  }
  EXPECT_EQ(launched[0], 0) << "the first coin leaves at once";
  for (int i = 1; i < 5; ++i) {
    EXPECT_GE(launched[i] - launched[i - 1], 0.01 - 1e-6) << i;
    EXPECT_LE(launched[i] - launched[i - 1], 0.01 + kDt) << i;
  }
  EXPECT_EQ(move->index, 5);
  ASSERT_GE(deactivated, 0) << "the coin object stays active";
  EXPECT_GE(deactivated - launched[4], 0.01 - 1e-6);
  EXPECT_LE(deactivated - launched[4], 0.01 + kDt);
  // The last coins were still on their way.
  EXPECT_LT(Coin(4)->position().x, 600);
}

TEST_F(CoinFlight, ACoinFliesAtMoveDurationUnitsPerSecondThenFadesOutInHalfASecond) {
  Build(1, {600, 0, 0});
  move->CollectCoins(false);
  const double start = Time::time();
  // 600 units at 300 units per second: 2 s, in a straight line (Linear).
  h.Seconds(1.0, kDt);
  EXPECT_NEAR(Coin(0)->position().x, 300, 3);
  h.Seconds(0.98, kDt);
  EXPECT_LT(Coin(0)->position().x, 600);
  EXPECT_FLOAT_EQ(Alpha(0), 1);
  const double arrived = StepUntil([&] { return Coin(0)->position().x >= 600; }, kDt) - start;
  EXPECT_NEAR(arrived, 2.0, 2 * kDt);
  EXPECT_FLOAT_EQ(Alpha(0), 1);
  h.Seconds(0.25, kDt);
  EXPECT_GT(Alpha(0), 0.05f);
  EXPECT_LT(Alpha(0), 0.95f);
  h.Seconds(0.26, kDt);
  EXPECT_FLOAT_EQ(Alpha(0), 0);
  // Without disableObj everything stays, faded, at the destination.
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_TRUE(Coin(0)->activeSelf());
  EXPECT_FLOAT_EQ(Coin(0)->position().x, 600);
}

TEST_F(CoinFlight, TheFlightTimeIsTheDistanceOverTheSpeed) {
  const struct {
    Vec3 dest;
    float speed;
    double seconds;
  } cases[] = {{{300, 400, 0}, 300, 500.0 / 300}, {{150, 0, 0}, 300, 0.5}, {{0, -300, 0}, 600, 0.5}};
  for (const auto& c : cases) {
    Build(1, c.dest);
    move->MoveDuration = c.speed;
    const double start = Time::time();
    move->CollectCoins(false);
    const double t = StepUntil([&] { return (Coin(0)->position() - c.dest).Length() < 1e-3f; }, kDt) - start;
    EXPECT_NEAR(t, c.seconds, 2 * kDt) << c.dest.x << "," << c.dest.y;
    Destroy(coins);
    Destroy(dest);
    h.Frame(kDt);
  }
}

TEST_F(CoinFlight, ASecondCollectBeforeAResetLaunchesNothing) {
  Build(3);
  move->CollectCoins(false);
  h.Seconds(3, kDt);
  ASSERT_EQ(move->index, 3);
  ASSERT_EQ(Tweens::ActiveCount(), 0);
  move->CollectCoins(false);
  h.Frames(3, kDt);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(move->index, 3);
}

TEST_F(CoinFlight, EnablingTheCoinObjectAgainResetsEveryCoin) {
  Build(4);
  move->CollectCoins(true);
  h.Seconds(0.5, kDt);  // object deactivated, coins half-way
  ASSERT_FALSE(coins->activeSelf());
  Coin(1)->Get<ui::Image>()->color = Color{0.2f, 0.4f, 0.6f, 0.3f};
  Log::Clear();
  coins->SetActive(true);
  EXPECT_TRUE(Log::Contains("coin Enable: "));
  EXPECT_EQ(move->index, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Coin(i)->activeSelf()) << i;
    EXPECT_EQ(Coin(i)->localPosition(), (Vec3{0, 0, 0})) << i;
    EXPECT_FLOAT_EQ(Alpha(i), 1) << i;
  }
  // Only the alpha changes: the colour stays.
  EXPECT_EQ(Coin(1)->Get<ui::Image>()->color, (Color{0.2f, 0.4f, 0.6f, 1}));
  // What was still flying or fading from the last round no longer touches the coins.
  h.Seconds(3, kDt);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Coin(i)->localPosition(), (Vec3{0, 0, 0})) << i;
    EXPECT_FLOAT_EQ(Alpha(i), 1) << i;
  }
  // And a new round flies again from the first coin.
  move->CollectCoins(false);
  EXPECT_TRUE(Coin(0)->activeSelf());
  EXPECT_EQ(move->index, 1);
}

TEST_F(CoinFlight, ACoinObjectWithoutCoinsIsDeactivatedAtOnce) {
  Build(0);
  move->CollectCoins(true);
  EXPECT_FALSE(coins->activeSelf());
}

TEST_F(CoinFlight, TheRoutineCanRunOnAnotherComponent) {
  Build(2);
  struct Host : Component {
    ENGINE_COMPONENT(Host)
  };
  auto* host = Node::Create("Counter")->Add<Host>();
  host->StartRoutine(move->MoveCoin(true));
  h.Seconds(0.1, kDt);
  EXPECT_EQ(move->index, 2);
  EXPECT_FALSE(coins->activeSelf());
}
