// The delay timer: the action runs once after the delay in scaled time, on the given component,
// and never when that component's object goes away first.
#include "KitFixture.h"
#include "engine/core/Node.h"
#include "shell/kit/Timer.h"

using namespace engine;
using kit_test::KitTest;

namespace {

// Schedules actions on a bare component and steps scaled game time past their due moments,
// counting the runs. Timer::behaviour is shared static state that names the component of the
// latest Schedule call, while the pending calls themselves stay separate. The actions capture test
// locals by reference, so they must have run or been dropped before those locals go out of scope.
struct Caller : Component {
  ENGINE_COMPONENT(Caller)
};

Caller* MakeCaller(const char* name = "Caller") { return Node::Create(name)->Add<Caller>(); }

}  // namespace

using TimerSchedule = KitTest;

TEST_F(TimerSchedule, RunsOnceAfterTheDelay) {
  auto* c = MakeCaller();
  int runs = 0;
  double ranAt = -1;
  const double start = Time::time();
  Timer::Schedule(c, 0.5f, [&] {
    ++runs;
    ranAt = Time::time() - start;
  });
  EXPECT_EQ(Timer::behaviour.get(), c);
  h.Seconds(0.45);
  EXPECT_EQ(runs, 0);
  // Brings the total to 0.55 s, just past the 0.5 s delay.
  h.Seconds(0.1);
  EXPECT_EQ(runs, 1);
  // The action can only run on a frame step, so it may come up to one frame late.
  EXPECT_NEAR(ranAt, 0.5, testing_support::Harness::kFrame + 1e-9);
  h.Seconds(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerSchedule, DroppedWhenTheObjectGoesAwayFirst) {
  enum class Gone { Deactivated, Destroyed, ParentDeactivated, ParentDestroyed };
  for (Gone gone : {Gone::Deactivated, Gone::Destroyed, Gone::ParentDeactivated, Gone::ParentDestroyed}) {
    Node* parent = Node::Create("Parent");
    Node* n = Node::Create("Caller", parent);
    auto* c = n->Add<Caller>();
    // A fresh flag for each way of going away, so one pass cannot hide the result of another.
    bool ran = false;
    Timer::Schedule(c, 0.5f, [&] { ran = true; });
    h.Seconds(0.2);
    switch (gone) {
      case Gone::Deactivated: n->SetActive(false); break;
      case Gone::Destroyed: Destroy(n); break;
      case Gone::ParentDeactivated: parent->SetActive(false); break;
      case Gone::ParentDestroyed: Destroy(parent); break;
    }
    h.Seconds(0.1);
    // Coming back does not bring the action back.
    if (gone == Gone::Deactivated) n->SetActive(true);
    if (gone == Gone::ParentDeactivated) parent->SetActive(true);
    // Runs to 1.3 s after scheduling, well past the due time at 0.5 s.
    h.Seconds(1);
    EXPECT_FALSE(ran) << static_cast<int>(gone);
    if (gone == Gone::Deactivated || gone == Gone::ParentDeactivated) Destroy(parent);
    h.Frame();
  }
}

TEST_F(TimerSchedule, CountsScaledTime) {
  auto* c = MakeCaller();
  bool ran = false;
  Timer::Schedule(c, 0.5f, [&] { ran = true; });
  h.Seconds(0.3);
  Time::SetTimeScale(0);
  // At time scale 0 these 5 s add nothing: 0.3 s have been counted and 0.2 s are still to go.
  h.Seconds(5);
  EXPECT_FALSE(ran);
  Time::SetTimeScale(0.5f);
  h.Seconds(0.35);  // 0.175 s of game time: 0.475 in all
  EXPECT_FALSE(ran);
  // Adds 0.05 s of game time, 0.525 in all, which passes the delay.
  h.Seconds(0.1);
  EXPECT_TRUE(ran);
}

TEST_F(TimerSchedule, PendingCallsAreIndependent) {
  auto* a = MakeCaller("A");
  auto* b = MakeCaller("B");
  int aRuns = 0, bRuns = 0, bLateRuns = 0;
  Timer::Schedule(a, 0.3f, [&] { ++aRuns; });
  Timer::Schedule(b, 0.6f, [&] { ++bRuns; });
  Timer::Schedule(b, 0.9f, [&] { ++bLateRuns; });
  EXPECT_EQ(Timer::behaviour.get(), b);
  a->node()->SetActive(false);  // drops only a's call
  // At 0.7 s b's first call (0.6) is due and its second (0.9) is not; the next 0.3 s reach 1.0 and
  // bring that one in.
  h.Seconds(0.7);
  EXPECT_EQ(bRuns, 1);
  EXPECT_EQ(bLateRuns, 0);
  h.Seconds(0.3);
  EXPECT_EQ(aRuns, 0);
  EXPECT_EQ(bLateRuns, 1);
}

TEST_F(TimerSchedule, WithoutAComponentNothingRuns) {
  bool ran = false;
  Timer::Schedule(nullptr, 0.1f, [&] { ran = true; });
  // The call without a component still shows in the shared field: it reads null afterwards.
  EXPECT_EQ(Timer::behaviour.get(), nullptr);
  h.Seconds(0.5);
  EXPECT_FALSE(ran);
}
