/*
 * Checks which contact events listeners receive, in what order and at what moment. Most tests put
 * a ContactLog on one or both nodes, run a Harness and compare the recorded strings, so a
 * duplicate or missing event shows up as well as a wrong one. Pairs are ended by movement, by
 * disabling or destroying a part, or by a change of trigger state. Two listeners defined here act
 * inside the callback instead: one reads the other object, and one destroys or deactivates it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace physics_tests;
using testing_support::Harness;

using Events = std::vector<std::string>;

TEST(Contacts, TriggerEnterAndExitCarryTheOtherObject) {
  Harness h;
  RectCollider* zone = MakeBox("Zone", {0, -200}, {400, 100}, true);
  zone->node()->tag = "Goal";
  auto* zoneLog = zone->node()->Add<ContactLog>();
  Body2D* ball = MakeBall("Ball", {0, 0});
  ball->node()->tag = "Candy";
  auto* ballLog = ball->node()->Add<ContactLog>();
  h.Seconds(2);
  // Comparing the whole list proves there is one enter and one exit, in that order, however many
  // steps the ball spends inside the zone.
  EXPECT_EQ(zoneLog->events, (Events{"trigger-enter Ball Candy", "trigger-exit Ball Candy"}));
  EXPECT_EQ(ballLog->events, (Events{"trigger-enter Zone Goal", "trigger-exit Zone Goal"}));
  EXPECT_LT(Y(ball->node()), -300);  // a trigger stops nothing
}

TEST(Contacts, CollisionEnterWhileRestingThenExitWhenLifted) {
  Harness h;
  RectCollider* ground = MakeBox("Ground", {0, -100}, {1000, 20});
  ground->node()->tag = "Floor";
  auto* groundLog = ground->node()->Add<ContactLog>();
  Body2D* ball = MakeBall("Ball", {0, 0});
  auto* ballLog = ball->node()->Add<ContactLog>();
  h.Seconds(2);
  // The ball lies on the ground for much of the two seconds, yet the enter is reported once and
  // not per step.
  EXPECT_EQ(ballLog->events, (Events{"collision-enter Ground Floor"}));
  EXPECT_EQ(groundLog->events, (Events{"collision-enter Ball Untagged"}));
  EXPECT_NEAR(Y(ball->node()), -80, 2);  // rests on the ground

  ball->node()->SetPosition({0, 300, 0});
  // Long enough for the exit but too short to land again: in five steps the ball falls only about
  // 6 units from 300.
  h.Seconds(0.1);
  EXPECT_EQ(ballLog->events, (Events{"collision-enter Ground Floor", "collision-exit Ground Floor"}));
  EXPECT_EQ(groundLog->Count("collision-exit Ball Untagged"), 1);
}

// A ball held inside a trigger zone; each way of taking the ball out ends the pair at once.
TEST(Contacts, ExitWhenColliderLeavesTheWorld) {
  struct Case {
    const char* name;
    // Takes the ball node. The callbacks reach its collider, body or parent from there, so each
    // case can remove it at a different level.
    std::function<void(Node*)> remove;
    std::function<void(Node*)> restore;  // null: not restorable
  };
  const std::vector<Case> cases = {
      {"collider disabled", [](Node* n) { n->Get<Collider2D>()->SetEnabled(false); },
       [](Node* n) { n->Get<Collider2D>()->SetEnabled(true); }},
      {"node deactivated", [](Node* n) { n->SetActive(false); }, [](Node* n) { n->SetActive(true); }},
      {"body disabled", [](Node* n) { n->Get<Body2D>()->SetEnabled(false); }, nullptr},
      {"node destroyed", [](Node* n) { Destroy(n); }, nullptr},
      {"parent destroyed", [](Node* n) { Destroy(n->parent()); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    RectCollider* zone = MakeBox("Zone", {0, 0}, {400, 400}, true);
    auto* zoneLog = zone->node()->Add<ContactLog>();
    // The holder gives the last case a parent to destroy. The other cases leave it alone.
    Node* holder = MakeNode("Holder", {0, 0});
    Node* ballNode = MakeNode("Ball", {0, 0}, holder);
    ballNode->Add<Body2D>()->SetGravityScale(0);
    ballNode->Add<CircleCollider>(10.0f);
    h.Seconds(0.1);
    ASSERT_EQ(zoneLog->events, (Events{"trigger-enter Ball Untagged"}));
    c.remove(ballNode);
    h.Frame();  // a destroy takes effect at the end of the frame
    EXPECT_EQ(zoneLog->events, (Events{"trigger-enter Ball Untagged", "trigger-exit Ball Untagged"}));
    h.Seconds(0.1);
    // Still two events: the exit must not be sent a second time once the collider has left.
    EXPECT_EQ(zoneLog->events.size(), 2u);
    // An empty std::function tests false, so the cases given nullptr end here. The others must
    // produce a second enter, which shows that the removal left no stale pair behind.
    if (c.restore) {
      c.restore(ballNode);
      h.Seconds(0.1);
      EXPECT_EQ(zoneLog->Count("trigger-enter Ball Untagged"), 2);
    }
  }
}

TEST(Contacts, ExitIsDeliveredBeforeTheColliderGoes) {
  // The listener reads the other object in the exit call, while it still exists.
  struct Reader : Component, ContactListener {
    ENGINE_COMPONENT(Reader)
    std::string seen;
    // Builds "name/parent" from the live node during the call. The result is complete only if both
    // the ball and its holder still exist and are still linked.
    void OnTriggerExit(Collider2D& o) override { seen = o.node()->name + "/" + (o.node()->parent() ? o.node()->parent()->name : ""); }
  };
  Harness h;
  auto* reader = MakeBox("Zone", {0, 0}, {200, 200}, true)->node()->Add<Reader>();
  Node* holder = MakeNode("Holder", {0, 0});
  Body2D* b = MakeBall("Ball", {0, 0});
  b->node()->SetParent(holder);
  b->SetGravityScale(0);
  h.Seconds(0.1);
  // Destroying the parent takes the ball with it at the end of the frame, so the exit has to be
  // sent before either node goes.
  Destroy(holder);
  h.Frame();
  EXPECT_EQ(reader->seen, "Ball/Holder");
}

TEST(Contacts, CompoundColliderReportsToItsNodeAndTheBodyNode) {
  Harness h;
  PhysicsWorld::SetGravity({0, 0});
  Node* cart = MakeNode("Cart", {0, 0});
  Body2D* cartBody = cart->Add<Body2D>();
  // A kinematic cart is not pushed by the hit, which keeps the bumper's right face at 100 + 10 =
  // 110.
  cartBody->SetBodyType(BodyType::Kinematic);
  auto* cartLog = cart->Add<ContactLog>();
  Node* bumper = MakeNode("Bumper", {100, 0}, cart);
  auto* bumperCollider = bumper->Add<RectCollider>(Vec2{20, 100});
  auto* bumperLog = bumper->Add<ContactLog>();
  Body2D* ball = MakeBall("Ball", {300, 0});
  auto* ballLog = ball->node()->Add<ContactLog>();
  h.Frame();
  // The bumper has no body of its own, so its collider belongs to the nearest one above it, the
  // cart's.
  EXPECT_EQ(bumperCollider->attachedBody(), cartBody);
  ball->SetVelocity({-400, 0});
  h.Seconds(1);
  EXPECT_EQ(bumperLog->Count("collision-enter Ball Untagged"), 1);
  EXPECT_EQ(cartLog->Count("collision-enter Ball Untagged"), 1);
  // The ball hears about the node that owns the collider, not the one that owns the body. Both
  // cart and bumper hear about the ball, once each.
  EXPECT_EQ(ballLog->Count("collision-enter Bumper Untagged"), 1);
  EXPECT_GT(X(ball->node()), 110);  // the bumper stopped it
}

TEST(Contacts, CollidersOfOneBodyNeverMeet) {
  Harness h;
  Node* n = MakeNode("Body", {0, 0});
  n->Add<Body2D>()->SetGravityScale(0);
  n->Add<CircleCollider>(50.0f);
  auto* log = n->Add<ContactLog>();
  Node* child = MakeNode("Part", {10, 0}, n);
  // The part lies fully inside the circle of radius 50 or close to its middle, and one of the two
  // is a trigger. Between separate bodies this overlap would be reported.
  child->Add<RectCollider>(Vec2{50, 50})->SetTrigger(true);
  h.Seconds(0.2);
  EXPECT_TRUE(log->events.empty());
}

TEST(Contacts, LayerMatrixKeepsLayersApart) {
  Harness h;
  RectCollider* ground = MakeBox("Ground", {0, -100}, {2000, 20});
  ground->node()->layer = 5;
  RectCollider* zone = MakeBox("Zone", {0, -50}, {2000, 20}, true);
  zone->node()->layer = 6;
  Body2D* ghost = MakeBall("Ghost", {0, 0});
  ghost->node()->layer = 3;
  auto* ghostLog = ghost->node()->Add<ContactLog>();
  Body2D* solid = MakeBall("Solid", {300, 0});
  solid->node()->layer = 4;
  PhysicsWorld::SetLayerCollision(3, 5, false);
  PhysicsWorld::SetLayerCollision(3, 6, false);
  // The rule was set as (3, 5) and is read as (5, 3): the matrix is symmetric.
  EXPECT_FALSE(PhysicsWorld::LayersCollide(5, 3));
  EXPECT_TRUE(PhysicsWorld::LayersCollide(4, 5));
  h.Seconds(1);
  EXPECT_LT(Y(ghost->node()), -200);  // fell through
  EXPECT_TRUE(ghostLog->events.empty());
  // The solid ball crosses the same trigger zone and comes to rest on the ground at -90 + 10 =
  // -80. Only the layer separates its fate from the ghost's.
  EXPECT_NEAR(Y(solid->node()), -80, 2);

  // A node that changes layer is filtered again.
  Body2D* late = MakeBall("Late", {-300, 0});
  late->node()->layer = 3;
  h.Seconds(0.2);
  // After 0.2 s the ball has fallen about 22 units and is still above the ground. The new layer
  // must be picked up in flight, or it would fall through as the ghost did.
  late->node()->layer = 4;
  h.Seconds(1);
  EXPECT_NEAR(Y(late->node()), -80, 2);
}

TEST(Contacts, KinematicTriggerMeetsStaticPlacesButStaticPairsNeverMeet) {
  Harness h;
  RectCollider* bin = MakeBox("BinPaper", {500, 0}, {100, 100});
  bin->node()->tag = "Paper";
  // Lies exactly on the bin and is a trigger, but neither has a body. Any event between them would
  // show up in this log.
  RectCollider* lonely = MakeBox("LonelyTrigger", {500, 0}, {100, 100}, true);
  auto* lonelyLog = lonely->node()->Add<ContactLog>();
  Node* item = MakeNode("Item", {0, 0});
  item->tag = "Paper";
  item->Add<Body2D>()->SetBodyType(BodyType::Kinematic);
  item->Add<CircleCollider>(20.0f)->SetTrigger(true);
  auto* itemLog = item->Add<ContactLog>();
  h.Seconds(0.1);
  EXPECT_TRUE(itemLog->events.empty());
  // The item's circle of radius 20 now lies within the 450 to 550 span of both boxes. Setting the
  // node's position is enough to start the pairs, with no velocity on the body.
  item->SetPosition({480, 10, 0});  // dragged by code
  h.Seconds(0.1);
  EXPECT_EQ(itemLog->Count("trigger-enter BinPaper Paper"), 1);
  EXPECT_EQ(itemLog->Count("trigger-enter LonelyTrigger Untagged"), 1);
  EXPECT_EQ(lonelyLog->events, (Events{"trigger-enter Item Paper"}));  // not the static bin
  item->SetPosition({0, 0, 0});
  h.Seconds(0.1);
  EXPECT_EQ(itemLog->Count("trigger-exit BinPaper Paper"), 1);
}

TEST(Contacts, SwitchingTriggerToSolidChangesThePairKind) {
  Harness h;
  PhysicsWorld::SetGravity({0, 0});
  RectCollider* wall = MakeBox("Wall", {0, 0}, {20, 400});
  Node* deco = MakeNode("Deco", {-15, 0});
  auto* body = deco->Add<Body2D>();
  body->SetBodyType(BodyType::Kinematic);
  auto* col = deco->Add<CircleCollider>(10.0f);
  col->SetTrigger(true);
  auto* log = deco->Add<ContactLog>();
  h.Seconds(0.1);
  // The wall ends at x = -10 and the circle reaches from -25 to -5, so they overlap by 5 from the
  // start.
  EXPECT_EQ(log->events, (Events{"trigger-enter Wall Untagged"}));
  // Dragging starts: solid and dynamic.
  col->SetTrigger(false);
  body->SetBodyType(BodyType::Dynamic);
  h.Seconds(0.1);
  // The trigger pair is closed before the collision pair opens, so a listener never holds both
  // kinds for the same wall.
  EXPECT_EQ(log->events, (Events{"trigger-enter Wall Untagged", "trigger-exit Wall Untagged",
                                 "collision-enter Wall Untagged"}));
  // Touching without overlap means a centre at -10 - 10 = -20, and the check allows one unit of
  // remaining overlap.
  EXPECT_LT(X(deco), -19);  // pushed out of the wall
  (void)wall;
}

// A kill zone that destroys or deactivates whatever enters it, from inside the call.
class KillZone : public Component, public ContactListener {
  ENGINE_COMPONENT(KillZone)
 public:
  bool deactivate = false;
  int exits = 0;
  // Changes the world while contacts are being delivered, so the delivery must cope with an object
  // vanishing in the middle of its list.
  void OnTriggerEnter(Collider2D& o) override {
    if (deactivate)
      o.node()->SetActive(false);
    else
      Destroy(o.node());
  }
  void OnTriggerExit(Collider2D&) override { ++exits; }
};

TEST(Contacts, ListenersMayDestroyOrDeactivateWhatTheyTouch) {
  for (bool deactivate : {false, true}) {
    SCOPED_TRACE(deactivate ? "deactivate" : "destroy");
    Harness h;
    auto* zone = MakeBox("Zone", {0, -300}, {2000, 100}, true)->node()->Add<KillZone>();
    zone->deactivate = deactivate;
    // Ref tests false once its node is destroyed, which a raw pointer could not tell.
    std::vector<Ref<Node>> balls;
    // The balls stand 50 apart with a radius of 10, so they do not touch each other. Each starts
    // 10 higher than the last, which spreads their arrivals over several steps.
    for (int i = 0; i < 20; ++i) balls.emplace_back(MakeBall("Ball", {-500.0f + 50 * i, 0.0f + 10 * i})->node());
    h.Seconds(2);
    for (auto& b : balls) {
      if (deactivate) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->activeSelf());
        // The zone spans -350 to -250. A ball that went on falling for the full two seconds would
        // be far below -400.
        EXPECT_GT(Y(b.get()), -400);  // stopped where it was taken out
      } else {
        EXPECT_FALSE(b);
      }
    }
    // Each of the 20 balls ends its pair exactly once, whether it was destroyed or only
    // deactivated from inside the enter call.
    EXPECT_EQ(zone->exits, 20);
  }
}

TEST(Contacts, ContactsAreReportedAfterTheStepWithPosesWritten) {
  // The listener sees the node where the simulation put it in the same step.
  struct Probe : Component, ContactListener {
    ENGINE_COMPONENT(Probe)
    float yAtEnter = 1e9f;
    bool inFixed = false;
    void OnCollisionEnter(Collider2D&) override {
      // Read inside the call, since the ball's position after the run would not tell when the node
      // was updated. The huge starting value makes the check fail if no call comes.
      yAtEnter = node()->position().y;
      inFixed = Time::inFixedStep();
    }
  };
  Harness h;
  MakeBox("Ground", {0, -100}, {1000, 20});
  Body2D* ball = MakeBall("Ball", {0, 0});
  auto* probe = ball->node()->Add<Probe>();
  h.Seconds(1);
  EXPECT_LT(probe->yAtEnter, -70);
  EXPECT_TRUE(probe->inFixed);  // in the physics phase of a fixed step
}

// Dragged items meet their places by their transforms: the finger moves the item's node, nothing
// is simulated. A trigger on either side is enough, but a pair needs a body on at least one side
// (a kinematic body beside the item's trigger); two colliders without bodies never meet.
TEST(Contacts, ItemsMovedByTheirTransformMeetPlacesWhenOneSideHasABody) {
  struct Case {
    const char* name;
    bool itemTrigger, itemBody, placeTrigger;
    // The expected result: true when exactly one enter and one exit should be logged, false when
    // there should be none.
    bool meets;
  } cases[] = {
      {"trigger item with a kinematic body", true, true, false, true},
      {"solid item with a kinematic body on a trigger place", false, true, true, true},
      {"trigger item without a body", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    MakeBox("RedBin", {400, 0}, {150, 150}, c.placeTrigger);
    Node* item = MakeNode("Can", {-400, 0});
    item->tag = "Red";
    if (c.itemBody) item->Add<Body2D>()->SetBodyType(BodyType::Kinematic);
    item->Add<CircleCollider>(30)->SetTrigger(c.itemTrigger);
    auto* log = item->Add<ContactLog>();
    h.Frame();
    for (int i = 1; i <= 20; ++i) {  // dragged across in 20 frames
      // The bin starts at x = 325, so the circle of radius 30 reaches it in the 18th frame, at x =
      // 320. It stays inside to the end at 400, and those frames must add no further enter.
      item->SetPosition({-400 + 40.0f * i, 0, 0});
      h.Frame();
    }
    EXPECT_EQ(log->Count("trigger-enter RedBin Untagged"), c.meets ? 1 : 0);
    item->SetPosition({-400, 0, 0});
    h.Frames(2);
    EXPECT_EQ(log->Count("trigger-exit RedBin Untagged"), c.meets ? 1 : 0);
    // In each case at least one side is a trigger or no body is present, so a solid collision must
    // not be reported.
    EXPECT_EQ(log->Count("collision-enter RedBin Untagged"), 0);
  }
}
