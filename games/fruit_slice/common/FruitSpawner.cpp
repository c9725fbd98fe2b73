/*
 * Throws clones of the fruit and bomb templates upwards from random points of a launch line, on
 * two separate timers, and removes what reaches the edge triggers. Both timers hold absolute
 * engine times, so each throw sets the next one to now plus a randomised delay.
 */
#include "games/fruit_slice/common/FruitSpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "shell/sound/SoundController.h"

namespace Games::FruitSlice {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

double FruitSpawner::NextFruitDelay(float delay, float randomPart) {
  return std::max<double>(kMinimumDelay, static_cast<double>(delay) + randomPart);
}

double FruitSpawner::NextBombDelay(float delay, float randomPart) {
  return std::max<double>(kMinimumDelay, static_cast<double>(delay) + randomPart);
}

void FruitSpawner::OnCreate() {
  // The newest copy: during a replay the old scene is still there when the new one is made.
  Instance = this;
  const double now = engine::Time::time();
  fruitTimer = now + fruitSpawnDelay;
  bombTimer = now + bombSpawnDelay;
}

// Each switching on restarts the bomb grace but leaves both timers alone, so an overdue fruit
// comes at the next update.
void FruitSpawner::OnEnable() { runningSince = engine::Time::time(); }

Node* FruitSpawner::Throw(const Node& templ, float spread) {
  const float x = engine::Random::Range(-kLaunchHalfWidth, kLaunchHalfWidth);
  node()->SetPosition(Vec3{x, kLaunchY, 0});
  Node* clone = Node::Clone(templ, node()->position(), thrownParent.get());
  clone->SetActive(true);
  // The direction is not normalised: the upward force stays s, and the sideways part is at most a
  // tenth of it.
  const Vec2 d{engine::Random::Range(-0.1f, 0.1f), 1};
  const float s = fruitSpeed + engine::Random::Range(-spread, spread);
  if (auto* body = clone->Get<engine::Body2D>()) body->AddForce(d * s, engine::ForceMode::Force);
  if (keepsLastThrown) inst = clone;
  return clone;
}

void FruitSpawner::OnUpdate() {
  const double now = engine::Time::time();
  if (fruitTimer < now && !fruit.empty()) {
    const Node* templ = fruit[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fruit.size())))].get();
    // For an empty entry the timer stays put, and the next update draws again.
    if (templ) {
      Throw(*templ, velOffset);
      fruitTimer = now + NextFruitDelay(fruitSpawnDelay, engine::Random::Range(-0.6f, 0.2f));
      if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->FruitSliceSpawnSound();
    }
  }
  DelayBombGenerate();
}

void FruitSpawner::DelayBombGenerate() {
  const double now = engine::Time::time();
  // A bomb that falls due during the grace is not dropped; it comes once the grace has passed.
  if (now - runningSince < kBombGrace || !(bombTimer < now) || !bombPrefab) return;
  if (keepsLastThrown) {
    engine::Log::Write("bomb generate: ");
    engine::Log::Write("Time.time: " + std::to_string(now));
  }
  // Bombs vary by only 50 in force, so they rise to nearly equal heights.
  Throw(*bombPrefab, 50);
  bombTimer = now + NextBombDelay(bombSpawnDelay, engine::Random::Range(-1.0f, 2.0f));
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->FruitSliceBombSound();
}

void FruitSpawner::DestroyFruit() {
  if (Node* last = inst.get()) engine::Destroy(last);
}

void FruitDestroyer::OnTriggerEnter(engine::Collider2D& other) {
  Node* n = other.node();
  // The collider may sit on a child node, so the body's node is taken to remove the whole thrown
  // object.
  if (engine::Body2D* body = other.attachedBody()) n = body->node();
  if (n) engine::Destroy(n);
}

}  // namespace Games::FruitSlice
