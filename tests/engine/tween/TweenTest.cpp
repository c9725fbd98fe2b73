/*
 * Drives single tweens through short runs and checks values, callbacks and handles after known
 * times. Step(n) plays n frames of 0.1 s; where odd frame lengths matter, the harness is driven
 * directly. A tween reads its start value at its first update after any delay, writes through its
 * target or setter on each later frame, and ends on its exact end value. The tests also cover ends
 * that come early: kill, completion, destroyed targets, linked objects and the engine itself going
 * away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace tween_tests;

namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesWorldAndLocalPositionsWithTheDefaultOutQuadEase) {
  Node* parent = Node::Create("parent");
  parent->SetLocalPosition({100, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  Node* world = Node::Create("world", parent);
  Node* local = Node::Create("local", parent);
  // A new child stands at its parent's place, so the world move runs from (100, 0, 0). Three
  // quarters of the way is 100 + 30 and 0 + 15. LocalMove takes its target in the parent's space.
  Tween::Move(world, {140, 20, 0}, 1);
  Tween::LocalMove(local, {10, -10, 0}, 1);
  Step(5);
  // OutQuad at half time has covered three quarters of the way.
  ExpectVec(world->position(), {130, 15, 0});
  ExpectVec(local->localPosition(), {7.5f, -7.5f, 0});
  Step(5);
  ExpectVec(world->position(), {140, 20, 0});
  // The parent stands at x 100 with scale 2, so the world offset (40, 20) is (20, 10) in its
  // space.
  ExpectVec(world->localPosition(), {20, 10, 0});
  EXPECT_EQ(local->localPosition(), (Vec3{10, -10, 0}));
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesFree) {
  Node* n = Node::Create("n");
  n->SetLocalPosition({1, 2, 3});
  Tween::LocalMoveX(n, 11, 1).SetEase(Ease::Linear);
  Tween::LocalMoveY(n, 22, 0.5f).SetEase(Ease::Linear);
  // At 0.3 s: x is 1 + 0.3 * 10 = 4, and y, with half the duration, is 2 + 0.6 * 20 = 14. Neither
  // tween may write back an old value of the other's axis.
  Step(3);
  ExpectVec(n->localPosition(), {4, 14, 3});
  // If a single-axis tween stored the whole vector at its start, the next frame would undo this z.
  n->SetLocalPosition({n->localPosition().x, n->localPosition().y, -5});  // someone else moves z
  Step(7);
  EXPECT_EQ(n->localPosition(), (Vec3{11, 22, -5}));

  Node* p = Node::Create("p");
  p->SetLocalPosition({0, 100, 0});
  Node* c = Node::Create("c", p);
  c->SetLocalPosition({5, 0, 0});
  // The target is in world space: 150 under a parent at y 100 ends at local 50.
  Tween::MoveY(c, 150, 1);
  Tween::MoveZ(c, 7, 1);
  Step(10);
  ExpectVec(c->position(), {5, 150, 7});
  ExpectVec(c->localPosition(), {5, 50, 7});
}

TEST_F(TweenTest, ScalesUniformlyOrPerAxis) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b");
  Tween::Scale(a, 1.15f, 0.3f);
  Tween::Scale(b, Vec3{0.4f, 2, 1}, 0.3f);
  Step(3);
  // Three frames are the whole duration, so the results are compared exactly.
  EXPECT_EQ(a->localScale(), (Vec3{1.15f, 1.15f, 1.15f}));
  EXPECT_EQ(b->localScale(), (Vec3{0.4f, 2, 1}));
}

TEST_F(TweenTest, StartValuesAreReadAtTheFirstUpdateAfterTheDelay) {
  Box b;
  int starts = 0;
  Value(b, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
  Step(3);
  b.value = 5;  // changed during the delay: the tween must start from here
  Step(1);
  EXPECT_EQ(b.value, 5) << "nothing is written during the delay";
  EXPECT_EQ(starts, 0);
  // The start value is 5, not the 0 that b had when the tween was made: 5 + 5 * 0.75 = 8.75.
  Step(6);  // 1.0 s: 0.5 s into the tween
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(b.value, 5 + 5 * 0.75f, 1e-3f);
  Step(5);
  EXPECT_EQ(b.value, 10);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, AFinishedTweenWritesExactlyItsEndValue) {
  // Odd durations and frame lengths, so the last frame overshoots the end.
  const Ease eases[] = {Ease::OutQuad, Ease::Linear, Ease::InOutSine, Ease::OutBack,
                        Ease::OutElastic, Ease::InOutBounce, Ease::OutExpo, Ease::InCirc};
  // Computing from + (to - from) in floats can miss the end by a rounding error, above all for a
  // range such as -7.3 to 123.45. The comparisons below are exact, so the end value itself has to
  // be written.
  const std::pair<float, float> ranges[] = {{0.3f, 0.5f}, {0.0f, 1.0f}, {1.0f, 0.1f}, {-7.3f, 123.45f}};
  for (Ease e : eases) {
    for (auto [from, to] : ranges) {
      Box b;
      b.value = from;
      b.color = Color{0.2f, 0.4f, 0.6f, from};
      // The functions hold this raw pointer, so the box must outlive both tweens. They last 0.37 s
      // and 0.41 s, and the 40 frames below run for about 0.67 s before the box goes out of scope.
      Box* p = &b;
      Value(b, to, 0.37f).SetEase(e);
      Tween::To(p, [p] { return p->color; }, [p](Color c) { p->color = c; }, Color{0.9f, 0.1f, 0.3f, to}, 0.41f)
          .SetEase(e);
      h.Frames(40, 1.0 / 60);
      SCOPED_TRACE(static_cast<int>(e));
      EXPECT_EQ(b.value, to);
      EXPECT_EQ(b.color, (Color{0.9f, 0.1f, 0.3f, to}));
    }
  }
  Box yoyo;
  yoyo.value = 0.3f;
  Value(yoyo, 0.5f, 0.37f).SetLoops(2, LoopType::Yoyo);
  // One second, well beyond the two loops of 0.37 s.
  h.Frames(60, 1.0 / 60);
  EXPECT_EQ(yoyo.value, 0.3f) << "an even number of Yoyo loops ends on the start value";
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheLaterWritesLast) {
  Box b;
  std::vector<std::string> done;
  Value(b, 10, 1).SetEase(Ease::Linear).OnComplete([&] { done.push_back("first"); });
  Value(b, -10, 2).SetEase(Ease::Linear).OnComplete([&] { done.push_back("second"); });
  // Both start in this frame. The second one reads 1 as its start, so its whole way is from 1 to
  // -10, or -11. After 0.1 s of 2 s it has covered 0.05 of that: 0.45.
  Step(1);
  // The first writes 1; the second, updated after it, starts from there and writes last.
  EXPECT_NEAR(b.value, 1 - 11 * 0.05f, 1e-4f);
  Step(4);
  EXPECT_NEAR(b.value, 1 - 11 * 0.25f, 1e-3f) << "the tween made last wins each frame";
  // 1.0 s: the first is done, although its values were overwritten in every frame.
  Step(5);
  EXPECT_EQ(done, std::vector<std::string>{"first"});
  // From here on only the second one writes; it keeps its own course.
  Step(5);
  EXPECT_NEAR(b.value, 1 - 11 * 0.75f, 1e-3f);
  Step(5);
  EXPECT_EQ(b.value, -10);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
  Node* n = Node::Create("n");
  int updates = 0, completes = 0;
  Tween t = Tween::Move(n, {100, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  Step(3);
  Destroy(n);
  Step(1);  // the node goes at the end of this frame
  // Counted only after the frame in which the node goes, since that frame may still have called
  // OnUpdate.
  const int updatesBefore = updates;
  Step(10);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());

  // A target that is not a scene object: once it is freed the getter and setter (which hold it
  // raw) must never run again; the address sanitizer would catch them.
  auto box = std::make_unique<Box>();
  int boxCallbacks = 0;
  // The box is freed 0.1 s into a delay of 0.2 s, before the start value is read. Neither the
  // getter nor a callback may run after that.
  Tween bt = Value(*box, 5, 1).SetDelay(0.2f).OnStart([&] { ++boxCallbacks; }).OnComplete([&] { ++boxCallbacks; });
  Step(1);
  box.reset();
  Step(20);
  EXPECT_EQ(boxCallbacks, 0);
  EXPECT_FALSE(bt.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A coin flies to a customer; its completion reaches into the customer (held raw). Linked to the
// customer, the flight ends silently once the customer goes, however the flight is driven.
TEST_F(TweenTest, ATweenLinkedToASecondObjectEndsSilentlyWhenThatObjectGoes) {
  struct Customer : Component {
    ENGINE_COMPONENT(Customer)
    int coins = 0;
  };
  // Run lets the frames finish the flight, Complete jumps to its end by hand, and Sequence puts it
  // inside a linked sequence with the payment as a callback.
  enum class Drive { Run, Complete, Sequence };
  for (Drive drive : {Drive::Run, Drive::Complete, Drive::Sequence}) {
    for (bool customerLeaves : {false, true}) {
      SCOPED_TRACE(testing::Message() << "drive " << static_cast<int>(drive) << " leaves " << customerLeaves);
      Node* coin = Node::Create("coin");
      Node* who = Node::Create("customer");
      Customer* customer = who->Add<Customer>();
      int callbacks = 0;
      // The customer is held as a raw pointer, so a payment after the customer is gone would touch
      // freed memory. The link has to prevent that.
      auto pay = [&callbacks, customer] {
        ++callbacks;
        ++customer->coins;
      };
      Tween flight = Tween::Move(coin, {300, 0, 0}, 1).SetEase(Ease::Linear);
      Sequence seq;
      if (drive == Drive::Sequence) {
        seq = Sequence::Create();
        // The link belongs to the sequence here, so it covers the flight and the callback
        // together.
        seq.Append(flight).AppendCallback(pay).SetLink(who);
      } else {
        flight.SetLink(who).OnUpdate([&callbacks] { ++callbacks; }).OnComplete(pay);
      }
      Step(4);  // 0.4 s of the 1 s flight
      if (customerLeaves) {
        Destroy(who);
        Step(1);  // gone at the end of this frame
      }
      // Taken after the customer is really gone; what ran before that is allowed.
      const int before = callbacks;
      const float x = coin->position().x;
      // Completing by hand must respect the link too: with the customer gone it neither pays nor
      // moves the coin.
      if (drive == Drive::Complete) flight.Complete();
      // 2 s, far more than the 0.6 s left, so a flight that wrongly went on would show in the
      // position or the count.
      Step(20);
      if (customerLeaves) {
        EXPECT_EQ(callbacks, before);
        EXPECT_NEAR(coin->position().x, x, 1e-3f) << "nothing written after the linked object went";
        EXPECT_FALSE(drive == Drive::Sequence ? seq.IsActive() : flight.IsActive());
      } else {
        // Exactly one payment, also when Complete() is followed by more frames.
        EXPECT_EQ(customer->coins, 1);
        EXPECT_NEAR(coin->position().x, 300, 1e-3f);
        Destroy(who);
      }
      // Both nodes must be gone before the next case, so that no tween or node leaks into its
      // count.
      Destroy(coin);
      Step(1);
      EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
  }
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensWhileUnscaledOnesRun) {
  Box scaled, unscaled;
  Value(scaled, 10, 1).SetEase(Ease::Linear);
  bool unscaledDone = false;
  Value(unscaled, 10, 1).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { unscaledDone = true; });
  Step(2);
  Time::SetTimeScale(0);
  scaled.value = 42;  // a held tween writes nothing
  // The unscaled tween has now had 0.2 + 0.8 = 1 s and is done; the scaled one still stands at 0.2
  // s.
  Step(8);
  EXPECT_EQ(scaled.value, 42);
  EXPECT_TRUE(unscaledDone);
  EXPECT_EQ(unscaled.value, 10);
  Time::SetTimeScale(1);
  // 0.2 + 0.3 = 0.5 s of scaled time. The value follows from the tween's own start of 0, so the 42
  // is overwritten instead of becoming a new start.
  Step(3);
  EXPECT_NEAR(scaled.value, 5, 1e-3f) << "resumes at 0.5 s, where it was held";
  Time::SetTimeScale(2);
  // Three frames at double speed are 0.6 s, enough for the remaining 0.5 s.
  Step(3);
  EXPECT_EQ(scaled.value, 10);
}

TEST_F(TweenTest, LoopsRestartYoyoOrIncrementAndCompleteOnceAfterTheLast) {
  struct Case {
    LoopType type;
    float at1_3, atEnd;
  };
  // At 1.3 s the second loop is 0.3 done: Restart gives 3, Yoyo 10 - 3 = 7, Incremental 10 + 3 =
  // 13. After three loops Yoyo has ended on a forward pass, at 10, and Incremental has added 10
  // three times.
  const Case cases[] = {{LoopType::Restart, 3, 10}, {LoopType::Yoyo, 7, 10}, {LoopType::Incremental, 13, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Box b;
    int completes = 0;
    Tween t = Value(b, 10, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completes; });
    Step(13);
    EXPECT_NEAR(b.value, c.at1_3, 1e-3f);
    // 2.9 s, one frame before the end of the third loop, so OnComplete must not have come at
    // either loop border.
    Step(16);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    Step(1);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(b.value, c.atEnd, 1e-4f);
    EXPECT_FALSE(t.IsActive());
    Step(5);
    EXPECT_EQ(completes, 1);
  }

  Box forever;
  bool done = false;
  Tween f = Value(forever, 10, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { done = true; });
  // 10.5 s is halfway through the eleventh loop. The tolerance is wider because rounding adds up
  // over 105 frames.
  Step(105);
  EXPECT_TRUE(f.IsActive());
  EXPECT_FALSE(done);
  EXPECT_NEAR(forever.value, 5, 1e-2f);
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrBeyond360) {
  Node* shortWay = Node::Create("short");
  shortWay->SetLocalEulerAngles({0, 0, 10});
  // The plain difference is 340 degrees; the short way is -20, so half of it arrives at 0.
  Tween::LocalRotate(shortWay, {0, 0, 350}, 1).SetEase(Ease::Linear);
  Node* spin = Node::Create("spin");
  // Beyond360 takes the number as given: 720 in 2 s is 180 after 0.5 s and 540 after 1.5 s. The
  // angle read back is not folded into one turn.
  Tween::LocalRotate(spin, {0, 0, 720}, 2, RotateMode::Beyond360).SetEase(Ease::Linear);
  Step(5);
  EXPECT_NEAR(shortWay->localEulerAngles().z, 0, 1e-3f) << "10 -> 350 turns back through 0";
  EXPECT_NEAR(spin->localEulerAngles().z, 180, 1e-3f);
  Step(10);
  EXPECT_EQ(shortWay->localEulerAngles().z, 350) << "ends on the requested angle";
  EXPECT_NEAR(spin->localEulerAngles().z, 540, 1e-3f) << "a second turn";
  Step(5);
  EXPECT_EQ(spin->localEulerAngles().z, 720);

  // World rotations under a turned parent.
  Node* p = Node::Create("p");
  // Both children have no turn of their own, so their world angle starts at the parent's 90.
  p->SetLocalEulerAngles({0, 0, 90});
  Node* a = Node::Create("a", p);
  Node* b = Node::Create("b", p);
  Tween::Rotate(a, {0, 0, 0}, 1).SetEase(Ease::Linear);                       // 90 -> 0: back 90
  Tween::Rotate(b, {0, 0, 0}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);  // 90 -> 0 as given
  Step(5);
  EXPECT_NEAR(a->eulerAngles().z, 45, 1e-2f);
  EXPECT_NEAR(b->eulerAngles().z, 45, 1e-2f);
  // Otherwise the first rotation would go on writing the same angle beside the new one.
  Tweens::Kill(a);
  Tween::Rotate(a, {0, 0, 300}, 1).SetEase(Ease::Linear);  // 45 -> 300: the short way is -105
  Step(5);
  // Half of -105 is -52.5, and 45 - 52.5 = -7.5, which Repeat360 turns into 352.5.
  EXPECT_NEAR(a->eulerAngles().z, Repeat360(45 - 52.5f), 1e-2f);
  Step(5);
  EXPECT_NEAR(a->eulerAngles().z, 300, 1e-2f);
}

TEST_F(TweenTest, PunchScaleSwingsAroundTheStartAndSettlesOnItExactly) {
  struct Case {
    float elasticity;
    bool goesBelow;
  };
  // With elasticity 1 the scale also swings below its start; with 0 it stays at or above it.
  for (Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.elasticity);
    Node* n = Node::Create("n");
    n->SetLocalScale({1, 1, 1});
    Tween::PunchScale(n, {0.5f, 0.5f, 0}, 1, 4, c.elasticity).SetEase(Ease::Linear);
    float lo = 1, hi = 1;
    // 60 frames of 1/60 s are the full second. The extremes are collected on the way, since the
    // last value alone would not show the swing.
    for (int i = 0; i < 60; ++i) {
      h.Frame(1.0 / 60);
      lo = std::min(lo, n->localScale().x);
      hi = std::max(hi, n->localScale().x);
      // The punch has no z part, so z may not change at all, not even by rounding.
      EXPECT_EQ(n->localScale().z, 1);
      EXPECT_EQ(n->localScale().x, n->localScale().y);
    }
    EXPECT_GT(hi, 1.3f);
    // The swing is at most the punch itself: 1 + 0.5.
    EXPECT_LE(hi, 1.5f);
    if (c.goesBelow)
      EXPECT_LT(lo, 0.8f);
    else
      EXPECT_GE(lo, 1.0f);
    EXPECT_EQ(n->localScale(), (Vec3{1, 1, 1}));
  }

  // Looping forever, then stopped where it is.
  Node* btn = Node::Create("btn");
  Tween pulse = Tween::PunchScale(btn, {0.05f, 0.05f, 0.05f}, 2, 10, 1).SetLoops(-1);
  // 3.3 s is 1.3 s into the second loop of 2 s, so the scale is off its start when the tween is
  // killed.
  Step(33);
  EXPECT_TRUE(pulse.IsActive());
  const Vec3 held = btn->localScale();
  EXPECT_NE(held, (Vec3{1, 1, 1}));
  // The result is the number of tweens ended for that target.
  EXPECT_EQ(Tweens::Kill(btn), 1);
  Step(5);
  EXPECT_EQ(btn->localScale(), held);
  EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, SpeedBasedTweensTakeDistanceOverSpeedMeasuredAtTheStart) {
  Node* coin = Node::Create("coin");
  bool arrived = false;
  // With SetSpeedBased the last argument is a speed: 100 units per second. From the origin the way
  // would be 500 units and 5 s. The node is moved during the delay, so 300 units and 3 s count
  // instead.
  Tween::Move(coin, {300, 400, 0}, 100).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&] {
    arrived = true;
  });
  Step(1);
  coin->SetPosition({0, 400, 0});  // during the delay: 300 units from the end, so 3 s
  // Ends the delay of 0.2 s. The 15 frames after it are half of the 3 s, the next 14 stop one
  // frame short, and the last one arrives.
  Step(1);
  Step(15);
  ExpectVec(coin->position(), {150, 400, 0});
  Step(14);
  EXPECT_FALSE(arrived);
  Step(1);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(coin->position(), (Vec3{300, 400, 0}));
}

TEST_F(TweenTest, CallbacksRunOnStartEveryUpdateAndOnceOnComplete) {
  Box b;
  std::vector<std::string> log;
  Value(b, 1, 0.2f)
      .SetDelay(0.1f)
      .SetLoops(2)
      .OnStart([&] { log.push_back("start " + std::to_string(b.value)); })
      .OnUpdate([&] { log.push_back("update"); })
      .OnComplete([&] { log.push_back("complete " + std::to_string(b.value)); });
  // Set after the tween was made but before any frame, so the logged start value shows when it is
  // read.
  b.value = 0.5f;
  Step(8);
  // Frame 1 ends the delay: the start value is read, OnStart runs, the start value is written.
  // Frames 2 to 5 play two loops of 0.2 s; OnStart and OnComplete come once.
  const std::vector<std::string> expected = {"start 0.500000", "update", "update", "update",
                                             "update", "update", "complete 1.000000"};
  // The tween ends in frame 5, so the last three of the eight frames must add nothing.
  EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, KillStopsWhereItIsWhileCompleteJumpsToTheEnd) {
  enum class How { Kill, KillComplete, Complete, KillTarget, KillTargetComplete };
  struct Case {
    How how;
    bool atEnd;
  };
  const Case cases[] = {{How::Kill, false}, {How::KillComplete, true}, {How::Complete, true},
                        {How::KillTarget, false}, {How::KillTargetComplete, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    Box b, other;
    int completes = 0;
    Tween t = Value(b, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Value(other, 10, 1).SetEase(Ease::Linear);
    Step(3);
    switch (c.how) {
      case How::Kill: t.Kill(); break;
      case How::KillComplete: t.Kill(true); break;
      case How::Complete: t.Complete(); break;
      // One, not two: the tween on the other box has another target and is left running.
      case How::KillTarget: EXPECT_EQ(Tweens::Kill(&b), 1); break;
      case How::KillTargetComplete: EXPECT_EQ(Tweens::Kill(&b, true), 1); break;
    }
    EXPECT_FALSE(t.IsActive());
    if (!c.atEnd) {
      EXPECT_NEAR(b.value, 3, 1e-3f);
    }
    // A plain kill skips OnComplete; each way of ending at the end value calls it once.
    EXPECT_EQ(completes, c.atEnd ? 1 : 0);
    Step(10);
    EXPECT_NEAR(b.value, c.atEnd ? 10 : 3, 1e-3f) << "nothing moves after that";
    EXPECT_EQ(completes, c.atEnd ? 1 : 0);
    EXPECT_EQ(other.value, 10) << "other targets go on";
    t.Kill(true);  // a dead handle ignores everything
    EXPECT_EQ(completes, c.atEnd ? 1 : 0);
  }

  // Completing a tween that has not started yet, and endless loops (end of the current loop).
  Box late, spin, swing;
  late.value = 2;
  // Completed inside its delay and without a single frame: the end value is written at once.
  Value(late, 4, 1).SetDelay(5).Complete();
  EXPECT_EQ(late.value, 4);
  Tween s = Value(spin, 10, 1).SetEase(Ease::Linear).SetLoops(-1);
  Tween y = Value(swing, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Step(14);  // 1.4 s: the Yoyo one is on its way back
  s.Complete();
  y.Complete();
  // Restart loops end a pass at 10. The Yoyo tween is in its second pass, which runs back, so the
  // end of that pass is 0.
  EXPECT_EQ(spin.value, 10);
  EXPECT_EQ(swing.value, 0);
}

TEST_F(TweenTest, TheGenericFormDrivesFloatsVectorsAndColoursOfAnyTarget) {
  Box b;
  Box* p = &b;
  Tween::To(p, [p] { return p->point; }, [p](Vec2 v) { p->point = v; }, Vec2{4, -8}, 1).SetEase(Ease::Linear);
  Tween::To(p, [p] { return p->color; }, [p](Color c) { p->color = c; }, Color{1, 1, 1, 0}, 1)
      .SetEase(Ease::Linear);
  // This tween has no target whose life could be watched, so the variable itself must outlive it.
  float free = 1;
  Tween::To(nullptr, [&] { return free; }, [&](float v) { free = v; }, 3, 1).SetEase(Ease::Linear);
  Step(5);
  EXPECT_NEAR(b.point.x, 2, 1e-3f);
  EXPECT_NEAR(b.point.y, -4, 1e-3f);
  EXPECT_NEAR(b.color.a, 0.5f, 1e-3f);
  // The red part goes from 1 to 1, so it must stay exact while alpha fades.
  EXPECT_EQ(b.color.r, 1);
  EXPECT_NEAR(free, 2, 1e-3f);
  Step(5);
  EXPECT_EQ(b.point, (Vec2{4, -8}));
  EXPECT_EQ(b.color.a, 0);
  EXPECT_EQ(free, 3);
}

TEST_F(TweenTest, CustomCurvesReplaceTheEase) {
  Box fn, keys;
  Value(fn, 8, 1).SetEase([](float t) { return t * t * t; });
  Value(keys, 8, 1).SetEase(EaseCurve::Linear({{0, 0}, {0.5f, 1}, {1, 1}}));
  Step(5);
  // 0.5^3 = 0.125, and 0.125 * 8 = 1. The keyed curve has already reached its top by then and
  // holds 8 to the end.
  EXPECT_NEAR(fn.value, 1, 1e-3f);
  EXPECT_NEAR(keys.value, 8, 1e-3f);
  Step(2);
  EXPECT_NEAR(keys.value, 8, 1e-3f);
  Step(3);
  EXPECT_EQ(fn.value, 8);
}

// Records the box's value in both hooks of each frame. The pointer must be set before the first
// frame, since the hooks use it unchecked.
struct Watcher : Component {
  ENGINE_COMPONENT(Watcher)
  Box* box = nullptr;
  std::vector<float> seenInUpdate, seenInLateUpdate;
  void OnUpdate() override { seenInUpdate.push_back(box->value); }
  void OnLateUpdate() override { seenInLateUpdate.push_back(box->value); }
};

TEST_F(TweenTest, TweensMoveAfterTheFrameHooksAndBeforeTheLateHooks) {
  Box b;
  auto* w = Node::Create("w")->Add<Watcher>();
  w->box = &b;
  Value(b, 10, 1).SetEase(Ease::Linear);
  Step(2);
  ASSERT_EQ(w->seenInUpdate.size(), 2u);
  // The update hook sees what the frame before left behind, 0 and then 1; the late hook already
  // sees this frame's result, 1 and then 2.
  EXPECT_NEAR(w->seenInUpdate[0], 0, 1e-4f);
  EXPECT_NEAR(w->seenInUpdate[1], 1, 1e-4f);
  EXPECT_NEAR(w->seenInLateUpdate[0], 1, 1e-4f);
  EXPECT_NEAR(w->seenInLateUpdate[1], 2, 1e-4f);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsNextFrameFromTheValueLeftBehind) {
  Box b;
  bool back = false;
  Value(b, 1, 0.5f).OnComplete([&] { Value(b, 0, 0.5f).OnComplete([&] { back = true; }); });
  // The first tween ends in the fifth frame and its callback makes the second, which must not
  // write in that same frame.
  Step(5);
  EXPECT_EQ(b.value, 1);
  Step(1);
  // 0.1 s of 0.5 s is 0.2 of the time, and OutQuad has then covered 1 - 0.8^2 = 0.36 of the way
  // from 1 to 0.
  EXPECT_NEAR(b.value, 1 - 0.36f, 1e-4f) << "0.1 s into the second tween, OutQuad";
  Step(3);
  EXPECT_FALSE(back);
  Step(1);
  EXPECT_TRUE(back);
  EXPECT_EQ(b.value, 0);
}

TEST_F(TweenTest, AZeroSecondTweenEndsAtTheNextUpdate) {
  Box b;
  bool done = false;
  Value(b, 7, 0).OnComplete([&] { done = true; });
  // A zero duration does not mean at once: nothing is written or called until a frame runs.
  EXPECT_EQ(b.value, 0);
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_EQ(b.value, 7);
  EXPECT_TRUE(done);
}

// Uses no fixture, because it has to end one engine and start another by itself.
TEST(TweenEngineTest, TweensGoAwayWithTheirEngine) {
  Box b;
  Tween t;
  // The callback holds a second reference to this, so a count of 1 later proves that the callback
  // was destroyed.
  auto held = std::make_shared<int>(1);
  {
    testing_support::Harness h;
    t = Value(b, 10, 1).SetLoops(-1).OnComplete([held] {});
    h.Frames(3, 0.1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
  }
  // The handle outlives its engine and must answer false without touching it.
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(held.use_count(), 1) << "the callbacks were freed with the engine";
  const float left = b.value;
  testing_support::Harness h2;
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // A loop left over from the first engine would move the box here.
  h2.Frames(5, 0.1);
  EXPECT_EQ(b.value, left);
  Value(b, 3, 0.2f);
  h2.Frames(2, 0.1);
  EXPECT_EQ(b.value, 3) << "the next engine gets a working tween system of its own";
}

}  // namespace
