// Physics settings brought by scenes, and friction and bounciness of colliders.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Scene.h"

using namespace engine;
using namespace physics_tests;
using testing_support::Harness;

namespace {

PhysicsSettings Moon() {
  PhysicsSettings s;
  s.unitsPerMeter = 50;
  s.gravity = {0, -160};
  s.SetLayerCollision(8, 9, false);
  return s;
}

PhysicsSettings Sideways() {
  PhysicsSettings s;
  s.gravity = {300, 0};
  s.SetLayerCollision(3, 3, false);
  return s;
}

void ExpectSettings(const PhysicsSettings& want, const char* what) {
  SCOPED_TRACE(what);
  const PhysicsSettings now = PhysicsWorld::settings();
  EXPECT_EQ(now.unitsPerMeter, want.unitsPerMeter);
  EXPECT_EQ(now.gravity, want.gravity);
  EXPECT_EQ(now.layerCollisions, want.layerCollisions);
  EXPECT_EQ(PhysicsWorld::LayersCollide(8, 9), want.LayersCollide(8, 9));
}

// A game scene brings its own settings over the lobby's; they go with it, also when the scenes
// go in another order than they came (a replay: the new copy is loaded before the old one goes).
TEST(PhysicsSettings, SceneSettingsHoldWhileTheSceneIsLoadedAndArePutBackAfter) {
  Harness h;
  SceneManager::Register("MoonGame", [](Scene& s) { PhysicsWorld::SetSceneSettings(s, Moon()); });
  SceneManager::Register("WindGame", [](Scene& s) { PhysicsWorld::SetSceneSettings(s, Sideways()); });
  PhysicsWorld::SetGravity({0, -500});  // the lobby's own choice
  PhysicsSettings lobby;
  lobby.gravity = {0, -500};

  Scene* first = h.LoadScene("MoonGame");
  ASSERT_TRUE(first);
  ExpectSettings(Moon(), "first copy loaded");
  // A falling ball feels the scene's gravity.
  Body2D* ball = MakeBall("Ball", {0, 0});
  h.Seconds(1);
  EXPECT_NEAR(ball->velocity().y, -160, 8);

  Scene* second = h.LoadScene("MoonGame");
  ASSERT_TRUE(second);
  SceneManager::UnloadAsync(first);
  h.Frames(3);
  ExpectSettings(Moon(), "old copy gone, new copy stays");

  Scene* wind = h.LoadScene("WindGame");
  ASSERT_TRUE(wind);
  ExpectSettings(Sideways(), "a scene over it");
  SceneManager::UnloadAsync(second);
  h.Frames(3);
  ExpectSettings(Sideways(), "the one below goes first");
  SceneManager::UnloadAsync(wind);
  h.Frames(3);
  ExpectSettings(lobby, "all gone: the lobby's settings");
}

// Frictions mix, the larger bounciness counts; both can be changed on a collider at run time.
TEST(PhysicsSettings, FrictionAndBouncinessPerCollider) {
  struct Case {
    float friction, bounciness;
    bool slides, bounces;
  } cases[] = {
      {0, 0, true, false},
      {1, 0, false, false},
      {0, 0.8f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "friction " << c.friction << " bounciness " << c.bounciness);
    Harness h;
    RectCollider* ground = MakeBox("Ground", {0, -100}, {4000, 20});
    ground->SetFriction(1);
    // A box pushed along the ground.
    Node* crate = MakeNode("Crate", {0, -60});
    auto* crateBody = crate->Add<Body2D>();
    crateBody->SetFixedRotation(true);
    crate->Add<RectCollider>(Vec2{40, 40})->SetFriction(c.friction);
    crateBody->SetVelocity({400, 0});
    // A ball dropped from above, beside it.
    Body2D* ball = MakeBall("Ball", {-1000, 200}, 10);
    ball->node()->Get<CircleCollider>()->SetBounciness(c.bounciness);
    float highestAfterLanding = -1000;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
      h.Frame();
      if (Y(ball->node()) < -70) landed = true;
      if (landed) highestAfterLanding = std::max(highestAfterLanding, Y(ball->node()));
    }
    EXPECT_TRUE(landed);
    if (c.slides)
      EXPECT_GT(X(crate), 700);
    else
      EXPECT_LT(X(crate), 100);
    if (c.bounces)
      EXPECT_GT(highestAfterLanding, 20) << "bounced back up";
    else
      EXPECT_LT(highestAfterLanding, -75) << "stayed down";
  }
}

}  // namespace
