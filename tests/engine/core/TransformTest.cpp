/*
 * Checks the arithmetic of node transforms, the order and lookup of children and components, and
 * the ranges of the random source. Most tests build a small tree, change one node and compare the
 * world or local values of another with results worked out by hand. Poses are read directly after
 * a change, without a frame in between, so changes must take effect at once. A frame is run only
 * where destroyed nodes have to be gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Compares each axis by itself with a tolerance, since composed rotations and scales are not exact
// in floating point.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : ::testing::Test {
  testing_support::Harness h;
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
  Node* p = Node::Create("p");
  p->SetLocalPosition({100, 50, 0});
  p->SetLocalEulerAngles({0, 0, 90});
  p->SetLocalScale({2, 2, 1});
  Node* c = Node::Create("c", p);
  c->SetLocalPosition({10, 0, 0});
  // The child's (10, 0, 0) is scaled by 2 to (20, 0, 0), turned 90 degrees to (0, 20, 0), then
  // moved by the parent's (100, 50, 0).
  ExpectNear(c->position(), {100, 70, 0});
  EXPECT_NEAR(c->eulerAngles().z, 90, 1e-3);
  ExpectNear(c->lossyScale(), {2, 2, 1});
  // The parent's own place in the world, which must come back as a local zero.
  c->SetPosition({100, 50, 0});
  ExpectNear(c->localPosition(), {0, 0, 0});
  ExpectNear(p->InverseTransformPoint(p->TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPoseAsAsked) {
  Node* a = Node::Create("a");
  a->SetLocalPosition({10, 0, 0});
  Node* b = Node::Create("b");
  b->SetLocalPosition({-5, 5, 0});
  b->SetLocalScale({0.5f, 0.5f, 1});
  Node* c = Node::Create("c", a);
  c->SetLocalPosition({1, 1, 0});
  // Keeps the world pose: (10, 0, 0) plus (1, 1, 0) stays at (11, 1, 0). Under b, placed at (-5,
  // 5, 0) with scale 0.5, that takes a local position of (16 / 0.5, -4 / 0.5) = (32, -8) and a
  // doubled local scale.
  c->SetParent(b, true);
  ExpectNear(c->position(), {11, 1, 0});
  ExpectNear(c->lossyScale(), {1, 1, 1});
  // Keeps the local pose instead, so (32, -8, 0) is now counted from a, at (10, 0, 0), and the
  // node jumps to (42, -8, 0).
  c->SetParent(a, false);
  ExpectNear(c->localPosition(), {32, -8, 0});
  ExpectNear(c->position(), {42, -8, 0});
  EXPECT_EQ(c->parent(), a);
  EXPECT_EQ(b->childCount(), 0);
}

// World poses are kept between changes: every change of an ancestor, read after the pose was
// read once, must reach the grandchild.
TEST_F(TransformTest, AWorldPoseReadOnceFollowsEveryLaterChangeOfAnAncestor) {
  struct Case {
    const char* what;
    void (*change)(Node* root, Node* mid, Node* other);
    Vec3 expected;
  };
  // Each change starts from root (2, 0, 0), mid (0, 1, 0) and leaf (1, 0, 0), which puts the leaf
  // at (3, 1, 0). Turning the root by 90 degrees, for example, turns the offset (1, 1) into (-1,
  // 1), so the leaf lands at (1, 1, 0). Scaling mid by 3 stretches only the leaf's own offset,
  // giving 2 + 3 = 5 on x.
  const Case cases[] = {
      {"root moved", [](Node* r, Node*, Node*) { r->SetLocalPosition({5, 0, 0}); }, {6, 1, 0}},
      {"root turned", [](Node* r, Node*, Node*) { r->SetLocalEulerAngles({0, 0, 90}); }, {1, 1, 0}},
      {"root rotated", [](Node* r, Node*, Node*) { r->SetLocalRotation(Quat::Euler({0, 0, 180})); }, {1, -1, 0}},
      {"mid scaled", [](Node*, Node* m, Node*) { m->SetLocalScale({3, 3, 1}); }, {5, 1, 0}},
      {"mid placed in world", [](Node*, Node* m, Node*) { m->SetPosition({0, 10, 0}); }, {1, 10, 0}},
      {"mid moved under another", [](Node*, Node* m, Node* o) { m->SetParent(o, false); }, {101, 1, 0}},
      {"mid kept in place under another", [](Node*, Node* m, Node* o) { m->SetParent(o, true); }, {3, 1, 0}},
      {"mid made a root", [](Node*, Node* m, Node*) { m->SetParent(nullptr, false); }, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    Node* root = Node::Create("root");
    root->SetLocalPosition({2, 0, 0});
    Node* mid = Node::Create("mid", root);
    mid->SetLocalPosition({0, 1, 0});
    Node* leaf = Node::Create("leaf", mid);
    leaf->SetLocalPosition({1, 0, 0});
    Node* other = Node::Create("other");
    other->SetLocalPosition({100, 0, 0});
    // These two reads are part of the test: they make the nodes work out their world poses before
    // the change. Without them a kept pose that is not renewed would go unnoticed.
    ExpectNear(leaf->position(), {3, 1, 0});
    ExpectNear(other->position(), {100, 0, 0});
    c.change(root, mid, other);
    SCOPED_TRACE(c.what);
    ExpectNear(leaf->position(), c.expected);
    // The matrix must follow the change as well as the position.
    ExpectNear(leaf->localToWorld().MultiplyPoint({0, 0, 0}), c.expected);
  }
}

// 2D objects are often scaled flat on z: (1, 1, 0) or (0.4, 0.4, 0). Their children must still be
// placed, moved and re-parented by x and y as if z did not matter.
TEST_F(TransformTest, ParentsScaledFlatOnZStillPlaceTheirChildren) {
  struct Case {
    Vec3 scale;
    Vec3 euler;
  };
  const Case cases[] = {
      {{1, 1, 0}, {0, 0, 0}}, {{0.4f, 0.4f, 0}, {0, 0, 0}}, {{0.4f, 0.4f, 0}, {0, 0, 30}}, {{2, 0.5f, 0}, {0, 0, 90}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << k.scale.x << "," << k.scale.y << " z turn " << k.euler.z);
    Node* dish = Node::Create("dish");
    dish->SetLocalPosition({300, 200, 0});
    dish->SetLocalScale(k.scale);
    dish->SetLocalEulerAngles(k.euler);
    Node* item = Node::Create("item", dish);

    // The parent's z scale of 0 cannot be divided by, yet x and y must still be solved. With scale
    // 0.4 and no turn, the local place is (50 / 0.4, 60 / 0.4) = (125, 150).
    item->SetPosition({350, 260, 0});
    ExpectNear(item->position(), {350, 260, 0});
    ExpectNear(dish->InverseTransformPoint({350, 260, 0}), item->localPosition());

    // The offset counts along the world's axes even under a turned parent: (350 - 50, 260 + 40)
    // gives (300, 300).
    item->Translate({-50, 40, 0});
    ExpectNear(item->position(), {300, 300, 0});

    // Out of the flat parent and back again: the world place stays, the size follows the parent.
    Node* table = Node::Create("table");
    table->SetLocalPosition({-100, 0, 0});
    item->SetParent(table, true);
    ExpectNear(item->position(), {300, 300, 0});
    // On leaving the flat parent, z comes out as 1, not 0, so the item is not left flat itself.
    ExpectNear(item->lossyScale(), {k.scale.x, k.scale.y, 1});
    item->SetParent(dish, true);
    ExpectNear(item->position(), {300, 300, 0});
    ExpectNear(item->localScale(), {1, 1, 1});
    Destroy(dish);
    Destroy(table);
    // Destroy is deferred; the frame removes both nodes before the next case.
    h.Frame();
  }
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Node* p = Node::Create("p");
  Node* x = Node::Create("x", p);
  Node* y = Node::Create("y", p);
  Node* z = Node::Create("z", p);
  // The order goes from x, y, z to z, x, y, and with x moved last to z, y, x, which leaves y at
  // index 1.
  z->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), z);
  x->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), x);
  EXPECT_EQ(y->GetSiblingIndex(), 1);
  // An index past the end places the node last.
  y->SetSiblingIndex(99);
  EXPECT_EQ(p->GetChild(2), y);
}

TEST_F(TransformTest, EulerAnglesRoundTripThroughRotations) {
  const Vec3 cases[] = {{0, 0, 45}, {0, 0, 270}, {30, 0, 0}, {0, 60, 0}, {10, 20, 30}};
  // Angles come back as they went in: 270 stays 270 and does not turn into -90.
  for (Vec3 e : cases) ExpectNear(Quat::Euler(e).EulerAngles(), e);
  Node* n = Node::Create("n");
  n->SetLocalEulerAngles({0, 0, 720});
  EXPECT_EQ(n->localEulerAngles().z, 720) << "local angles keep what was set";
  // The world angle is worked out from the rotation, where two full turns are the same as none.
  EXPECT_NEAR(n->eulerAngles().z, 0, 1e-3);
}

TEST_F(TransformTest, ComponentLookupsRespectActivity) {
  struct Marker : Component {
    ENGINE_COMPONENT(Marker)
  };
  Node* root = Node::Create("root");
  Node* mid = Node::Create("mid", root);
  Node* leaf = Node::Create("leaf", mid);
  auto* m = leaf->Add<Marker>();
  EXPECT_EQ(root->GetInChildren<Marker>(), m);
  // The search towards the parents begins at the node itself.
  EXPECT_EQ(leaf->GetInParent<Marker>(), m);
  // The leaf's own flag is untouched, but an inactive ancestor is enough to hide its component
  // from lookups that do not pass true.
  mid->SetActive(false);
  EXPECT_EQ(root->GetInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetInChildren<Marker>(true), m);
  EXPECT_EQ(root->GetAllInChildren<Marker>(true).size(), 1u);
  root->Add<Marker>();
  // The root now has a marker too, but the nearest one, on the leaf itself, is returned first.
  EXPECT_EQ(leaf->GetInParent<Marker>(true), m);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndFloatRangesIncludeBoth) {
  Random::Seed(7);
  bool sawLow = false, sawHigh = false;
  // With the seed fixed, the draws are the same in every run, so seeing both 0 and 2 does not
  // depend on luck.
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    sawHigh |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives its lower bound, although the upper bound is otherwise excluded.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
  Random::Seed(99);
  int a = Random::Range(0, 1000000);
  // Seeding again restarts the sequence, so the first draw must repeat.
  Random::Seed(99);
  EXPECT_EQ(Random::Range(0, 1000000), a) << "one seedable source";
}

}  // namespace
