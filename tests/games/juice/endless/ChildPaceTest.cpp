// The endless counter at a child's pace: a child who looks a moment before every step and makes
// each order right, one juice at a time and the customer who has waited longest first, keeps every
// heart for three minutes; the customers wait long enough for that; a child who does nothing
// still loses the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "EndlessPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/views/UIPopUPMenu.h"

namespace juice_endless_test {
namespace {

using testing_support::ChildPace;

struct JuiceChildPace : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(6);
    LoadCounter(h);
    Reveal(h);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  // The customer of a side, once it can be served and is not `served` (the one just served, still
  // walking off); null when none comes within `limit` seconds.
  CounterCustomer* ServableOn(bool left, const CounterCustomer* served, double limit = 30) {
    for (double t = 0; t < limit; t += Harness::kFrame) {
      CounterCustomer* c = left ? static_cast<CounterCustomer*>(LeftCharacterAnim::instance.get())
                                : static_cast<CounterCustomer*>(RightCharacterAnim::instance.get());
      const bool servable = left ? Main()->_IsFirstCustomer : Main()->_IsSEcondCustomer;
      if (c && c != served && servable) return c;
      h.Frame();
    }
    return nullptr;
  }
};

TEST_F(JuiceChildPace, RightJuicesOneAtATimeKeepEveryHeartForThreeMinutes) {
  ChildPace pace;
  const double start = engine::Time::time();
  PlayGuidedDish(h);
  ASSERT_FALSE(Main()->isTutorial);
  // Both customers stay until they are served: a new one comes only on the side just served, so the
  // customer on the other side is always the one that has waited longest.
  bool left = true;
  const CounterCustomer* served[2] = {nullptr, nullptr};
  int serves = 0;
  double longestDish = 0;
  while (engine::Time::time() - start < 180) {
    CounterCustomer* customer = ServableOn(left, served[left ? 0 : 1]);
    ASSERT_NE(customer, nullptr) << "nobody came on the " << (left ? "left" : "right");
    const auto recipe = left ? LeftOrder() : RightOrder();
    const double dishStart = engine::Time::time();
    MakeDish(h, recipe);
    if (left)
      ServeLeft(h);
    else
      ServeRight(h);
    longestDish = std::max(longestDish, engine::Time::time() - dishStart);
    ASSERT_EQ(Main()->score, 5 * (serves + 1)) << "serve " << serves + 1 << " was not taken";
    ++serves;
    served[left ? 0 : 1] = customer;
    left = !left;
    WaitForStations(h);
  }
  EXPECT_EQ(Main()->lives, 3);
  for (const auto& heart : Main()->heartList) EXPECT_TRUE(heart->enabled());
  for (const CounterCustomer* c : {static_cast<const CounterCustomer*>(LeftCharacterAnim::instance.get()),
                                   static_cast<const CounterCustomer*>(RightCharacterAnim::instance.get())})
    if (c) {
      EXPECT_FALSE(c->_DoneCustomerProgess) << "a customer ran out of patience";
    }
  EXPECT_GE(serves, 4);
  // The rule every counter keeps: a customer waits, from the moment it can be served, at least 2.5
  // times as long as a child takes for one dish (the child may be making the other customer's first).
  EXPECT_GE(PatienceOnceServable(), 2.5 * longestDish) << "the longest dish took " << longestDish << " s";
}

TEST_F(JuiceChildPace, DoingNothingStillEndsTheGame) {
  ChildPace pace;
  PlayGuidedDish(h);
  ASSERT_FALSE(Main()->isTutorial);
  for (int i = 0; i < 15 * 60 && Main()->lives >= 0; ++i) Wait(h, 1);
  EXPECT_EQ(Main()->lives, -1);
  Wait(h, 0.5 + 2.5 + 0.5);
  EXPECT_TRUE(Dialog()->gameOverPopup->isVisible);
}

}  // namespace
}  // namespace juice_endless_test
