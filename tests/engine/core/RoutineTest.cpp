/*
 * Checks how a component's routines are started, resumed, ended and stopped, and how its
 * operations are called by name, at once or after a delay. Runner's routines append to a log as
 * they pass each step, so a test can read how far one has come. The fixture gives every test a
 * fresh Runner on its own node; the test starts routines and then advances time through the
 * harness by frames or seconds. Base and Derived do the same for named operations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/Harness.h"

using namespace engine;

namespace {

struct Runner : Component {
  ENGINE_COMPONENT(Runner)
  std::vector<std::string> log;

  // Three segments: "a" is logged on starting, "b" after one second of scaled time, "c" one frame
  // after that.
  Routine Steps() {
    log.push_back("a");
    co_await Wait(1.0);
    log.push_back("b");
    co_await NextFrame();
    log.push_back("c");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
  Routine Realtime() {
    co_await WaitRealtime(0.5);
    log.push_back("real");
  }
  // The flag picks the side of the first suspension on which the exception is thrown: before it,
  // StartRoutine is still on the stack; after it, the frame step is resuming the routine.
  Routine Thrower(bool first) {
    if (first) throw std::runtime_error("boom-first");
    co_await NextFrame();
    throw std::runtime_error("boom-later");
  }
  Routine Child() {
    log.push_back("child-start");
    co_await Wait(0.5);
    log.push_back("child-end");
  }
  Routine Parent() {
    log.push_back("parent-start");
    co_await Child();
    log.push_back("parent-end");
  }
  Routine EndFrame() {
    co_await EndOfFrame();
    log.push_back("eof");
  }
};

struct RoutineTest : ::testing::Test {
  testing_support::Harness h;
  Runner* r = nullptr;
  void SetUp() override { r = Node::Create("runner")->Add<Runner>(); }
};

TEST_F(RoutineTest, StartRunsTheFirstSegmentSynchronously) {
  r->StartRoutine(r->Steps());
  EXPECT_EQ(r->log, (std::vector<std::string>{"a"}));
  // Leaves Wait(1.0) just short of its end, so the single frame below completes it. "c" needs a
  // frame of its own.
  h.Seconds(0.99);
  EXPECT_EQ(r->log.size(), 1u);
  h.Frame();
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b"}));
  h.Frame();
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutineTest, EndsOnDeactivateAndDestroyButNotOnDisable) {
  r->StartRoutine(r->Forever());
  h.Frames(2);
  // One tick from the start itself and one for each of the two frames. Two more frames while
  // disabled make 5, and the number then stays there.
  EXPECT_EQ(r->log.size(), 3u);
  r->SetEnabled(false);
  h.Frames(2);
  EXPECT_EQ(r->log.size(), 5u) << "disabling the component keeps its routines";
  r->SetEnabled(true);
  r->node()->SetActive(false);
  h.Frames(2);
  EXPECT_EQ(r->log.size(), 5u) << "deactivating the object ends them";
  r->node()->SetActive(true);
  h.Frames(2);
  EXPECT_EQ(r->log.size(), 5u) << "and they do not come back";

  r->StartRoutine(r->Forever());
  Destroy(r->node());
  // The routine must still be able to use the component in this frame.
  h.Frame();  // still runs this frame: destroy is deferred
  h.Frames(2);  // r is gone; nothing may touch it
}

TEST_F(RoutineTest, StartOnInactiveObjectDoesNothing) {
  r->node()->SetActive(false);
  auto handle = r->StartRoutine(r->Steps());
  // Not even the first segment runs, so "a" is missing from the log, and the caller gets an
  // invalid handle.
  EXPECT_FALSE(handle.valid());
  EXPECT_TRUE(r->log.empty());
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
  auto h1 = r->StartRoutine(r->Forever());
  r->StartRoutine("named", r->Realtime());
  r->StartRoutine(r->Steps());
  r->StopRoutine(h1);
  EXPECT_FALSE(h1.running());
  r->StopRoutine("named");
  // Long enough for the 0.5 second realtime wait, had it not been stopped by name, and for Steps
  // to reach "b". Steps is then waiting for its next frame, so stopping all routines here keeps
  // "c" out.
  h.Seconds(1.0);
  // The one tick comes from the start, before the routine was stopped.
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 1);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "real"), 0);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "b"), 1);
  r->StopAllRoutines();
  h.Frames(3);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "c"), 0);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
  r->StartRoutine(r->Steps());
  r->StartRoutine(r->Realtime());
  Time::SetTimeScale(0);
  // The harness keeps advancing real time at time scale 0, so the realtime wait ends while the
  // scaled one makes no progress.
  h.Seconds(2);
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "real"}));
  Time::SetTimeScale(1);
  // The scaled wait still needs its whole second; the extra 0.02 takes it past the end.
  h.Seconds(1.02);
  ASSERT_GE(r->log.size(), 3u);
  EXPECT_EQ(r->log[2], "b");
}

TEST_F(RoutineTest, ExceptionsReachTheStarterOrTheFrameStep) {
  // Thrown in the first segment, which runs inside StartRoutine, so the caller receives it.
  EXPECT_THROW(r->StartRoutine(r->Thrower(true)), std::runtime_error);
  r->StartRoutine(r->Thrower(false));
  EXPECT_THROW(h.Frame(), std::runtime_error);
  EXPECT_NO_THROW(h.Frames(2)) << "the failed routine is gone";
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
  r->StartRoutine(r->Parent());
  // The child's first segment also runs synchronously, inside the parent's start.
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start"}));
  h.Seconds(0.55);
  EXPECT_EQ(r->log.back(), "parent-end");
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterUpdates) {
  struct Starter : Component {
    ENGINE_COMPONENT(Starter)
    Runner* target = nullptr;
    void OnUpdate() override {
      // The routine is started from within an update, in one chosen frame only, so the log gets a
      // single entry.
      if (Time::frameCount() == 2) target->StartRoutine(target->EndFrame());
    }
  };
  Node::Create("s")->Add<Starter>()->target = r;
  h.Frame();
  h.Frame();
  EXPECT_EQ(r->log, (std::vector<std::string>{"eof"}));
}

TEST_F(RoutineTest, UntilPollsEachFrame) {
  struct Poller : Component {
    ENGINE_COMPONENT(Poller)
    int polls = 0;
    bool flag = false;
    bool done = false;
    // Inside this struct the name hides the Wait(seconds) used by the other routines.
    Routine Wait() {
      co_await Until([this] {
        ++polls;
        return flag;
      });
      done = true;
    }
  };
  auto* p = Node::Create("p")->Add<Poller>();
  p->StartRoutine(p->Wait());
  h.Frames(3);
  // One poll for each frame; starting the routine adds none.
  EXPECT_EQ(p->polls, 3);
  EXPECT_FALSE(p->done);
  p->flag = true;
  h.Frame();
  EXPECT_TRUE(p->done);
}

TEST_F(RoutineTest, StoppingItselfFromInsideIsSafe) {
  struct SelfStop : Component {
    ENGINE_COMPONENT(SelfStop)
    int after = 0;
    Routine Run() {
      co_await NextFrame();
      // The routine is ended while its own code is running, so its state has to last until the
      // next co_await. That is where it stops for good: the second increment is not reached and
      // the result is 1.
      node()->SetActive(false);  // ends this very routine
      ++after;                   // the segment still finishes
      co_await NextFrame();
      ++after;
    }
  };
  auto* s = Node::Create("s")->Add<SelfStop>();
  s->StartRoutine(s->Run());
  h.Frames(3);
  EXPECT_EQ(s->after, 1);
}

// ---------------------------------------------------------------- delayed invocations

struct Base : Component {
  ENGINE_COMPONENT(Base)
  ENGINE_OPS(Base, Component, {"Ping", &Base::Ping})
  std::vector<std::string> calls;
  // Virtual, so a call through the registered member pointer reaches the override in Derived,
  // which registers no operation itself.
  virtual void Ping() { calls.push_back("base"); }
};
struct Derived : Base {
  ENGINE_COMPONENT(Derived)
  void Ping() override { calls.push_back("derived"); }
};

TEST_F(RoutineTest, InvokeCallsTheMostDerivedOverrideAfterTheDelay) {
  auto* d = Node::Create("d")->Add<Derived>();
  d->Invoke("Ping", 0.5f);
  EXPECT_TRUE(d->IsInvoking("Ping"));
  // 0.45 seconds is short of the 0.5 delay; the next 0.1 makes 0.55.
  h.Seconds(0.45);
  EXPECT_TRUE(d->calls.empty());
  h.Seconds(0.1);
  EXPECT_EQ(d->calls, (std::vector<std::string>{"derived"}));
  EXPECT_FALSE(d->IsInvoking("Ping"));
}

TEST_F(RoutineTest, InvokeSurvivesDeactivationRepeatsAndEndsOnDestroy) {
  auto* d = Node::Create("d")->Add<Derived>();
  d->InvokeRepeating("Ping", 0.1f, 0.1f);
  d->node()->SetActive(false);
  // Calls fall due at 0.1, 0.2 and 0.3 seconds, giving 3. Unlike a routine, a repeating call goes
  // on while its node is inactive.
  h.Seconds(0.35);
  EXPECT_EQ(d->calls.size(), 3u);
  // Cancelling another name leaves the pending "Ping" alone.
  d->CancelInvoke("Other");
  EXPECT_TRUE(d->IsInvoking());
  d->CancelInvoke("Ping");
  h.Seconds(0.3);
  EXPECT_EQ(d->calls.size(), 3u);
  d->Invoke("Ping", 0.1f);
  Destroy(d->node());
  h.Seconds(0.3);  // must not touch the destroyed component
}

TEST_F(RoutineTest, SendMessageReachesEveryComponentWithTheOperation) {
  Node* n = Node::Create("n");
  auto* a = n->Add<Base>();
  auto* b = n->Add<Derived>();
  // Has no operation of that name and is passed over. The result is true if some component took
  // the message.
  n->Add<Runner>();
  EXPECT_TRUE(n->SendMessage("Ping"));
  EXPECT_FALSE(n->SendMessage("Nope"));
  EXPECT_EQ(a->calls, (std::vector<std::string>{"base"}));
  EXPECT_EQ(b->calls, (std::vector<std::string>{"derived"}));
}

}  // namespace
