// The counter at a child's pace: a child who looks a moment before each drag and tap, and makes each
// order right, one dish at a time, for the customer who has waited longest first, keeps every life
// for three minutes; a child who does nothing after the tutorial still loses the game. (The tutorial
// customer has no patience: it waits for the first dish as long as it takes.)
#include <gtest/gtest.h>

#include <algorithm>

#include "CounterPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "shell/views/UIPopUPMenu.h"

namespace counter_test {
namespace {

using testing_support::ChildPace;

// The customer of a slot and when the player first saw it.
struct Seen {
  engine::Ref<CustomerAnimBase> who;
  double since = 0;
};

struct CounterChildPace : ::testing::Test {
  Harness h;
  Seen seen[2];  // left, right
  int timedOut = 0;
  double longestDish = 0;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(11);
    // Each order's fillings drawn from a seed of their own, the same on every run.
    Games::FastFood::FillingSeed::source = [n = 1000u]() mutable { return n++; };
    LoadCounter(h);
    Reveal(h);
  }
  void TearDown() override {
    Games::FastFood::FillingSeed::source = nullptr;
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  // Notes the customers that came since the last look (and any that ran out of patience).
  void Look() {
    for (bool left : {true, false}) {
      Seen& s = seen[left ? 0 : 1];
      CustomerAnimBase* now = CustomerOf(left);
      if (s.who.get() == now) continue;
      if (auto* before = s.who.get(); before && before->_DoneCustomerProgess) ++timedOut;
      s.who = now;
      s.since = engine::Time::time();
    }
  }
  static CustomerAnimBase* CustomerOf(bool left) {
    return left ? static_cast<CustomerAnimBase*>(LeftCustomerAnim::Instance.get()) : RightCustomerAnim::Instance.get();
  }
  static bool Servable(bool left) {
    CustomerAnimBase* c = CustomerOf(left);
    const bool takes = left ? Main()->_isFirstCustomer : Main()->_IsSecondCustomer;
    if (c && c->_DoneCustomerProgess) return false;
    return takes && c && c->slot.Waiting() && !OrderOf(left).empty();
  }
  // The slot of the customer who has waited longest of those that can be served (waits for one).
  bool Next(bool& left) {
    for (double t = 0; t < 30; t += Harness::kFrame) {
      Look();
      const bool l = Servable(true), r = Servable(false);
      if (l || r) {
        left = l && (!r || seen[0].since <= seen[1].since);
        return true;
      }
      h.Frame();
    }
    return false;
  }
  // Makes the order of that slot and serves it; returns the seconds from the first piece to the serve.
  double MakeAndServe(bool left) {
    const double start = engine::Time::time();
    PlayOrder(h, OrderOf(left));
    Serve(h, TargetOf(left));
    const double took = engine::Time::time() - start;
    longestDish = std::max(longestDish, took);
    WaitForNextDish(h);
    return took;
  }
};

TEST_F(CounterChildPace, RightDishesInTurnKeepEveryLifeForThreeMinutes) {
  ChildPace pace;
  PlayTutorial(h);
  ASSERT_FALSE(Main()->isTutorial);
  const double end = engine::Time::time() + 180;
  int served = 0;
  double total = 0;
  while (engine::Time::time() < end) {
    bool left = true;
    ASSERT_TRUE(Next(left)) << "no customer came";
    const int before = Main()->score;
    total += MakeAndServe(left);
    ASSERT_EQ(Main()->score, before + 5) << "the dish for the " << (left ? "left" : "right") << " customer";
    ++served;
  }
  Look();
  std::printf("child pace: %d dishes, %.1f s each on average, %.1f s the longest\n", served, total / served,
              longestDish);
  EXPECT_EQ(Main()->lives, 3);
  for (const auto& heart : Main()->heartList) EXPECT_TRUE(heart->enabled());
  EXPECT_EQ(timedOut, 0);
  for (bool left : {true, false}) {
    if (CustomerAnimBase* c = CustomerOf(left)) {
      EXPECT_FALSE(c->_DoneCustomerProgess);
    }
  }
  EXPECT_GE(served, 6);
}

TEST_F(CounterChildPace, DoingNothingAfterTheTutorialEndsTheGame) {
  ChildPace pace;
  PlayTutorial(h);
  ASSERT_FALSE(Main()->isTutorial);
  const double limit = engine::Time::time() + 15 * 60;
  while (engine::Time::time() < limit && !Dialog()->gameOverPopup->isVisible) Wait(h, 1);
  EXPECT_TRUE(Dialog()->gameOverPopup->isVisible);
  EXPECT_EQ(Main()->lives, -1);
}

}  // namespace
}  // namespace counter_test
