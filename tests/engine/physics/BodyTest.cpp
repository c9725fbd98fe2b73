/*
 * Checks Body2D motion by running a real engine. Each test opens a Harness, builds balls and boxes
 * with the helpers, advances time through the harness, then compares velocity and node position
 * with figures worked out by hand. Time advances in fixed steps of 0.02 s, and the expected values
 * are sums over those steps. Several tests run one frame before setting a velocity or adding an
 * impulse, so that the shapes exist by then. Gravity, layer rules and units are set through static
 * PhysicsWorld calls, so they act on all bodies in the test.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace physics_tests;
using testing_support::Harness;

TEST(Body, FallsWithGravityInWorldUnitsAndScale) {
  Harness h;
  EXPECT_FLOAT_EQ(PhysicsWorld::unitsPerMeter(), 100);
  EXPECT_FLOAT_EQ(PhysicsWorld::gravity().y, -981);
  Body2D* normal = MakeBall("normal", {0, 0});
  Body2D* floating = MakeBall("floating", {100, 0});
  floating->SetGravityScale(0);
  Body2D* heavy = MakeBall("double", {200, 0});
  heavy->SetGravityScale(2);
  // After 1 s normal has reached about -981 and heavy, at gravity scale 2, about -1962. The sum
  // below gives -981 * 0.0004 * 1275 = -500.3, not the -490.5 of continuous motion, because each
  // step moves the body with its already updated velocity.
  h.Seconds(1.0);  // 50 fixed steps
  EXPECT_NEAR(normal->velocity().y, -981, 1);
  EXPECT_NEAR(heavy->velocity().y, -1962, 2);
  EXPECT_FLOAT_EQ(floating->velocity().y, 0);
  // Semi-implicit steps: y = -g dt^2 n(n+1)/2 with n = 50.
  EXPECT_NEAR(Y(normal->node()), -981 * 0.0004f * 50 * 51 / 2, 2);
  EXPECT_FLOAT_EQ(Y(floating->node()), 0);
  EXPECT_FLOAT_EQ(X(normal->node()), 0);
}

TEST(Body, TimeScaleZeroHoldsEverything) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0});
  b->SetVelocity({100, 0});
  h.Seconds(0.5);
  // Position and velocity are both captured while the ball is moving. Holding time must freeze the
  // motion without clearing the velocity, or the ball would not carry on to the right at the end.
  const Vec3 held = b->node()->position();
  const Vec2 v = b->velocity();
  Time::SetTimeScale(0);
  h.Seconds(2.0);
  EXPECT_EQ(b->node()->position(), held);
  EXPECT_EQ(b->velocity(), v);
  Time::SetTimeScale(1);
  h.Seconds(0.1);
  EXPECT_LT(Y(b->node()), held.y);
  EXPECT_GT(X(b->node()), held.x);
}

TEST(Body, MassSetsResponseWhateverTheColliderSize) {
  Harness h;
  Body2D* small = MakeBall("small", {0, 0}, 5);
  Body2D* big = MakeBall("big", {500, 0}, 200);
  for (Body2D* b : {small, big}) {
    b->SetGravityScale(0);
    b->SetMass(2);
  }
  h.Frame();  // shapes are made at the first step
  for (Body2D* b : {small, big}) {
    // The radii differ 40 to 1, yet both impulses must give 200 / 2 = 100. A mass derived from the
    // circle's area would give two different speeds.
    b->AddForce({200, 0}, ForceMode::Impulse);
    EXPECT_NEAR(b->velocity().x, 100, 0.01) << b->node()->name;  // J / m, at once
  }
}

TEST(Body, ForceActsForOneStepOnly) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0});
  b->SetGravityScale(0);
  b->SetMass(2);
  h.Frame();
  b->AddForce({1000, 0});
  EXPECT_FLOAT_EQ(b->velocity().x, 0);  // nothing before the step
  h.Seconds(0.5);
  // One step adds 1000 / 2 * 0.02 = 10. Were the force kept for all 25 steps of the half second,
  // the speed would be 250.
  EXPECT_NEAR(b->velocity().x, 1000 / 2.0f * 0.02f, 0.01);
}

TEST(Body, ForceOffCentreTurnsUnlessRotationIsFixed) {
  Harness h;
  Body2D* free = MakeBall("free", {0, 0}, 50);
  Body2D* fixed = MakeBall("fixed", {500, 0}, 50);
  fixed->SetFixedRotation(true);
  for (Body2D* b : {free, fixed}) b->SetGravityScale(0);
  h.Frame();
  // Pushing +x above the centre turns clockwise (negative angles).
  free->AddForceAtPosition({500, 0}, {0, 40}, ForceMode::Impulse);
  // The point of application is in world space. This ball is centred at x = 500, so {500, 40}
  // gives the same 40-unit lever arm as {0, 40} gives the ball at the origin.
  fixed->AddForceAtPosition({500, 0}, {500, 40}, ForceMode::Impulse);
  EXPECT_LT(free->angularVelocity(), -1);
  EXPECT_FLOAT_EQ(fixed->angularVelocity(), 0);
  EXPECT_NEAR(fixed->velocity().x, 500, 0.5);
  h.Seconds(0.04);  // two steps
  const float z = free->node()->localEulerAngles().z;
  // w = r x J / I = (0.4 m * 5 Ns) / (0.5 * 1 kg * (0.5 m)^2) = 16 rad/s clockwise.
  EXPECT_NEAR(free->angularVelocity(), -16 * kRad2Deg, 3);  // less a little angular damping
  // 16 rad/s is about 916.7 degrees per second, so two steps turn the ball by -36.7 degrees, which
  // reads back as about 323.3.
  EXPECT_NEAR(z, 360 - 16 * kRad2Deg * 0.04f, 1);  // written back as an angle in [0, 360)
  EXPECT_FLOAT_EQ(fixed->node()->localEulerAngles().z, 0);
}

TEST(Body, DampingSlowsLinearAndAngularMotion) {
  Harness h;
  Body2D* damped = MakeBall("damped", {0, 0});
  Body2D* free = MakeBall("free", {500, 0});
  for (Body2D* b : {damped, free}) {
    b->SetGravityScale(0);
    // Bodies start with a little angular damping. It has to be cleared here, or the free ball
    // would not hold 90 for the full second.
    b->SetAngularDamping(0);
  }
  h.Frame();
  damped->SetLinearDamping(1);
  damped->SetAngularDamping(1);
  for (Body2D* b : {damped, free}) {
    b->SetVelocity({100, 0});
    b->SetAngularVelocity(90);
  }
  h.Seconds(1.0);
  EXPECT_NEAR(free->velocity().x, 100, 0.01);
  EXPECT_NEAR(free->angularVelocity(), 90, 0.01);
  // Damping of 1 for 1 s leaves a factor near e^-1 = 0.37, so about 37 of 100 here and 33 of 90
  // for the spin. The bounds leave room for the way the steps approximate the curve.
  EXPECT_GT(damped->velocity().x, 30);
  EXPECT_LT(damped->velocity().x, 45);
  EXPECT_GT(damped->angularVelocity(), 27);
  EXPECT_LT(damped->angularVelocity(), 41);
}

TEST(Body, TypeSwitchedAtRunTime) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0});
  b->SetMass(4);
  h.Seconds(0.2);
  ASSERT_LT(b->velocity().y, 0);

  b->SetBodyType(BodyType::Static);
  // The switch itself clears the velocity of the falling ball, before any further step runs.
  EXPECT_EQ(b->velocity(), Vec2{});
  const Vec3 held = b->node()->position();
  h.Seconds(0.5);
  EXPECT_EQ(b->node()->position(), held);

  b->SetBodyType(BodyType::Kinematic);
  b->SetVelocity({50, 0});
  h.Seconds(1.0);
  EXPECT_NEAR(X(b->node()), held.x + 50, 0.5);  // moves by its velocity, no gravity
  EXPECT_NEAR(Y(b->node()), held.y, 0.01);

  b->SetBodyType(BodyType::Dynamic);
  // Clears the 50 left from the kinematic phase, so that the impulse alone accounts for 400 / 4 =
  // 100.
  b->SetVelocity({});
  b->AddForce({400, 0}, ForceMode::Impulse);
  EXPECT_NEAR(b->velocity().x, 100, 0.01);  // the set mass survives the switches
  h.Seconds(0.2);
  EXPECT_LT(b->velocity().y, -100);
}

TEST(Body, NotSimulatedStandsStillAndIsNotFound) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0}, 20);
  b->SetSimulated(false);
  h.Seconds(0.5);
  EXPECT_FLOAT_EQ(Y(b->node()), 0);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  b->SetSimulated(true);
  // No frame runs between the switch and this query, so the body must be back in the world at
  // once.
  EXPECT_NE(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  h.Seconds(0.2);
  EXPECT_LT(Y(b->node()), 0);
}

TEST(Body, SleepHoldsUntilWoken) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0});
  h.Seconds(0.1);
  b->Sleep();
  EXPECT_FALSE(b->IsAwake());
  // The ball had been falling for five steps, about -98 units per second. Sleep drops that speed,
  // and gravity alone does not wake the ball afterwards.
  EXPECT_EQ(b->velocity(), Vec2{});
  h.Seconds(0.5);
  EXPECT_FALSE(b->IsAwake());
  const float y = Y(b->node());
  b->WakeUp();
  EXPECT_TRUE(b->IsAwake());
  h.Seconds(0.2);
  EXPECT_LT(Y(b->node()), y);
}

TEST(Body, RestingBodyFallsAsleep) {
  Harness h;
  MakeBox("ground", {0, -100}, {1000, 20});
  // The ground's top is at -100 + 10 = -90, so a ball of radius 10 rests at -80. It starts exactly
  // there and has three seconds to settle.
  Body2D* b = MakeBall("ball", {0, -80});
  h.Seconds(3);
  EXPECT_FALSE(b->IsAwake());
  EXPECT_NEAR(Y(b->node()), -80, 2);
}

TEST(Body, BulletStopsAtThinMovingWall) {
  // A small fast body against a thin dynamic wall: only continuous collision catches it.
  for (bool bullet : {false, true}) {
    Harness h;
    PhysicsWorld::SetGravity({0, 0});
    Node* wall = MakeNode("wall", {300, 0});
    auto* wb = wall->Add<Body2D>();
    // The heavy wall hardly moves when hit, so x = 300 stays a fair line between stopped and
    // passed.
    wb->SetMass(1000);
    wall->Add<RectCollider>(Vec2{2, 400});
    Body2D* shot = MakeBall("shot", {0, 0}, 2);
    shot->SetBullet(bullet);
    EXPECT_EQ(shot->bullet(), bullet);
    h.Frame();
    // 6000 units per second is 120 per step. The ball would stand at 120, 240 and 360, jumping
    // over a wall that covers only 299 to 301.
    shot->SetVelocity({6000, 0});
    h.Seconds(0.3);
    if (bullet)
      EXPECT_LT(X(shot->node()), 300) << "the bullet passed the wall";
    else
      EXPECT_GT(X(shot->node()), 300) << "the wall was thick enough to stop a non-bullet";
  }
}

TEST(Body, CodeMovesKinematicAndStaticBodies) {
  Harness h;
  Body2D* k = MakeBall("kinematic", {0, 0}, 10, BodyType::Kinematic);
  Body2D* s = MakeBall("static", {0, 300}, 10, BodyType::Static);
  RectCollider* loose = MakeBox("loose", {0, 600}, {20, 20});
  h.Frame();
  // Nodes are moved directly, without telling the bodies, and the queries below run before the
  // next frame. The z of 5 plays no part in the simulation and must survive the steps.
  k->node()->SetPosition({400, 0, 5});
  s->node()->SetPosition({400, 300, 0});
  loose->node()->SetPosition({400, 600, 0});
  loose->node()->SetLocalEulerAngles({0, 0, 45});
  // Queries and steps see the new places.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({400, 0}), k->node()->Get<Collider2D>());
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({400, 300}), s->node()->Get<Collider2D>());
  EXPECT_EQ(PhysicsWorld::OverlapPoint({400, 613}), loose);  // the corner of the turned box
  // The turned box reaches 14.1 units from its centre along the axes, which covers the point 13
  // above it. A point 9 right and 9 up lies outside since 9 + 9 > 14.1, though the unturned box
  // would hold it.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({409, 609}), nullptr);
  h.Seconds(0.2);
  EXPECT_FLOAT_EQ(X(k->node()), 400);
  EXPECT_FLOAT_EQ(k->node()->position().z, 5);
}

TEST(Body, DynamicBodyTeleportedByCodeKeepsItsVelocity) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0});
  b->SetGravityScale(0);
  h.Frame();
  b->SetVelocity({100, 0});
  h.Seconds(0.5);
  b->node()->SetPosition({-1000, 200, 0});
  h.Seconds(0.5);
  // The jump starts a new path at -1000, and half a second at 100 adds 50. Reading the jump as
  // motion would have changed the velocity.
  EXPECT_NEAR(X(b->node()), -950, 1);
  EXPECT_NEAR(Y(b->node()), 200, 0.01);
  EXPECT_NEAR(b->velocity().x, 100, 0.01);
}

TEST(Body, EachEngineStartsAFreshWorld) {
  {
    Harness h;
    PhysicsWorld::SetGravity({0, 0});
    PhysicsWorld::SetLayerCollision(1, 2, false);
    MakeBall("ball", {0, 0}, 30);
    h.Frame();
    EXPECT_NE(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  }
  // The first harness has ended with its scope, so the changed gravity, the layer rule and the
  // ball must all be gone.
  Harness h;
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  EXPECT_FLOAT_EQ(PhysicsWorld::gravity().y, -981);
  EXPECT_TRUE(PhysicsWorld::LayersCollide(1, 2));
  Body2D* b = MakeBall("ball", {0, 0});
  h.Seconds(0.1);
  EXPECT_LT(Y(b->node()), 0);
}

TEST(Body, UnitsPerMeterChangesTheScaleNotTheMotionInWorldUnits) {
  Harness h;
  Body2D* b = MakeBall("ball", {0, 0}, 20);
  b->SetGravityScale(0);
  h.Frame();
  b->SetVelocity({100, 0});
  h.Seconds(0.5);
  const float x = X(b->node());
  PhysicsWorld::SetUnitsPerMeter(50);
  EXPECT_NEAR(b->velocity().x, 100, 0.01);
  EXPECT_FLOAT_EQ(PhysicsWorld::gravity().y, -981);
  // The radius must still be 20 world units, which covers x + 15 but not x + 25. A shape left at
  // 0.2 m would now measure only 10 units and miss the first point.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({x + 15, 0}), b->node()->Get<Collider2D>());
  EXPECT_EQ(PhysicsWorld::OverlapPoint({x + 25, 0}), nullptr);
  h.Seconds(0.5);
  EXPECT_NEAR(X(b->node()), x + 50, 0.5);
  b->SetGravityScale(1);
  b->SetVelocity({});
  h.Seconds(1.0);
  EXPECT_NEAR(b->velocity().y, -981, 1);
}
