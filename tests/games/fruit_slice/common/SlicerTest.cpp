// The slicer's geometry and cut: the outlines per swipe class, the ear clipping, the pieces with
// their bodies, masses, textures, spins and the records of the cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Views.h"
#include "games/fruit_slice/common/JuiceEffects.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"
#include "games/fruit_slice/common/SpriteSlicer2D.h"
#include "support/Harness.h"

namespace {

using engine::Node;
using engine::Vec2;
using Games::FruitSlice::SlicedSprite;
using Games::FruitSlice::SpriteSlicer2D;
using Games::FruitSlice::SpriteSlicer2DSliceInfo;

// A thrown object as the scene makes them: a picture, a body and a collider.
Node* MakeThrown(const char* name, const char* tag, float mass = 2) {
  Node* n = Node::Create(name);
  n->tag = tag;
  n->Add<engine::SpriteView>(engine::Sprite::Circle(1.5f));
  n->Add<engine::Body2D>()->SetMass(mass);
  return n;
}

std::vector<Node*> Pieces(const std::vector<SpriteSlicer2DSliceInfo>& records) {
  std::vector<Node*> out;
  for (const auto& r : records)
    for (const auto& c : r.m_ChildObjects)
      if (c) out.push_back(c.get());
  return out;
}

// An angle in degrees as a turn in (-180, 180].
float Turn(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

TEST(SlicerGeometry, EachSwipeClassCutsTheBoxAlongItsLine) {
  const Vec2 size{2, 4};
  struct Case {
    int vectorIndex;
    Vec2 cutFrom, cutTo;  // the shared edge of the two triangles
  } cases[] = {
      {0, {1, -2}, {-1, 2}},                 // bottom right to top left
      {1, {-1, -2}, {1, 2}},                 // bottom left to top right
      {2, {1.16f, -0.4f}, {-1.16f, -0.4f}},  // across at -0.1 h
      {3, {0, -2.32f}, {0, 2.32f}},          // straight up
  };
  for (const Case& c : cases) {
    const std::vector<Vec2> outline = SpriteSlicer2D::VectorArray(c.vectorIndex, size);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_GT(SpriteSlicer2D::Area(outline), 0) << c.vectorIndex;  // counter-clockwise
    const std::vector<int> tris = SpriteSlicer2D::Triangulate(outline);
    ASSERT_EQ(tris, (std::vector<int>{3, 2, 1, 1, 0, 3})) << c.vectorIndex;
    // Points 1 and 3 are the ends of the cut.
    const Vec2 a = outline[1], b = outline[3];
    const bool same = (std::fabs(a.x - c.cutFrom.x) < 1e-4f && std::fabs(a.y - c.cutFrom.y) < 1e-4f &&
                       std::fabs(b.x - c.cutTo.x) < 1e-4f && std::fabs(b.y - c.cutTo.y) < 1e-4f) ||
                      (std::fabs(b.x - c.cutFrom.x) < 1e-4f && std::fabs(b.y - c.cutFrom.y) < 1e-4f &&
                       std::fabs(a.x - c.cutTo.x) < 1e-4f && std::fabs(a.y - c.cutTo.y) < 1e-4f);
    EXPECT_TRUE(same) << "class " << c.vectorIndex;
  }
  EXPECT_EQ(SpriteSlicer2D::VectorArray(7, size), std::vector<Vec2>(4, Vec2{}));
}

TEST(SlicerGeometry, EarClippingOfConcaveAndDegenerateOutlines) {
  // An L shape: 6 points, 4 triangles that cover its area.
  const std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<int> tris = SpriteSlicer2D::Triangulate(l);
  ASSERT_EQ(tris.size(), 12u);
  float sum = 0;
  for (size_t k = 0; k < tris.size(); k += 3)
    sum += SpriteSlicer2D::GetArea(
        {l[static_cast<size_t>(tris[k])], l[static_cast<size_t>(tris[k + 1])], l[static_cast<size_t>(tris[k + 2])]});
  EXPECT_NEAR(sum, 3.0f, 1e-5f);
  EXPECT_NEAR(SpriteSlicer2D::Area(l), 3.0f, 1e-5f);
  // Clockwise gives the negative area and the same triangles' room.
  EXPECT_NEAR(SpriteSlicer2D::Area({{0, 0}, {0, 1}, {1, 0}}), -0.5f, 1e-6f);
  // Points on a line: no ear is ever found, the clipping gives up instead of looping.
  EXPECT_TRUE(SpriteSlicer2D::Triangulate({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).empty());
  EXPECT_TRUE(SpriteSlicer2D::Triangulate({{0, 0}, {1, 1}}).empty());
  // Points on an edge count as inside.
  EXPECT_TRUE(SpriteSlicer2D::InsideTriangle({0, 0}, {2, 0}, {0, 2}, {1, 0}));
  EXPECT_FALSE(SpriteSlicer2D::InsideTriangle({0, 0}, {2, 0}, {0, 2}, {2, 2}));
}

TEST(SlicerCut, BoxFruitFallsIntoTwoHalvesWithHalfTheMassEach) {
  testing_support::Harness h;
  Node* fruit = MakeThrown("Banana(Clone)", "Untagged", 2);
  fruit->Add<engine::RectCollider>(Vec2{1.2f, 1.6f});
  fruit->SetPosition({3, 1, 0});
  const engine::Ref<Node> source(fruit);
  h.Frame();
  std::vector<SpriteSlicer2DSliceInfo> records;
  SpriteSlicer2D::ShatterSprite(fruit, 100, true, &records, 0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].SlicedObject);
  const std::vector<Node*> pieces = Pieces(records);
  ASSERT_EQ(pieces.size(), 2u);
  for (Node* p : pieces) {
    EXPECT_EQ(p->name, "Banana(Clone)_child");
    EXPECT_EQ(p->tag, "Untagged");
    EXPECT_NEAR(p->Get<engine::Body2D>()->mass(), 1.0f, 1e-5f);
    ASSERT_NE(p->Get<SlicedSprite>(), nullptr);
    EXPECT_EQ(p->Get<engine::PolygonCollider>()->points().size(), 3u);
    EXPECT_FLOAT_EQ(p->position().x, 3);
  }
  // The texture follows the outline: a corner of the box is a corner of the picture.
  const engine::PolygonView* view = pieces[0]->Get<engine::PolygonView>();
  ASSERT_EQ(view->uvs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(view->uvs[i].x, view->points[i].x / 1.5f + 0.5f, 1e-5f);
    EXPECT_NEAR(view->uvs[i].y, view->points[i].y / 1.5f + 0.5f, 1e-5f);
  }
  h.Frame();
  EXPECT_FALSE(source);
  // The push sends the halves apart, each towards its own side of the cut.
  h.Seconds(0.2);
  const float ax = pieces[0]->position().x - 3, bx = pieces[1]->position().x - 3;
  EXPECT_LT(ax * bx, 0);
}

TEST(SlicerCut, CircleGivesThirtyWedgesTheFirstSpinningTheOtherWay) {
  testing_support::Harness h;
  Node* fruit = MakeThrown("Apple(Clone)", "Untagged");
  fruit->Add<engine::CircleCollider>(0.7f);
  h.Frame();
  std::vector<SpriteSlicer2DSliceInfo> records;
  SpriteSlicer2D::ShatterSprite(fruit, 100, true, &records, 3);
  const std::vector<Node*> pieces = Pieces(records);
  ASSERT_EQ(pieces.size(), 30u);
  float mass = 0;
  for (Node* p : pieces) mass += p->Get<engine::Body2D>()->mass();
  EXPECT_NEAR(mass, 2.0f, 1e-3f);
  // Half way through the spin (0.5 s wait, then 1 s out-quad): 3/4 of the short way to -220
  // (+140) for the first wedge, to +220 (-140) for the others.
  h.Seconds(1.0);
  EXPECT_NEAR(Turn(pieces[0]->eulerAngles().z), 105, 4);
  EXPECT_NEAR(Turn(pieces[1]->eulerAngles().z), -105, 4);
  EXPECT_NEAR(Turn(pieces[29]->eulerAngles().z), -105, 4);
  h.Seconds(0.6);
  EXPECT_NEAR(pieces[5]->localScale().x, 0.5f, 1e-4f);
}

TEST(SlicerCut, EvenTheThinnestWedgeStaysNearTheCut) {
  testing_support::Harness h;
  engine::PhysicsWorld::SetGravity({0, 0});
  engine::PhysicsWorld::SetUnitsPerMeter(1);
  Node* fruit = MakeThrown("Apple(Clone)", "Untagged", 8);
  fruit->Add<engine::CircleCollider>(0.7f);
  h.Frame();
  std::vector<SpriteSlicer2DSliceInfo> records;
  SpriteSlicer2D::ShatterSprite(fruit, 100, true, &records, 3);
  h.Seconds(0.3);
  for (Node* p : Pieces(records)) {
    EXPECT_LE(p->Get<engine::Body2D>()->velocity().Length(), SpriteSlicer2D::kMaxPushSpeed + 0.01f);
    EXPECT_LT(p->position().Length(), 0.7f + SpriteSlicer2D::kMaxPushSpeed * 0.3f + 0.1f);
  }
}

TEST(SlicerCut, PiecesAreNeverCutAgainButPolygonPiecesKeepTheirTexture) {
  testing_support::Harness h;
  Node* fruit = MakeThrown("Box(Clone)", "Untagged");
  fruit->Add<engine::RectCollider>(Vec2{1, 1});
  h.Frame();
  std::vector<SpriteSlicer2DSliceInfo> records;
  SpriteSlicer2D::ShatterSprite(fruit, 100, true, &records, 1);
  Node* piece = Pieces(records)[0];
  SpriteSlicer2D::ShatterSprite(piece, 100, true, &records, 1);
  EXPECT_EQ(records.size(), 1u);  // a triangle has too few points
  const engine::Ref<Node> pieceRef(piece);
  h.Frame();
  EXPECT_TRUE(pieceRef);

  // A four-point piece (a polygon outline on a piece) is cut and counts one cut more.
  auto* sliced = piece->Get<SlicedSprite>();
  const unsigned long long parent = sliced->ParentInstanceID();
  piece->Get<engine::PolygonCollider>()->SetPoints({{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}});
  SpriteSlicer2D::ShatterSprite(piece, 100, true, &records, 1);
  ASSERT_EQ(records.size(), 2u);
  ASSERT_EQ(records[1].m_ChildObjects.size(), 2u);
  const SlicedSprite* grand = records[1].m_ChildObjects[0]->Get<SlicedSprite>();
  EXPECT_EQ(grand->CutsSinceParentObject(), 1);
  EXPECT_EQ(grand->ParentInstanceID(), parent);
  EXPECT_EQ(grand->sprite, sliced->sprite);
}

TEST(SlicerCut, ObjectsWithoutRoomOrBodyAreLeftWhole) {
  testing_support::Harness h;
  Node* flat = MakeThrown("Flat", "Untagged");
  flat->Add<engine::RectCollider>(Vec2{0, 1});
  Node* noBody = Node::Create("NoBody");
  noBody->Add<engine::SpriteView>(engine::Sprite::Circle(1));
  noBody->Add<engine::CircleCollider>(0.5f);
  // A polygon whose outline has a sliver: the sliver is skipped, the rest is cut.
  Node* sliver = MakeThrown("Sliver", "Untagged");
  sliver->Add<engine::PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {1.0000001f, 1}, {0, 1}});
  h.Frame();
  std::vector<SpriteSlicer2DSliceInfo> records;
  SpriteSlicer2D::ShatterSprite(flat, 100, true, &records, 0);
  SpriteSlicer2D::ShatterSprite(noBody, 100, true, &records, 0);
  EXPECT_TRUE(records.empty());
  SpriteSlicer2D::ShatterSprite(sliver, 100, true, &records, 0);
  ASSERT_EQ(records.size(), 1u);
  for (const auto& c : records[0].m_ChildObjects)
    EXPECT_GT(SpriteSlicer2D::GetArea(c->Get<engine::PolygonCollider>()->points()), 1e-4f);
  const engine::Ref<Node> flatRef(flat), noBodyRef(noBody);
  h.Seconds(0.5);  // the physics steps with every piece made
  EXPECT_TRUE(flatRef);
  EXPECT_TRUE(noBodyRef);
}

TEST(JuiceFlight, ParabolaRisesThreeUnitsAboveTheLineAndEndsAtTheTarget) {
  using Games::FruitSlice::MathParabola;
  const engine::Vec3 a{0, 0, 0}, b{4, -2, 0};
  const engine::Vec3 mid = MathParabola::Parabola(a, b, 3, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 2);
  EXPECT_FLOAT_EQ(mid.y, 3 - 1);
  const engine::Vec3 end = MathParabola::Parabola(a, b, 3, 1);
  EXPECT_FLOAT_EQ(end.x, 4);
  EXPECT_FLOAT_EQ(end.y, -2);
  // Past the end the point stays above the target and sinks along the arc.
  const engine::Vec3 past = MathParabola::Parabola(a, b, 3, 1.5f);
  EXPECT_FLOAT_EQ(past.x, 4);
  EXPECT_LT(past.y, -2);
}

TEST(SwipeClass, DiagonalsStraightLinesAndStillness) {
  using Games::FruitSlice::SlicingControllerBase;
  struct Case {
    Vec2 d;
    int expected;
  } cases[] = {{{0, 0}, 3},   {{30, 7}, 2}, {{30, -7}, 2}, {{7, 30}, 3}, {{8, 8}, 0},
               {{-8, -8}, 0}, {{8, -8}, 1}, {{-20, 9}, 1}, {{0, 8}, 3}};
  for (const Case& c : cases) EXPECT_EQ(SlicingControllerBase::SwipeClass(c.d), c.expected) << c.d.x << "," << c.d.y;
}

}  // namespace
