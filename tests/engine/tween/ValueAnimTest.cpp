/*
 * Checks value animations frame by frame: each test starts them on nodes, steps the fixture's
 * engine in 0.1 s frames and compares the values handed to the callback, or the node's position,
 * with results worked out by hand. Expected values therefore follow from the number of frames
 * stepped since the start. Value animations and ordinary tweens can run on one node together, and
 * the tests also pin down that stopping one kind leaves the other running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"
#include "engine/tween/ValueAnim.h"

using namespace engine;
using namespace tween_tests;

namespace {

using ValueAnimTest = TweenFixture;

TEST_F(ValueAnimTest, ValueToDefaultsToOutExpoOverOneSecondAndEndsOnItsEndValue) {
  Node* view = Node::Create("view");
  std::vector<float> seen;
  int completes = 0;
  ValueAnimParams p;
  p.oncomplete = [&] { ++completes; };
  ValueAnim::ValueTo(view, 0.3f, 0.8f, p, [&](float v) { seen.push_back(v); });
  Step(5);
  ASSERT_FALSE(seen.empty());
  // Five frames are 0.5 s of the default second; OutExpo gives 1 - 2^(-10 * 0.5) = 0.96875 of the
  // 0.5 span, about 0.784.
  EXPECT_NEAR(seen.back(), 0.3f + 0.5f * 0.96875f, 1e-3f);
  Step(4);
  EXPECT_EQ(completes, 0);
  Step(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(seen.back(), 0.8f) << "the last call carries the end value exactly";
  // One call per frame and none at the start: ten frames make ten calls, and the frames after the
  // end add none.
  EXPECT_EQ(seen.size(), 10u);
  Step(3);
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(ValueAnimTest, AZeroSecondAnimationEndsOnTheNextFrameNotInsideTheCall) {
  Node* view = Node::Create("view");
  std::vector<float> seen;
  int completes = 0;
  ValueAnimParams p;
  p.time = 0;
  p.oncomplete = [&] { ++completes; };
  ValueAnim::ValueTo(view, 1, 0, p, [&](float v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(completes, 0);
  Step(1);
  // The start value 1 is never reported; the single call carries the end value.
  EXPECT_EQ(seen, std::vector<float>{0});
  EXPECT_EQ(completes, 1);
}

TEST_F(ValueAnimTest, MoveToMovesOnlyTheAxesAskedForInLocalOrWorldSpace) {
  Node* canvas = Node::Create("canvas");
  canvas->SetLocalPosition({0, 50, 0});
  Node* content = Node::Create("content", canvas);
  content->SetLocalPosition({-200, 5, 1});
  ValueAnimParams p;
  p.x = 0;
  p.islocal = true;
  p.time = 0.5f;
  ValueAnim::MoveTo(content, p);
  Step(2);
  // 0.2 s of 0.5 s is 0.4 of the time, so 2^-4 = 0.0625 of the 200 units remain and x is about
  // -12.5.
  EXPECT_NEAR(content->localPosition().x, -200 + 200 * (1 - std::pow(2.0f, -4.0f)), 1e-2f);
  content->SetLocalPosition({content->localPosition().x, 9, 1});  // y is not the animation's
  Step(3);
  EXPECT_EQ(content->localPosition(), (Vec3{0, 9, 1}));

  ValueAnimParams w;
  w.position = Vec3{30, 60, 0};
  // An axis set on its own wins over the same axis of position: the move ends at z 4, not 0.
  w.z = 4;
  w.delay = 0.3f;
  w.easetype = Ease::Linear;
  ValueAnim::MoveTo(content, w);
  Step(3);
  // Still inside the 0.3 s delay; world y 59 is the canvas's 50 plus the local 9.
  ExpectVec(content->position(), {0, 59, 1});
  Step(5);
  ExpectVec(content->position(), {15, 59.5f, 2.5f});
  Step(5);
  ExpectVec(content->position(), {30, 60, 4});
  ExpectVec(content->localPosition(), {30, 10, 4});
}

TEST_F(ValueAnimTest, StopEndsEveryValueAnimationOnThatObjectAndNothingElse) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b");
  int completes = 0;
  float va = 0, vb = 0;
  ValueAnimParams p;
  p.oncomplete = [&] { ++completes; };
  ValueAnim::ValueTo(a, 0, 1, p, [&](float v) { va = v; });
  ValueAnim::ValueTo(a, 0, 1, p, [&](float) {});
  ValueAnimParams move;
  move.x = 10;
  ValueAnim::MoveTo(a, move);
  Tween::LocalMoveY(a, 10, 1);
  ValueAnim::ValueTo(b, 0, 1, p, [&](float v) { vb = v; });
  Step(3);
  EXPECT_EQ(Tweens::Kill(a), 1) << "a tween kill leaves value animations alone";
  // Two ValueTo and one MoveTo; the tween killed above is not among them.
  EXPECT_EQ(ValueAnim::Stop(a), 3);
  const float held = va;
  const float heldX = a->localPosition().x;
  Step(10);
  EXPECT_EQ(va, held);
  EXPECT_EQ(a->localPosition().x, heldX);
  EXPECT_EQ(vb, 1);
  EXPECT_EQ(completes, 1) << "only b's animation completed";
  EXPECT_EQ(ValueAnim::Stop(a), 0);

  Tween::LocalMoveY(b, 10, 1);
  ValueAnim::ValueTo(b, 0, 1, {}, [](float) {});
  EXPECT_EQ(ValueAnim::Stop(b), 1);
  Step(10);
  EXPECT_EQ(b->localPosition().y, 10) << "a value-animation stop leaves tweens alone";
}

TEST_F(ValueAnimTest, IgnoreTimeScaleAndTargetDestructionFollowTheTweenRules) {
  Node* pauseMenu = Node::Create("pause");
  Node* gone = Node::Create("gone");
  float shown = 0;
  int goneCalls = 0;
  ValueAnimParams unscaled;
  unscaled.ignoretimescale = true;
  unscaled.time = 0.5f;
  ValueAnim::ValueTo(pauseMenu, 0, 1, unscaled, [&](float v) { shown = v; });
  ValueAnimParams plain;
  plain.oncomplete = [&] { ++goneCalls; };
  ValueAnim::ValueTo(gone, 0, 1, plain, [&](float) { ++goneCalls; });
  Time::SetTimeScale(0);
  Destroy(gone);
  Step(5);
  EXPECT_EQ(shown, 1);
  Time::SetTimeScale(1);
  // 1.5 s of scaled time outlasts the default second, so a surviving animation on the destroyed
  // node would have called back by now.
  Step(15);
  EXPECT_EQ(goneCalls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
