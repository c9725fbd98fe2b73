#pragma once
// A rigid body simulated by the 2D physics. Its colliders are the collider components on its node
// and on nodes below it that have no body of their own (a compound body).
//
// Units are world units (interface pixels): positions and lengths in units, velocities in units
// per second, angular velocity in degrees per second (counter-clockwise positive), forces in
// kg * units / s^2, impulses in kg * units / s, mass in kg. The simulation itself runs in meters
// (PhysicsWorld::unitsPerMeter).
//
// Poses and the transform:
//  - Every physics step first reads the node's world pose. A static or kinematic body whose node
//    moved (by code, or because an ancestor moved) is teleported there. A dynamic body is
//    teleported too when its node's world pose is not the one the physics wrote last, so code
//    that moves the node, one of its ancestors, or reparents it wins over the simulation; the
//    velocity is kept. That is how a dynamic body parented under an object moved by code rides
//    with it (something that landed in a container and was made its child moves with the
//    container, also when the container jumps a long way in one frame).
//  - After the step, dynamic bodies and moving kinematic bodies write their pose (x, y and the
//    rotation about z) back to their node, parents before children; z stays as it was.
//  - Motion a kinematic parent makes by its own velocity is simulated motion: a dynamic child is
//    carried by contact (friction) only. Bodies that must carry others exactly are moved by
//    their node (set the position in OnFixedStep or OnUpdate).
//
// While the node is inactive or the component disabled the body is out of the world. Settings
// made then are kept; velocity and forces apply only while the body is in the world.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

namespace physics_detail {
struct World;
}

enum class BodyType { Dynamic, Kinematic, Static };

// Force: accumulates, acts over the next physics step only, then is cleared.
// Impulse: changes the velocity at once.
enum class ForceMode { Force, Impulse };

class Body2D : public Component {
  ENGINE_COMPONENT(Body2D)
 public:
  Body2D() = default;
  Body2D(const Body2D& o);
  ~Body2D() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);

  // The body's mass whatever the size of its colliders (default 1 kg); the rotational inertia
  // follows the colliders' shape.
  float mass() const { return mass_; }
  void SetMass(float kg);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);
  // Continuous collision against other dynamic bodies too (fast small objects).
  bool bullet() const { return bullet_; }
  void SetBullet(bool bullet);
  // Off: the body and its colliders leave the simulation (no motion, no contacts, no queries).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  bool IsAwake() const;
  void WakeUp();
  // Puts the body to sleep at once (its velocity becomes zero) until something wakes it.
  void Sleep();

  Vec2 velocity() const;
  void SetVelocity(Vec2 unitsPerSecond);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Only dynamic bodies respond to forces.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);

  // True while the body is in the world.
  bool inWorld() const { return body_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::World;
  void ApplyMass();

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool fixedRotation_ = false;
  bool bullet_ = false;
  bool simulated_ = true;

  // ---- world state (not copied)
  b2Body* body_ = nullptr;
  unsigned long long id_ = 0;
  Vec2 syncedPos_{};     // node pose (units, radians) the body was last placed at or wrote
  float syncedAngle_ = 0;
  Vec2 b2Pos_{};         // simulation pose (units, radians) at that moment
  float b2Angle_ = 0;
  float builtUnitsPerMeter_ = 0;
};

}  // namespace engine
