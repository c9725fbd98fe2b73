#pragma once
// What components implement to hear the physics. A component deriving from one of these gets the
// calls while it is enabled and its node is active.
//
// Contacts: a pair of colliders touching (solid colliders) or overlapping (at least one trigger).
// They are reported for the node of each collider and, when that collider belongs to a body on
// another node (a compound), for the body's node too; `other` is the collider of the other side
// (its node() gives the object, its tag and its name). Calls come after the physics step, never
// from inside the simulation, and in this order for one step: every exit, then every enter.
//
// A pair is made only when at least one side has a non-static body (kinematic is enough): two
// colliders without bodies never meet. Solid contacts need a dynamic body on one side (kinematic
// against static or kinematic only meets through triggers). Colliders of the same body never meet.
// Layers that the collision matrix keeps apart never meet (PhysicsWorld::SetLayerCollision).
//
// A collider that stops taking part (disabled, its node deactivated or destroyed, or its body
// removed) ends its pairs at once: the exits are delivered right then, to listeners that are
// still enabled and active, while the collider still exists. Switching a collider between solid
// and trigger ends its pairs of the old kind and starts pairs of the new kind at the next step.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter(Collider2D& /*other*/) {}
  virtual void OnCollisionExit(Collider2D& /*other*/) {}
};

// The pointer on world colliders. When the pointer goes down, the collider under it (triggers
// included; the one with the smallest world z, i.e. nearest the camera; among equal z the one
// enabled last) is pressed: OnPointerDown goes to the targets on its node and on its body's node.
// When the pointer goes up, OnPointerUp goes to the same targets, wherever the pointer is then.
// A collider under the pointer without a target still takes the press (it covers what is behind).
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
};

}  // namespace engine
