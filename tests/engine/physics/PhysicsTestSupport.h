/*
 * Builds the scenes for the physics tests and turns contact callbacks into strings that can be
 * compared. MakeBall and MakeBox both place their node through MakeNode, then add a collider and
 * return the component a test works with. The tests open a Harness before they call these helpers.
 */
#pragma once
// Small builders and a contact journal for the physics tests.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Harness.h"

namespace physics_tests {

using namespace engine;

// Writes each contact as "<kind> <other's name> <other's tag>".
class ContactLog : public Component, public ContactListener {
  ENGINE_COMPONENT(ContactLog)
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider2D& o) override { Add("trigger-enter", o); }
  void OnTriggerExit(Collider2D& o) override { Add("trigger-exit", o); }
  void OnCollisionEnter(Collider2D& o) override { Add("collision-enter", o); }
  void OnCollisionExit(Collider2D& o) override { Add("collision-exit", o); }
  // Counts exact matches of the whole string, so the other's tag must be included, even the
  // default "Untagged".
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }

 private:
  // Name and tag are copied into the string, so entries stay readable after the other node is
  // destroyed.
  void Add(const char* kind, Collider2D& o) { events.push_back(std::string(kind) + " " + o.node()->name + " " + o.node()->tag); }
};

inline Node* MakeNode(const std::string& name, Vec2 pos, Node* parent = nullptr) {
  Node* n = Node::Create(name, parent);
  // Set after the parent is given, so pos is the same position that X and Y read back.
  n->SetPosition({pos.x, pos.y, 0});
  return n;
}

// A node with a body and a circle.
inline Body2D* MakeBall(const std::string& name, Vec2 pos, float radius = 10, BodyType type = BodyType::Dynamic) {
  Node* n = MakeNode(name, pos);
  auto* b = n->Add<Body2D>();
  b->SetBodyType(type);
  n->Add<CircleCollider>(radius);
  return b;
}

// A static box without body.
inline RectCollider* MakeBox(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false) {
  Node* n = MakeNode(name, pos);
  auto* c = n->Add<RectCollider>(size);
  c->SetTrigger(trigger);
  return c;
}

inline float Y(const Node* n) { return n->position().y; }
inline float X(const Node* n) { return n->position().x; }

}  // namespace physics_tests
