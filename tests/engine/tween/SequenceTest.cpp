/*
 * Plays sequences frame by frame and compares the tweened values with hand-worked times. Step(n)
 * advances n frames of 0.1 s, so the state after each call follows from the sum of the steps so
 * far. A sequence places tweens, pauses and callbacks on one timeline, and loops, delay, time mode
 * and kill act on that timeline as a whole. The tests also cover who controls a tween once a
 * sequence has taken it, and what happens when its targets go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace tween_tests;

namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackShareOneTimeline) {
  Box a, b, c;
  std::vector<std::string> log;
  int completes = 0;
  Sequence s = Sequence::Create();
  s.Append(Value(a, 10, 1).SetEase(Ease::Linear))     // 0 .. 1
      .Join(Value(b, 10, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5
      .AppendInterval(0.5f)                            // 1 .. 1.5
      .AppendCallback([&] { log.push_back("callback " + std::to_string(a.value)); })  // 1.5
      .Insert(0.2f, Value(c, 10, 0.3f).SetEase(Ease::Linear))  // 0.2 .. 0.5
      .Append(Value(a, 20, 1).SetEase(Ease::Linear))          // 1.5 .. 2.5, from where a is then
      .OnComplete([&] { ++completes; });
  // 1 s of tween, 0.5 s of pause and 1 s of tween. Join and Insert add nothing here, because both
  // end before the appended parts do.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  // At 0.3 s: a is at 3, b at 0.3 / 0.5 of 10 = 6, and c, which began at 0.2 s, at 0.1 / 0.3 of
  // 10.
  Step(3);
  EXPECT_NEAR(a.value, 3, 1e-3f);
  EXPECT_NEAR(b.value, 6, 1e-3f);
  EXPECT_NEAR(c.value, 10.0f / 3, 1e-3f);
  Step(7);
  EXPECT_EQ(a.value, 10);
  EXPECT_EQ(b.value, 10);
  EXPECT_EQ(c.value, 10);
  // 1.4 s, still inside the pause; the callback is due at 1.5 s, one frame later.
  Step(4);
  EXPECT_TRUE(log.empty());
  Step(1);
  EXPECT_EQ(log, std::vector<std::string>{"callback 10.000000"});
  Step(5);
  EXPECT_NEAR(a.value, 15, 1e-3f) << "the last tween started from 10, the value at its start";
  EXPECT_EQ(completes, 0);
  Step(5);
  EXPECT_EQ(a.value, 20);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.IsActive());
  // Extra frames after the end show that neither callback comes a second time.
  Step(5);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RestartLoopsPutEveryTweenBackToItsStartValues) {
  // The tutorial hand: to the target in 1 s, then a fade to alpha 0; over and over.
  Node* hand = Node::Create("hand");
  Box image;
  Box* img = &image;
  hand->SetPosition({0, 0, 0});
  image.color = Color::White();
  int passes = 0;
  Sequence s = Sequence::Create();
  s.AppendCallback([&] { ++passes; })
      .Append(Tween::Move(hand, {100, 0, 0}, 1).SetEase(Ease::Linear))
      .Append(Tween::To(img, [img] { return img->color; }, [img](Color c) { img->color = c; },
                        Color{1, 1, 1, 0}, 0.5f))
      .SetLoops(-1, LoopType::Restart);
  // 1.2 s is 0.2 s into the fade of 0.5 s. No ease is set there, so the default OutQuad applies:
  // at 0.4 it has covered 1 - 0.6^2 = 0.64. Two frames later, at 0.8, it is 1 - 0.2^2 = 0.96.
  Step(12);
  ExpectVec(hand->position(), {100, 0, 0});
  EXPECT_NEAR(image.color.a, 1 - 0.64f, 1e-3f);
  Step(2);
  EXPECT_NEAR(image.color.a, 1 - 0.96f, 1e-3f);
  Step(2);  // 0.1 s into the second pass
  ExpectVec(hand->position(), {10, 0, 0});
  EXPECT_EQ(image.color.a, 1) << "the fade was put back although it is not playing yet";
  EXPECT_EQ(passes, 2);
  // One pass lasts 1.5 s. At 4.5 s the fourth pass begins, and its opening callback has already
  // been counted.
  Step(29);  // 4.5 s: three passes done
  EXPECT_EQ(passes, 4);
  EXPECT_TRUE(s.IsActive());
  // An endless sequence does not finish by itself, so it is ended here.
  s.Kill();
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Box a, b;
  bool done = false;
  // No handle is kept: the sequence plays on without one.
  Sequence::Create()
      .Append(Value(a, 10, 1).SetEase(Ease::Linear))
      .Append(Value(b, 10, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { done = true; });
  // The first pass takes 2 s, so 2.5 s is 0.5 s into the way back, which undoes b before a. At 3.5
  // s a is halfway down, and at 4 s both are at 0 and the sequence completes.
  Step(25);
  EXPECT_EQ(a.value, 10);
  EXPECT_NEAR(b.value, 5, 1e-3f) << "0.5 s back into the second tween";
  Step(10);
  EXPECT_EQ(b.value, 0);
  EXPECT_NEAR(a.value, 5, 1e-3f);
  Step(4);
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(a.value, 0);
  EXPECT_EQ(b.value, 0);
}

TEST_F(SequenceTest, KillWithCompletionPutsAnEndlessPulseInItsEndState) {
  // The button pulse: scale to 1.15 after 1 s, back to 1, to 1.15, back to 1; forever.
  Node* button = Node::Create("button");
  int completes = 0;
  Sequence pulse = Sequence::Create();
  pulse.Append(Tween::Scale(button, 1.15f, 0.25f).SetDelay(1))
      .Append(Tween::Scale(button, 1, 0.25f))
      .Append(Tween::Scale(button, 1.15f, 0.15f))
      .Append(Tween::Scale(button, 1, 0.25f))
      .SetLoops(-1)
      .OnComplete([&] { ++completes; });
  // 1 + 0.25 + 0.25 + 0.15 + 0.25: the delay of an appended tween is part of the timeline and is
  // repeated in every pass.
  EXPECT_FLOAT_EQ(pulse.Duration(), 1.9f);
  // 1.25 s, exactly the end of the first growth.
  h.Frames(25, 0.05);
  ExpectVec(button->localScale(), {1.15f, 1.15f, 1.15f}, 1e-4f);
  h.Frames(23, 0.05);  // 2.4 s: in the delay of the second pass, back at the start values
  EXPECT_EQ(button->localScale(), (Vec3{1, 1, 1}));
  h.Frames(22, 0.05);  // 3.5 s: growing again in the third tween
  EXPECT_GT(button->localScale().x, 1.0f);
  EXPECT_LT(button->localScale().x, 1.15f);
  // For an endless sequence, completion means the end of the pass now playing, where the last
  // tween has brought the scale back to 1.
  pulse.Kill(true);
  EXPECT_EQ(button->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(pulse.IsActive());
  h.Frames(10, 0.05);
  EXPECT_EQ(button->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, SequencesOwnTheirTweens) {
  Box a;
  Tween inner = Value(a, 10, 1).SetEase(Ease::Linear);
  Sequence s = Sequence::Create().Append(inner);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "the sequence counts, its tween does not";
  Step(3);
  inner.Kill();                      // controlled through the sequence only
  EXPECT_EQ(Tweens::Kill(&a), 0);    // not a top-level tween any more
  Sequence other = Sequence::Create().Append(inner);  // already taken
  // The second sequence stayed empty, since a tween belongs to one sequence at most.
  EXPECT_FLOAT_EQ(other.Duration(), 0);
  Step(2);
  // 0.5 s in all, so neither the Kill on the inner handle nor the second Append disturbed the
  // tween.
  EXPECT_NEAR(a.value, 5, 1e-3f);
  EXPECT_TRUE(inner.IsActive());
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  Step(3);
  EXPECT_NEAR(a.value, 5, 1e-3f);
}

TEST_F(SequenceTest, ASequenceWhoseTargetsAreAllDestroyedEndsSilently) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b");
  int callbacks = 0;
  Sequence s = Sequence::Create()
                   .Append(Tween::LocalMoveY(a, 3, 0.3f).SetEase(Ease::Linear))
                   .Append(Tween::LocalMoveY(b, -3, 0.3f).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++callbacks; })
                   .SetLoops(-1)
                   .OnUpdate([&] { ++callbacks; });
  Step(2);
  Destroy(a);
  // 0.5 s in all. The destroyed node's tween still takes up its 0.3 s, so b is 0.2 s into its own
  // 0.3 s: two thirds of -3.
  Step(3);
  EXPECT_TRUE(s.IsActive()) << "one target is still there";
  EXPECT_NEAR(b->localPosition().y, -2, 1e-3f);
  Destroy(b);
  Step(1);
  // Read after the frame in which b goes, because OnUpdate may still count during it.
  const int before = callbacks;
  Step(10);
  EXPECT_EQ(callbacks, before);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, DelayAndUnscaledTimeApplyToTheWholeTimeline) {
  Box a;
  Sequence::Create().Append(Value(a, 10, 1).SetEase(Ease::Linear)).SetDelay(0.5f).SetUpdate(true);
  Time::SetTimeScale(0);
  // 0.4 s of unscaled time, still inside the delay of 0.5 s. At 1.0 s the tween is half done and
  // at 1.5 s it ends, although scaled time stands still throughout.
  Step(4);
  EXPECT_EQ(a.value, 0);
  Step(6);
  EXPECT_NEAR(a.value, 5, 1e-3f);
  Step(5);
  EXPECT_EQ(a.value, 10);
}

}  // namespace
