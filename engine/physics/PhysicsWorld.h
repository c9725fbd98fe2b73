#pragma once
// The 2D physics world of the running engine: settings, the collision matrix and queries.
//
// The world is made the first time anything of the physics is used in an engine and lives as
// long as that engine. It is stepped in the physics phase of each fixed step (Time::fixedDeltaTime);
// a time scale of 0 runs no fixed step, so nothing moves and no contact changes. Settings belong
// to the world: a new engine starts with the defaults. A scene can bring its own settings, put
// back when it goes (SetSceneSettings).
//
// Units: world units are interface pixels (the reference screen is 1080 units tall). The
// simulation runs in meters; unitsPerMeter (default 100) converts. Gravity is given in world
// units per second^2: the default is (0, -9.81) meters per second^2, i.e. (0, -981) units/s^2.
//
// Layers are Node::layer (0 to 31). A layer mask has bit (1 << layer) set for each layer it takes.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Scene;

// The settings of the world in one piece: scale, gravity and the layer collision matrix.
struct PhysicsSettings {
  float unitsPerMeter = 100;
  Vec2 gravity{0, -981};  // world units per second^2
  // Bit b of layerCollisions[a]: colliders on layers a and b meet. All meet by default.
  std::array<unsigned, 32> layerCollisions;

  PhysicsSettings() { layerCollisions.fill(~0u); }
  // Both ways; layers outside 0..31 are ignored.
  PhysicsSettings& SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;
};

class PhysicsWorld {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kLayerCount = 32;

  // The settings in force now.
  static PhysicsSettings settings();
  // Puts these settings in force now (as the single setters below do).
  static void SetSettings(const PhysicsSettings& settings);
  // A scene's own settings (its builder calls this): in force from now on; when the scene is
  // unloaded the settings that were in force before come back. Scenes stack: a game loaded over
  // the lobby uses its settings until it goes, and during a replay the new copy's settings stay
  // when the old copy goes. Calling it again for the same scene replaces its settings. Changes
  // made with the setters while a scene's settings are in force last until that scene goes.
  static void SetSceneSettings(Scene& scene, const PhysicsSettings& settings);

  static float unitsPerMeter();
  // Set it before making bodies; changed later, every shape is rebuilt and velocities keep their
  // value in world units.
  static void SetUnitsPerMeter(float units);
  static Vec2 gravity();
  static void SetGravity(Vec2 unitsPerSecondSquared);

  // The collision matrix: whether colliders on these two layers meet (both ways). All do by default.
  static void SetLayerCollision(int layerA, int layerB, bool collide);
  static bool LayersCollide(int layerA, int layerB);

  // Queries see the nodes' current transforms (they bring the world up to date first). Triggers
  // are included. Results are ordered nearest the camera first (smallest world z; among equal z
  // the collider enabled last first). The pointers are valid until the end of the frame.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);

  // Brings bodies and shapes up to date with the nodes' transforms now (each step does it first).
  static void SyncTransforms();
};

}  // namespace engine
