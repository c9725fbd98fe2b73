// The thrower: launch points, the 15 s before the first bomb, the floor of the delays and the end
// of the bomb checks with the thrower; the destroyer round the play area.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "support/Harness.h"

namespace {

using engine::Node;
using Games::FruitSlice::FruitDestroyer;
using Games::FruitSlice::FruitSpawner;

struct Thrower : ::testing::Test {
  testing_support::Harness h;
  Node* play = nullptr;
  FruitSpawner* spawner = nullptr;

  void SetUp() override {
    engine::Random::Seed(11);
    engine::PhysicsWorld::SetGravity({0, -9.81f});
    engine::PhysicsWorld::SetUnitsPerMeter(1);
    play = Node::Create("Play");
    Node* fruit = Node::CreateTemplate("Apple");
    fruit->tag = "Fruits";
    fruit->Add<engine::Body2D>();
    fruit->Add<engine::CircleCollider>(0.5f);
    Node* bomb = Node::CreateTemplate("Bomb");
    bomb->tag = "Bomb";
    bomb->Add<engine::Body2D>();
    bomb->Add<engine::CircleCollider>(0.5f);
    Node* n = Node::Create("FruitSpawner");
    n->SetActive(false);
    spawner = n->Add<FruitSpawner>();
    spawner->fruit = {engine::Ref<Node>(fruit)};
    spawner->bombPrefab = engine::Ref<Node>(bomb);
    spawner->fruitSpeed = 600;
    spawner->velOffset = 50;
    spawner->fruitSpawnDelay = 1;
    spawner->bombSpawnDelay = 2;
    spawner->thrownParent = play;
    n->SetActive(true);
  }

  int Count(const char* tag) {
    int n = 0;
    for (const auto& c : play->children())
      if (c->tag == tag && !c->destroyPending()) ++n;
    return n;
  }
};

TEST_F(Thrower, FruitsRiseFromBelowTheScreenAtTheLaunchPoints) {
  std::vector<std::pair<engine::Ref<Node>, int>> thrown;  // with the frame of the throw
  int checked = 0;
  for (int frame = 0; frame < 240; ++frame) {
    const int before = play->childCount();
    h.Frame();
    for (int k = before; k < play->childCount(); ++k) {
      Node* f = play->GetChild(k);
      EXPECT_GE(f->position().x, -6.0f);
      EXPECT_LE(f->position().x, 6.0f);
      EXPECT_FLOAT_EQ(f->position().y, -6.0f);
      thrown.emplace_back(engine::Ref<Node>(f), frame);
    }
    // A few frames after its throw a fruit flies up at about fruitSpeed * step / mass.
    for (auto& [f, at] : thrown)
      if (f && frame == at + 4) {
        EXPECT_NEAR(f->Get<engine::Body2D>()->velocity().y, 12.0f, 1.5f);
        ++checked;
      }
  }
  EXPECT_GE(checked, 3);
  EXPECT_EQ(Count("Bomb"), 0);
}

TEST_F(Thrower, NoBombInTheFirstFifteenSecondsThenBombsAtTheirDelay) {
  h.Seconds(14.9);
  EXPECT_EQ(Count("Bomb"), 0);
  h.Seconds(0.2);
  EXPECT_EQ(Count("Bomb"), 1);
  h.Seconds(4);  // the next one within 2 - 1 to 2 + 2 s
  EXPECT_GE(Count("Bomb") + 0, 2);
}

TEST_F(Thrower, DelaysBelowTheFloorNeverThrowEveryFrame) {
  spawner->fruitSpawnDelay = 0;
  spawner->bombSpawnDelay = -5;  // what the endless speed-up can make of it
  h.Seconds(15);
  int fruits = 0, bombs = 0, frames = 0;
  for (; frames < 120; ++frames) {
    const int before = play->childCount();
    h.Frame();
    for (int k = before; k < play->childCount(); ++k) (play->GetChild(k)->tag == "Bomb" ? bombs : fruits)++;
  }
  // Two seconds: at most one of each per kMinimumDelay.
  const int most = static_cast<int>(2.0f / FruitSpawner::kMinimumDelay) + 1;
  EXPECT_LE(fruits, most);
  EXPECT_LE(bombs, most);
  EXPECT_GE(bombs, 2);
  EXPECT_EQ(FruitSpawner::NextFruitDelay(0.1f, -0.6f), FruitSpawner::kMinimumDelay);
}

TEST_F(Thrower, BombChecksEndWithTheThrower) {
  h.Seconds(10);
  spawner->SetEnabled(false);
  h.Seconds(10);  // checks begun before the stop would throw now
  EXPECT_EQ(Count("Bomb"), 0);
  spawner->SetEnabled(true);
  h.Seconds(14.5);
  EXPECT_EQ(Count("Bomb"), 0);
  h.Seconds(1);
  EXPECT_EQ(Count("Bomb"), 1);
}

TEST_F(Thrower, TheLastThrownCanBeTakenAwayAtOnce) {
  h.Seconds(2);
  const engine::Ref<Node> last = spawner->inst;
  ASSERT_TRUE(last);
  spawner->DestroyFruit();
  h.Frame();
  EXPECT_FALSE(last);
  spawner->DestroyFruit();  // nothing left to take: no harm
}

TEST_F(Thrower, TheDestroyerTakesWhateverFallsOutOfThePlayArea) {
  Node* edge = Node::Create("Edge");
  edge->SetPosition({0, -9, 0});
  edge->Add<engine::RectCollider>(engine::Vec2{40, 3})->SetTrigger(true);
  edge->Add<FruitDestroyer>();
  spawner->SetEnabled(false);
  Node* falling = Node::Create("Piece", play);
  falling->SetPosition({0, -6, 0});
  falling->Add<engine::Body2D>();
  falling->Add<engine::PolygonCollider>(std::vector<engine::Vec2>{{0, 0}, {0.3f, 0}, {0, 0.3f}});
  const engine::Ref<Node> ref(falling);
  h.Seconds(1.5);
  EXPECT_FALSE(ref);
}

}  // namespace
