// The popcorn counter at a child's pace: a child who looks a moment before each tap and drag and
// makes each box right, one at a time, for the customer who has waited longest, keeps every life
// for three minutes; a child who does nothing after the tutorial still loses the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "EndlessPlay.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Draggable.h"

namespace popcorn_endless_test {
namespace {

using testing_support::ChildPace;

// Watches the counter's two places: each customer that comes, in the order it came, and each one
// that ran out of patience.
struct Arrivals : engine::Component {
  ENGINE_COMPONENT(Arrivals)
  std::vector<engine::Ref<Node>> came;
  std::vector<engine::Ref<Node>> timedOut;

  static bool Known(const std::vector<engine::Ref<Node>>& list, const Node* n) {
    return std::any_of(list.begin(), list.end(), [n](const engine::Ref<Node>& r) { return r.get() == n; });
  }
  void OnUpdate() override {
    auto* m = Main();
    if (!m) return;
    for (Node* c : {m->LeftCustomerObject.get(), m->RightCustomerObject.get()}) {
      auto* customer = c ? c->Get<SideCustomer>() : nullptr;
      if (!customer) continue;
      if (!Known(came, c)) came.push_back(c);
      if (customer->_DoneCustomerProgess && !Known(timedOut, c)) timedOut.push_back(c);
    }
  }
};

struct PopcornChildPace : ::testing::Test {
  Harness h;

  void SetUp() override {
    engine::Random::Seed(11);
    engine::Log::SetEcho(false);
    LoadCounter(h);
    h.Frame();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }

  // The customer that has waited longest among those still waiting at the counter.
  static Node* Longest(const Arrivals& a) {
    for (const auto& c : a.came)
      if (Node* n = c.get())
        if (auto* customer = n->Get<SideCustomer>(); customer && customer->slot.Waiting()) return n;
    return nullptr;
  }
  // Its order can be read: its bubble is open.
  static bool OrderShown(const Node* customer) {
    auto* c = customer->Get<SideCustomer>();
    return c && c->popUpImg && c->popUpImg->color.a >= 1;
  }
  // Steps until a new box can be taken from the row.
  void UntilTheRowIsOpen() {
    for (int f = 0; f < 30 * 10; ++f) {
      Node* box = Live(BoxName(0));
      if (box && Main()->currentPhase == 0 && box->Get<engine::ui::Draggable>()->enabled()) return;
      Wait(h, 1.0 / 30);
    }
    ADD_FAILURE() << "the row of boxes stayed shut";
  }
  // A customer's patience from the moment it can be served to its time-out, by the scene's values:
  // its hearts start 0.5 s after its walk, and it can be served a second after its bubble is open.
  static double Patience(const SideCustomer& c) {
    const auto hearts = static_cast<double>(c.healthPanel->childCount());
    return 0.5 + hearts * c.delayCustomerLives - (c.popupAnim + 1.0);
  }
};

TEST_F(PopcornChildPace, ARightBoxForEachCustomerInTurnKeepsEveryLifeForThreeMinutes) {
  ChildPace pace;
  Reveal(h);
  PlayTutorial(h);
  auto* arrivals = Main()->node()->Add<Arrivals>();
  const double end = engine::Time::time() + 180;
  int served = 0;
  double longestDish = 0;
  while (engine::Time::time() < end) {
    Node* customer = Longest(*arrivals);
    if (!customer || !OrderShown(customer)) {
      Wait(h, 1.0 / 30);
      continue;
    }
    const bool left = customer == Main()->LeftCustomerObject.get();
    const Order o = OrderOf(left);
    ASSERT_GE(o.box, 0);
    const int before = Main()->score;
    const double start = engine::Time::time();
    MakeBox(h, o.box, o.topping);
    ServeTo(h, left);
    longestDish = std::max(longestDish, engine::Time::time() - start);
    ASSERT_EQ(Main()->score, before + 5) << "box " << served + 1 << " was served";
    ++served;
    UntilTheRowIsOpen();
  }
  Wait(h, 4);  // a time-out's life goes 2 s after it
  std::printf("a child's box takes %.1f s at most; %d served in 180 s\n", longestDish, served);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_TRUE(arrivals->timedOut.empty()) << arrivals->timedOut.size() << " customers ran out of patience";
  EXPECT_GE(served, 4);
  // The counter's rule: a customer waits at least 2.5 boxes' time (the child may be making the
  // other customer's box first).
  for (Node* n : {Main()->leftCustomer.get(), Main()->rightCustomer.get()})
    EXPECT_GE(Patience(*n->Get<SideCustomer>()), 2.5 * longestDish) << n->name;
}

TEST_F(PopcornChildPace, AChildWhoDoesNothingAfterTheTutorialLosesTheGame) {
  ChildPace pace;
  Reveal(h);
  PlayTutorial(h);
  for (int s = 0; s < 15 * 60 && !Main()->_IsGameOver; ++s) h.Seconds(1, 1.0 / 15);
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_EQ(Main()->lives, -1);
  Wait(h, 3.2);
  EXPECT_TRUE(Dialog()->gameOverPopup->isVisible);
  EXPECT_EQ(Main()->score, 0);
}

}  // namespace
}  // namespace popcorn_endless_test
