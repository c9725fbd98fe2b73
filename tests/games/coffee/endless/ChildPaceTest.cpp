// The coffee counter at a child's pace: a child who looks a moment before each drag and tap, makes
// each order right and serves the customers in the order they came keeps every heart for three
// minutes; a child who only plays the guided first cup and then does nothing still loses the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "CounterPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace coffee_counter_test {
namespace {

using testing_support::ChildPace;

double Now() { return engine::Time::time(); }

// The sides of the customers in the order they came (true: left), read from the counter's log line
// of each new customer.
std::vector<bool> Arrivals() {
  std::vector<bool> sides;
  for (const std::string& line : engine::Log::Lines()) {
    if (std::string_view(line).starts_with("left randomCupGenerate:")) sides.push_back(true);
    if (std::string_view(line).starts_with("right randomCupGenerate:")) sides.push_back(false);
  }
  return sides;
}

// A customer's patience from the moment it can be served to its time-out, by the scene's settings:
// the panel shows half a second after the bubble starts to open, each heart waits its time, and the
// customer can be served a second after the bubble has opened.
double PatienceAfterServable() {
  const LeftCustomer* c = Main()->leftCustomerObj->Get<LeftCustomer>();
  const double hearts = static_cast<double>(c->healthPanel->childCount());
  return 0.5 + hearts * c->delayCustomerLives - (c->delayCloudAnim + 1.0);
}

struct CoffeeChildPace : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    LoadCounter(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }
};

TEST_F(CoffeeChildPace, RightCupsInTurnKeepEveryHeartForThreeMinutes) {
  engine::Random::Seed(31);
  ChildPace pace;
  PlayTutorial(h);
  const double end = Now() + 180;
  int served = 0;
  double slowestDish = 0;
  while (Now() < end) {
    // The customer who has waited longest.
    ASSERT_TRUE(WaitFor(h, [served] { return static_cast<int>(Arrivals().size()) > served; }, 30));
    const bool left = Arrivals()[served];
    ASSERT_TRUE(WaitFor(h, [left] { return left ? Main()->_IsFirstCustomer : Main()->_IsSecondCustomer; }, 30));
    ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }, 10));
    const double start = Now();
    const std::string cup = MakeCup(h, OrderOf(left ? Main()->leftCustomer : Main()->rightCustomer));
    Carry(h, cup, left ? "LeftCustomerTarget" : "RightCustomerTarget");
    ++served;
    ASSERT_EQ(Main()->score, 5 * served) << "serve " << served << (left ? " (left)" : " (right)");
    slowestDish = std::max(slowestDish, Now() - start);
  }
  Wait(h, 3);
  EXPECT_EQ(Main()->lives, 3) << "no customer ran out of patience";
  for (const auto& heart : Main()->heartList) EXPECT_TRUE(heart->enabled());
  EXPECT_GE(served, 8);
  // Whole patience for two and a half dishes: the child may be making the other customer's cup first.
  EXPECT_GE(PatienceAfterServable(), 2.5 * slowestDish) << "slowest dish " << slowestDish << " s";
  RecordProperty("slowest_dish_seconds", std::to_string(slowestDish));
}

TEST_F(CoffeeChildPace, DoingNothingAfterTheGuidedCupEndsTheGame) {
  engine::Random::Seed(32);
  PlayTutorial(h);
  ASSERT_TRUE(WaitFor(h, [] { return Main()->lives < 0; }, 15 * 60));
  EXPECT_TRUE(Main()->_IsGameOver);
  auto* dialog = GameOverMiniGameCoffee::instance.get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(WaitFor(h, [dialog] { return dialog->gameOverPopup->isVisible; }, 5));
}

}  // namespace
}  // namespace coffee_counter_test
