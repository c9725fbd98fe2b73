#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace physics_tests;
using testing_support::Harness;

namespace {

class Clicks : public Component, public PointerTarget {
  ENGINE_COMPONENT(Clicks)
 public:
  int downs = 0, ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

// Without a camera, screen (x, y) is world (x, -y).
Clicks* MakeButton(const std::string& name, Vec2 world, float z = 0) {
  Node* n = MakeNode(name, world);
  n->SetPosition({world.x, world.y, z});
  n->Add<CircleCollider>(50.0f);
  return n->Add<Clicks>();
}

void Press(Harness& h, Vec2 screen) {
  Input::FeedPointerDown(screen);
  h.Frame();
}
void Release(Harness& h, Vec2 screen) {
  Input::FeedPointerUp(screen);
  h.Frame();
}

}  // namespace

TEST(Pointer, DownOnTheColliderUpGoesToThePressedOneWherever) {
  Harness h;
  Clicks* button = MakeButton("Pink", {300, -200});
  Press(h, {310, 190});
  EXPECT_EQ(button->downs, 1);
  EXPECT_EQ(button->ups, 0);
  Release(h, {900, 900});
  EXPECT_EQ(button->ups, 1);
  Press(h, {600, 600});
  Release(h, {300, 200});
  EXPECT_EQ(button->downs, 1);
  EXPECT_EQ(button->ups, 1);
  // A tap fed within one frame: down this frame, up the next.
  Input::FeedPointerDown({300, 200});
  Input::FeedPointerUp({300, 200});
  h.Frame();
  EXPECT_EQ(button->downs, 2);
  h.Frame();
  EXPECT_EQ(button->downs, 2);
  EXPECT_EQ(button->ups, 2);
}

TEST(Pointer, NearestColliderTakesThePress) {
  Harness h;
  Clicks* back = MakeButton("Back", {0, 0}, 0);
  Clicks* front = MakeButton("Front", {20, 0}, -1);
  Press(h, {10, 0});
  Release(h, {10, 0});
  EXPECT_EQ(front->downs, 1);
  EXPECT_EQ(back->downs, 0);
  // A collider without a target in front covers the one behind.
  MakeBox("Cover", {0, 0}, {300, 300})->node()->SetPosition({0, 0, -5});
  Press(h, {10, 0});
  Release(h, {10, 0});
  EXPECT_EQ(front->downs, 1);
  EXPECT_EQ(back->downs, 0);
}

TEST(Pointer, WorksWhileTimeIsHeldAndReachesTheBodyNode) {
  Harness h;
  Node* cart = MakeNode("Cart", {0, 0});
  cart->Add<Body2D>()->SetBodyType(BodyType::Kinematic);
  auto* onBody = cart->Add<Clicks>();
  Node* handle = MakeNode("Handle", {200, 0}, cart);
  handle->Add<RectCollider>(Vec2{50, 50});
  auto* onHandle = handle->Add<Clicks>();
  Time::SetTimeScale(0);
  Press(h, {200, 0});
  Release(h, {200, 0});
  EXPECT_EQ(onHandle->downs, 1);
  EXPECT_EQ(onBody->downs, 1);
  EXPECT_EQ(onBody->ups, 1);
  // A disabled target hears nothing.
  onHandle->SetEnabled(false);
  Press(h, {200, 0});
  EXPECT_EQ(onHandle->downs, 1);
  EXPECT_EQ(onBody->downs, 2);
}

TEST(Pointer, ReleaseAfterThePressedColliderIsGoneIsIgnored) {
  Harness h;
  Clicks* button = MakeButton("Gone", {0, 0});
  Press(h, {0, 0});
  Destroy(button->node());
  h.Frame();
  Release(h, {0, 0});  // no crash, nothing to call
  // The pointer is free again: the next press and release reach a new collider there.
  Clicks* next = MakeButton("Next", {0, 0});
  Press(h, {0, 0});
  Release(h, {0, 0});
  EXPECT_EQ(next->downs, 1);
  EXPECT_EQ(next->ups, 1);
}
