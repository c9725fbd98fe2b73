#pragma once
// The thrower: fruits, and once it has run for 15 s bombs, thrown up from below the screen at
// random points, forces and intervals; and the destroyer below the play area that removes whatever
// falls out of it.
//
// Both modes use this thrower; the level keeps the object it threw last (so that its end can take
// it away) and logs its bombs. The next delays never go below kMinimumDelay, whatever the scene or
// the endless mode's speed-up makes of the delays, and the bomb checks end with the thrower:
// switching it off (or its object) starts the 15 s again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace Games::FruitSlice {

class FruitSpawner : public engine::Component {
  ENGINE_COMPONENT(FruitSpawner)

 public:
  // Launch points: x in [-kLaunchHalfWidth, kLaunchHalfWidth] at y = kLaunchY (world units).
  static constexpr float kLaunchHalfWidth = 6;
  static constexpr float kLaunchY = -6;
  // No bomb before the thrower has run this long.
  static constexpr float kBombGrace = 15;
  // The shortest time between two fruits, and between two bombs.
  static constexpr float kMinimumDelay = 0.3f;

  // The thrower of the scene made last.
  inline static engine::Ref<FruitSpawner> Instance;

  FruitSpawner() = default;
  FruitSpawner(const FruitSpawner&) = default;

  // ---- settings of the scene
  std::vector<engine::Ref<engine::Node>> fruit;  // templates tagged "Fruits", each with a body
  engine::Ref<engine::Node> bombPrefab;          // tagged "Bomb", with a body
  float fruitSpeed = 0;
  float velOffset = 0;
  float fruitSpawnDelay = 1;
  float bombSpawnDelay = 4;                // the endless mode lowers it during play
  bool keepsLastThrown = true;             // the level: `inst` and DestroyFruit, bombs logged
  engine::Ref<engine::Node> thrownParent;  // where the clones go (an object at the world origin)

  // ---- state
  double fruitTimer = 0;
  double bombTimer = 0;
  double runningSince = 0;  // scaled time the thrower was last switched on
  engine::Ref<engine::Node> inst;

  // Destroys the object thrown last at once, when it still exists.
  void DestroyFruit();
  // One bomb check: throws a bomb when the thrower has run kBombGrace seconds and one is due.
  void DelayBombGenerate();

  // The delays after a throw (the random part added, the floor applied).
  static double NextFruitDelay(float fruitSpawnDelay, float randomPart);
  static double NextBombDelay(float bombSpawnDelay, float randomPart);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Node* Throw(const engine::Node& templ, float spread);
};

class FruitDestroyer : public engine::Component, public engine::ContactListener {
  ENGINE_COMPONENT(FruitDestroyer)

 public:
  FruitDestroyer() = default;
  FruitDestroyer(const FruitDestroyer&) = default;

  void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace Games::FruitSlice
