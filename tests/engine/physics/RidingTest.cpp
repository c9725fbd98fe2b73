#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace physics_tests;
using testing_support::Harness;

namespace {

// Moves its node along x in each fixed step while enabled (a conveyor strip).
class StripMover : public Component {
  ENGINE_COMPONENT(StripMover)
 public:
  float speed = 200;

 protected:
  void OnFixedStep() override { node()->Translate({speed * Time::deltaTime(), 0, 0}); }
};

// On its first collision with an object tagged "Floor", becomes that object's child.
class Lander : public Component, public ContactListener {
  ENGINE_COMPONENT(Lander)
 public:
  bool landed = false;
  void OnCollisionEnter(Collider2D& other) override {
    if (landed || other.node()->tag != "Floor") return;
    landed = true;
    node()->SetParent(other.node(), true);
  }
};

struct GlassOnStrip {
  Node* strip;
  Node* glass;
  Node* floor;
  ContactLog* glassLog;
};

GlassOnStrip MakeGlassOnStrip() {
  GlassOnStrip g;
  g.strip = MakeNode("Strip", {0, 0});
  g.strip->Add<Body2D>()->SetBodyType(BodyType::Kinematic);
  g.strip->Add<StripMover>()->SetEnabled(false);
  g.glass = MakeNode("Glass", {0, 0}, g.strip);
  g.glass->Add<RectCollider>(Vec2{100, 100})->SetOffset({0, 50});
  g.glass->Get<RectCollider>()->SetTrigger(true);
  g.glassLog = g.glass->Add<ContactLog>();
  g.floor = MakeNode("Floor", {0, 0}, g.glass);
  g.floor->tag = "Floor";
  g.floor->Add<RectCollider>(Vec2{100, 10});
  MakeNode("WallL", {-55, 50}, g.glass)->Add<RectCollider>(Vec2{10, 100});
  MakeNode("WallR", {55, 50}, g.glass)->Add<RectCollider>(Vec2{10, 100});
  return g;
}

}  // namespace

TEST(Riding, CandyInAGlassRidesWithTheStripMovedByCode) {
  Harness h;
  GlassOnStrip g = MakeGlassOnStrip();
  Body2D* candy = MakeBall("Candy", {0, 300});
  candy->node()->tag = "Candy";
  auto* lander = candy->node()->Add<Lander>();
  auto* candyLog = candy->node()->Add<ContactLog>();
  h.Seconds(1.5);
  ASSERT_TRUE(lander->landed);
  ASSERT_EQ(candy->node()->parent(), g.floor);
  EXPECT_EQ(g.glassLog->events, (std::vector<std::string>{"trigger-enter Candy Candy"}));
  const Vec3 local = candy->node()->localPosition();
  EXPECT_NEAR(local.y, 15, 2);  // resting on the floor

  g.strip->Get<StripMover>()->SetEnabled(true);
  h.Seconds(2);
  EXPECT_NEAR(X(g.strip), 400, 5);
  EXPECT_NEAR(candy->node()->localPosition().x, local.x, 1);
  EXPECT_NEAR(candy->node()->localPosition().y, local.y, 1);

  // The strip wraps back by twice its length in one frame; the candy comes along.
  g.strip->Translate({-2000, 0, 0});
  h.Seconds(0.5);
  EXPECT_NEAR(X(candy->node()) - X(g.strip), local.x, 1);
  EXPECT_NEAR(Y(candy->node()), local.y, 1);
  EXPECT_EQ(candyLog->Count("collision-exit Floor Floor"), 0);
  EXPECT_EQ(g.glassLog->Count("trigger-exit Candy Candy"), 0);
}

TEST(Riding, KinematicPlatformMovingByVelocityCarriesByFriction) {
  Harness h;
  Node* platform = MakeNode("Platform", {0, 0});
  Body2D* pb = platform->Add<Body2D>();
  pb->SetBodyType(BodyType::Kinematic);
  platform->Add<RectCollider>(Vec2{400, 20});
  // The box is the platform's child, as a candy that landed: the platform's simulated motion
  // must not move it a second time through the hierarchy.
  Node* box = MakeNode("Box", {0, 25}, platform);
  box->Add<Body2D>();
  box->Add<RectCollider>(Vec2{20, 20});
  h.Seconds(1);
  pb->SetVelocity({100, 0});
  h.Seconds(2);
  EXPECT_NEAR(X(platform), 200, 2);  // written back from its own motion
  EXPECT_NEAR(X(box), 200, 20);      // carried, with some slip while it speeds up
  EXPECT_NEAR(Y(box), 21, 2);
}
