#pragma once
// The simulation behind the physics components. Internal to engine/physics.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_detail {

using Id = unsigned long long;

// A node's pose in the plane: world position (units) and rotation about z (radians).
struct Pose {
  Vec2 pos{};
  float angle = 0;
};
Pose NodePose(const Node* n);
int ClampLayerIndex(int layer);
bool PoseDiffers(const Pose& a, Vec2 pos, float angle);

struct PairKey {
  Id a = 0, b = 0;  // a < b
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// An exit owed to both sides of a pair that ended because one collider left the world.
struct PendingExit {
  Ref<Collider2D> self, other;
  Ref<Node> selfBodyNode, otherBodyNode;
  bool trigger = false;
};

struct World {
  // The running engine's world, made (with its systems) when the engine has none yet.
  static World& Get();
  // The running engine's world, or null when it has none.
  static World* Existing();

  World();
  ~World();

  Engine* engine = nullptr;
  std::unique_ptr<b2World> b2;
  float unitsPerMeter = 100;
  Vec2 gravity{0, -981};
  unsigned layerMatrix[32];
  Id nextId = 1;
  std::map<Id, Body2D*> bodies;
  std::map<Id, Collider2D*> colliders;
  std::map<PairKey, bool> pairs;  // current pairs; true once their enter was delivered
  std::vector<std::pair<Id, Id>> began;  // solid contacts begun during the step
  Ref<Collider2D> pressed;

  // Settings of loaded scenes, oldest first; each keeps what was in force before it.
  struct SceneSettings {
    const Scene* scene = nullptr;
    PhysicsSettings own, before;
  };
  std::vector<SceneSettings> sceneSettings;
  unsigned long long unloadToken = 0;
  PhysicsSettings Current() const;
  void ApplySettings(const PhysicsSettings& s);
  void SetScene(const Scene& scene, const PhysicsSettings& s);
  void SceneGone(const Scene* scene);

  struct Filter : b2ContactFilter {
    World* w = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  } filter;
  struct Listener : b2ContactListener {
    World* w = nullptr;
    void BeginContact(b2Contact* contact) override;
  } listener;

  bool LayersCollide(int a, int b) const;
  static Collider2D* ColliderOf(b2Fixture* f);

  // ---- membership
  void AddBody(Body2D& b);
  void RemoveBody(Body2D& b, bool deliverExits);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c, bool deliverExits);
  // Drops the collider's fixtures (and its own static body) and ends its pairs into `exits`.
  void Unhook(Collider2D& c, std::vector<PendingExit>& exits);
  void Detach(Collider2D& c);
  void Build(Collider2D& c, Body2D* owner, const Pose& framePose, const float m[6]);
  Body2D* ResolveOwner(const Collider2D& c) const;
  void RefilterAll();
  void WakeAll();
  void ScaleVelocities(float ratio);

  // ---- stepping
  void Sync();
  void Teleport(Body2D& b, const Pose& p);
  void Step(float dt);
  void WriteBack();
  void UpdateContacts();
  void PointerStep();

  // ---- delivery
  void Deliver(Collider2D& self, Node* selfBodyNode, Collider2D& other, ContactKind kind);
  void DeliverExits(std::vector<PendingExit>& exits);
  Node* BodyNodeOf(const Collider2D& c) const;

  // ---- queries
  std::vector<Collider2D*> QueryPoint(Vec2 point, int mask);
  std::vector<Collider2D*> QueryCircle(Vec2 center, float radius, int mask);
  void SortFrontFirst(std::vector<Collider2D*>& v) const;
};

}  // namespace engine::physics_detail
