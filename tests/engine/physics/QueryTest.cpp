/*
 * Checks point and circle queries against PhysicsWorld, and how polygon outlines become shapes.
 * The query tests place colliders and ask at once, mostly without running a frame, so changes to a
 * node or collider must already count. The polygon tests feed in broken, concave or shrinking
 * outlines and look at hasShape(), at points inside and at the body's motion. The last test calls
 * ConvexPieces directly and checks the geometry of its pieces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestSupport.h"
#include "engine/physics/ConvexPieces.h"

using namespace engine;
using namespace physics_tests;
using testing_support::Harness;

TEST(Queries, PointFollowsOffsetScaleAndRotation) {
  Harness h;
  Node* n = MakeNode("Box", {100, 100});
  n->SetLocalScale({2, 1, 1});
  n->SetLocalEulerAngles({0, 0, 90});
  auto* box = n->Add<RectCollider>(Vec2{40, 10});
  // The offset is scaled and turned with the node: (10, 0) becomes (20, 0), then (0, 20), which
  // puts the centre at (100, 120).
  box->SetOffset({10, 0});
  // Local x (scaled by 2) points up after the turn: the box spans x 95..105, y 80..160.
  struct Probe {
    Vec2 p;
    bool hit;
  };
  for (Probe pr : std::vector<Probe>{{{100, 140}, true},
                                     {{100, 155}, true},
                                     {{100, 165}, false},
                                     {{100, 85}, true},
                                     {{100, 75}, false},
                                     {{104, 120}, true},
                                     {{106, 120}, false},
                                     {{140, 100}, false}}) {
    // Comparing with box turns the result into a hit or a miss, and the streamed point tells which
    // probe failed.
    EXPECT_EQ(PhysicsWorld::OverlapPoint(pr.p) == box, pr.hit) << pr.p.x << "," << pr.p.y;
  }
  auto* circle = MakeNode("Circle", {500, 0})->Add<CircleCollider>(20.0f);
  circle->SetOffset({0, 30});
  circle->node()->SetLocalScale({1, 3, 1});  // the larger scale counts: radius 60
  // The offset is scaled too, 30 * 3 = 90, so the circle's top is at 90 + 60 = 150. A point at 145
  // is inside and one at 155 is not.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({500, 90 + 55}), circle);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({500, 90 + 65}), nullptr);
}

TEST(Queries, CircleOverlapAndAllFrontFirst) {
  Harness h;
  auto* back = MakeBox("Back", {0, 0}, {100, 100});
  back->node()->SetPosition({0, 0, 5});
  auto* front = MakeBox("Front", {30, 0}, {100, 100});
  front->node()->SetPosition({30, 0, -5});
  auto* middle = MakeBox("Middle", {-30, 0}, {100, 100}, true);  // triggers count
  auto* far = MakeBox("Far", {400, 0}, {100, 100});
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), front);
  // All three boxes cover the origin. They come back by rising z, -5, 0, 5, and not in the order
  // they were made.
  EXPECT_EQ(PhysicsWorld::OverlapCircleAll({0, 0}, 10), (std::vector<Collider2D*>{front, middle, back}));
  EXPECT_EQ(PhysicsWorld::OverlapCircle({200, 0}, 10), nullptr);
  // The far box's edge is at 350: a circle reaching past it finds it.
  EXPECT_EQ(PhysicsWorld::OverlapCircle({300, 0}, 55), far);
  // The circle reaches x = 345, five short of the box. With radius 55 it reached 355.
  EXPECT_EQ(PhysicsWorld::OverlapCircle({300, 0}, 45), nullptr);
}

TEST(Queries, LayerMasksSelectColliders) {
  Harness h;
  auto* decoration = MakeBox("Decoration", {0, 0}, {100, 100});
  decoration->node()->layer = 8;
  auto* handle = MakeBox("Handle", {0, 0}, {20, 20});
  handle->node()->layer = 9;
  handle->node()->SetPosition({0, 0, -1});
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), handle);
  // A mask has one bit per layer. The handle lies in front, but bit 8 leaves it out, so the
  // decoration behind it is the answer.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}, 1 << 8), decoration);
  EXPECT_EQ(PhysicsWorld::OverlapCircle({0, 0}, 0.1f, 1 << 9), handle);
  EXPECT_EQ(PhysicsWorld::OverlapCircle({0, 0}, 0.1f, 1 << 3), nullptr);
  EXPECT_EQ(PhysicsWorld::OverlapCircleAll({0, 0}, 0.1f, (1 << 8) | (1 << 9)).size(), 2u);
  // The collision matrix does not limit queries.
  PhysicsWorld::SetLayerCollision(8, 8, false);
  // The handle covers only 10 units each way, so at (40, 40) the decoration is the sole candidate.
  // It must be found although its layer no longer collides with itself.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({40, 40}), decoration);
}

TEST(Queries, OnlyCollidersInTheWorldAreFound) {
  Harness h;
  auto* a = MakeBox("A", {0, 0}, {100, 100});
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), a);
  // Each change is followed by a query with no frame between, so disabling, deactivating and
  // resizing must reach the world before the query answers.
  a->SetEnabled(false);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  a->SetEnabled(true);
  a->node()->SetActive(false);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), nullptr);
  a->node()->SetActive(true);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, 0}), a);
  a->SetSize({10, 10});
  // The box now covers 5 units each way. The old size of 100 would still have held x = 20.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({20, 0}), nullptr);
}

TEST(Queries, EdgesBlockButHoldNoPoint) {
  Harness h;
  auto* edge = MakeNode("Shape", {0, 0})->Add<EdgeCollider>(std::vector<Vec2>{{-200, -100}, {0, -150}, {200, -100}});
  // The point is exactly a vertex of the line, yet an edge has no inside to hold it. The circle in
  // the next check comes within 10 of that vertex and does touch.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({0, -150}), nullptr);
  EXPECT_EQ(PhysicsWorld::OverlapCircle({0, -140}, 15), edge);
  Body2D* ball = MakeBall("Ball", {100, 0});
  h.Seconds(2);
  // At the bottom of the V the ball's centre would be near -150 + 10.3 = -139.7, so anything above
  // -145 means that the line held it.
  EXPECT_GT(Y(ball->node()), -145);  // caught by the line
  EXPECT_LT(X(ball->node()), 100);   // and rolled down towards the middle
}

// ------------------------------------------------------------------ polygons

TEST(Polygons, DegenerateOutlinesTakeNoRoomAndNeverBreakTheWorld) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    bool hasShape;
    Vec2 inside;  // a point the shape covers (checked when it has one)
  };
  // Area alone does not decide. The sliver has 10 square units but is only 0.2 high, and gets no
  // shape. A bad point is dropped rather than spoiling the outline: without the NaN a normal
  // triangle remains, while the infinite case is left with one point.
  const std::vector<Case> cases = {
      {"empty", {}, false, {}},
      {"one point", {{0, 0}}, false, {}},
      {"two points", {{0, 0}, {100, 0}}, false, {}},
      {"three equal points", {{5, 5}, {5, 5}, {5, 5}}, false, {}},
      {"repeated pair", {{0, 0}, {100, 0}, {0, 0}, {100, 0.01f}}, false, {}},
      {"collinear", {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {75, 0}}, false, {}},
      {"sliver", {{0, 0}, {100, 0}, {50, 0.2f}}, false, {}},
      {"tiny triangle", {{0, 0}, {0.3f, 0}, {0, 0.3f}}, false, {}},
      {"not a number", {{0, 0}, {nan, 0}, {100, 0}, {0, 100}}, true, {20, 20}},
      {"infinite", {{0, 0}, {std::numeric_limits<float>::infinity(), 0}}, false, {}},
      {"closed twice", {{0, 0}, {100, 0}, {0, 100}, {0, 0}}, true, {20, 20}},
      {"clockwise", {{0, 100}, {100, 0}, {0, 0}}, true, {20, 20}},
      {"many points", {}, true, {0, 0}},  // filled below: a 40-gon
      {"concave", {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}}, true, {10, 90}},
      {"bow tie", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, true, {50, 50}},
  };
  // Taken by value because the "many points" case fills in its outline here, and the table is
  // const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "many points")
      for (int i = 0; i < 40; ++i)
        c.points.push_back({80 * std::cos(i * 2 * kPi / 40), 80 * std::sin(i * 2 * kPi / 40)});
    Harness h;
    Node* n = MakeNode("Piece", {0, 0});
    Body2D* body = n->Add<Body2D>();
    body->SetGravityScale(0);
    auto* poly = n->Add<PolygonCollider>(c.points);
    // This point lies outside all the outlines, so the answer is null whether or not a shape comes
    // out of it.
    EXPECT_EQ(PhysicsWorld::OverlapPoint({1000, 1000}), nullptr);  // builds the shape
    EXPECT_EQ(poly->hasShape(), c.hasShape);
    if (c.hasShape) {
      EXPECT_EQ(PhysicsWorld::OverlapPoint(c.inside), poly);
    }
    // The body simulates with or without room, also when shoved about.
    body->SetGravityScale(1);
    // Applied off the body's origin, so the impulse also asks for spin. A body without a shape has
    // no area to derive its inertia from and must still end up with finite numbers.
    body->AddForceAtPosition({100, 0}, {3, 4}, ForceMode::Impulse);
    h.Seconds(0.5);
    EXPECT_LT(Y(n), 0);
    EXPECT_TRUE(std::isfinite(X(n)));
  }
}

TEST(Polygons, ConcaveOutlineLeavesItsNotchFree) {
  Harness h;
  auto* poly = MakeNode("L", {0, 0})->Add<PolygonCollider>(
      std::vector<Vec2>{{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}});
  EXPECT_EQ(PhysicsWorld::OverlapPoint({80, 20}), poly);
  EXPECT_EQ(PhysicsWorld::OverlapPoint({20, 80}), poly);
  // Filling the outline's convex hull would cover this point too, since 70 + 70 is within the
  // slanted side from (100, 30) to (30, 100) only up to 130; nearer the corner the hull would hide
  // the notch.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({70, 70}), nullptr);  // the notch
  // Points set again at run time replace the shape.
  poly->SetPoints({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  // The same point that was free a moment ago is now inside the square, so the old pieces must
  // have been replaced.
  EXPECT_EQ(PhysicsWorld::OverlapPoint({70, 70}), poly);
}

TEST(Polygons, ShrinkingToNothingAndBackIsSafe) {
  // A piece tweened to scale 0 (thrown into a bin) has no room; scaled up again it has.
  Harness h;
  Node* n = MakeNode("Piece", {0, 0});
  n->Add<Body2D>()->SetGravityScale(0);
  auto* box = n->Add<RectCollider>(Vec2{50, 50});
  auto* circle = MakeNode("Ring", {0, 0}, n)->Add<CircleCollider>(30.0f);
  auto* tri = MakeNode("Tri", {0, 0}, n)->Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {40, 0}, {0, 40}});
  // Goes down to zero and up again, so shapes have to disappear and return. At 0.3 the box is
  // still 15 wide, and at 0.001 only 0.05. The circle and triangle sit on child nodes and shrink
  // with the parent.
  for (float s : {1.0f, 0.5f, 0.001f, 0.0f, 0.3f, 1.0f}) {
    n->SetLocalScale({s, s, s});
    h.Seconds(0.05);
    const bool room = s >= 0.3f;
    EXPECT_EQ(box->hasShape(), room) << s;
    EXPECT_EQ(circle->hasShape(), room) << s;
    EXPECT_EQ(tri->hasShape(), room) << s;
  }
  // The scale is back at 1 here, so the missing room comes from the sizes themselves: zero width
  // and a negative radius.
  box->SetSize({0, 50});
  circle->SetRadius(-5);
  h.Frame();
  EXPECT_FALSE(box->hasShape());
  EXPECT_FALSE(circle->hasShape());
}

TEST(Polygons, PiecesAreConvexWithinLimitsAndCoverTheOutline) {
  physics::PieceLimits lim;
  lim.weld = 0.5f;
  lim.minArea = 0.25f;
  lim.maxVertices = 8;
  std::vector<Vec2> circle;
  // 33 corners are far more than the 8 allowed per piece, so even this convex outline has to be
  // split.
  for (int i = 0; i < 33; ++i) circle.push_back({100 * std::cos(i * 2 * kPi / 33), 100 * std::sin(i * 2 * kPi / 33)});
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Alternating radii of 100 and 40 make every second corner point inwards.
    const float r = i % 2 ? 40 : 100;
    star.push_back({r * std::cos(i * 2 * kPi / 10), r * std::sin(i * 2 * kPi / 10)});
  }
  const std::vector<Vec2> comb = {{0, 0}, {100, 0}, {100, 50}, {80, 50}, {80, 10}, {60, 10},
                                  {60, 50}, {40, 50}, {40, 10}, {20, 10}, {20, 50}, {0, 50}};
  for (const std::vector<Vec2>* outline : std::vector<const std::vector<Vec2>*>{&circle, &star, &comb}) {
    const auto pieces = physics::ConvexPieces(*outline, lim);
    ASSERT_FALSE(pieces.empty());
    float total = 0;
    for (const auto& p : pieces) {
      ASSERT_GE(p.size(), 3u);
      ASSERT_LE(p.size(), 8u);
      for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of two successive edges is positive for a left turn. For (0,0), (1,0),
        // (1,1) it is 1 * 1 - 0 * 0 = 1. Zero would mean three points in a line, so this also
        // fixes the pieces as counter-clockwise.
        EXPECT_GT((b - a).x * (c - b).y - (b - a).y * (c - b).x, 0) << "not strictly convex";
        EXPECT_GE((b - a).Length(), lim.weld);
      }
      total += 0.5f * physics::TwiceSignedArea(p);
    }
    // A gap would lower the sum and an overlap would raise it. The comb, for example, has a base
    // of 1000 and three teeth of 800, so its pieces must add up to 3400. The outline's sign is
    // dropped, but a clockwise piece would count as negative.
    EXPECT_NEAR(total, 0.5f * std::fabs(physics::TwiceSignedArea(*outline)), 0.5f);
  }
}
