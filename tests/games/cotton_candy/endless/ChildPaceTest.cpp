// The cotton-candy counter at a child's pace: a child who looks a moment before each tap and drag
// and makes each candy right, one at a time, for the customer who has waited longest, keeps every
// life for three minutes; a child who does nothing after the tutorial still loses the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "EndlessPlay.h"

namespace cotton_endless_test {
namespace {

using testing_support::ChildPace;

// Watches the counter's two places: each customer that comes, in the order it came, and each one
// that ran out of patience.
struct Arrivals : engine::Component {
  ENGINE_COMPONENT(Arrivals)
  std::vector<engine::Ref<Node>> came;
  std::vector<engine::Ref<Node>> timedOut;
  void OnUpdate() override {
    auto* core = Core();
    if (!core) return;
    for (Node* c : {core->firstCaracterCandy.get(), core->secondCaracterCandy.get()}) {
      auto* cloud = c ? c->Get<CloudAnimBase>() : nullptr;
      if (!cloud) continue;
      auto known = [c](const std::vector<engine::Ref<Node>>& list) {
        return std::any_of(list.begin(), list.end(), [c](const engine::Ref<Node>& n) { return n.get() == c; });
      };
      if (!known(came)) came.push_back(c);
      if (cloud->_DoneCustomerProgess && !known(timedOut)) timedOut.push_back(c);
    }
  }
};

struct CottonChildPace : CottonCounter {
  // The customer that has waited longest among those still waiting at the counter.
  static Node* Longest(const Arrivals& a) {
    for (const auto& c : a.came)
      if (Node* n = c.get())
        if (auto* cloud = n->Get<CloudAnimBase>(); cloud && cloud->slot.Waiting()) return n;
    return nullptr;
  }
  // Its order can be read: the order cloud has grown.
  static bool OrderShown(Node* customer) {
    auto* cloud = customer->Get<CloudAnimBase>();
    return cloud && cloud->cloud3 && cloud->cloud3->localScale().x >= 1;
  }
  // Steps until the counter takes a new candy: the candy is back home, draggable, and nothing blocks.
  void UntilTheCounterIsReady() {
    for (int f = 0; f < 30 * 10; ++f) {
      auto* d = Core()->candyDoneObj->Get<engine::ui::Draggable>();
      if (d->enabled() && !Core()->blockImg->enabled() && Core()->selectedCandy.empty()) return;
      Wait(h, 1.0 / 30);
    }
    ADD_FAILURE() << "the counter stayed busy";
  }
  // A customer's patience from the moment it can be served to its time-out: its hearts start 0.5 s
  // after the order cloud begins to grow, and it can be served a second after that cloud has grown.
  static double Patience(const CloudAnimBase& c) {
    const auto hearts = static_cast<double>(c.healthPanel->childCount());
    return 0.5 + hearts * c.delayCustomerLives - (c.delayCloudAnim + 1.0);
  }
};

TEST_F(CottonChildPace, ARightCandyForEachCustomerInTurnKeepsEveryLifeForThreeMinutes) {
  ChildPace pace;
  PlayTheTutorial();
  auto* arrivals = Core()->node()->Add<Arrivals>();
  const double end = engine::Time::time() + 180;
  int served = 0;
  double longestDish = 0;
  while (engine::Time::time() < end) {
    Node* customer = Longest(*arrivals);
    if (!customer || !OrderShown(customer)) {
      Wait(h, 1.0 / 30);
      continue;
    }
    const bool right = customer == Core()->secondCaracterCandy.get();
    const auto order = right ? Core()->rightCustomer : Core()->leftCustomer;
    const int before = Core()->score;
    const double start = engine::Time::time();
    Build(order);
    ServeTo(right ? "RightCharacterCandy" : "LeftCharacterCandy");
    longestDish = std::max(longestDish, engine::Time::time() - start);
    ASSERT_EQ(Core()->score, before + DecorationsMenuScript::kServeScore) << "candy " << served + 1 << " was served";
    ++served;
    UntilTheCounterIsReady();
  }
  Wait(h, 4);  // a time-out's life goes 2 s after it
  std::printf("a child's candy takes %.1f s at most; %d served in 180 s\n", longestDish, served);
  EXPECT_EQ(Core()->lives, 3);
  EXPECT_TRUE(arrivals->timedOut.empty()) << arrivals->timedOut.size() << " customers ran out of patience";
  EXPECT_GE(served, 5);
  // The counter's rule: a customer waits at least 2.5 candies' time (the child may be making the
  // other customer's candy first).
  ASSERT_NE(LeftCustomer(), nullptr);
  EXPECT_GE(Patience(*LeftCustomer()), 2.5 * longestDish);
}

TEST_F(CottonChildPace, AChildWhoDoesNothingAfterTheTutorialLosesTheGame) {
  ChildPace pace;
  PlayTheTutorial();
  for (int s = 0; s < 15 * 60 && !DialogShown(); ++s) Wait(h, 1);
  EXPECT_TRUE(DialogShown());
  EXPECT_TRUE(Core()->_IsGameOver);
  EXPECT_EQ(Core()->score, 0);
}

}  // namespace
}  // namespace cotton_endless_test
