#pragma once
// What the toy-shop tests share: stepping time between gestures, finding live objects of a scene
// and quick presses.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace toyshop_test {

using engine::Node;
using testing_support::Harness;

// Waits step in frames of 1/30 s; gestures at 60 frames a second.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline Node* ActiveIn(Node* n, const std::string& name) {
  if (!n->activeInHierarchy()) return nullptr;
  if (n->name == name) return n;
  for (const auto& c : n->children())
    if (Node* found = ActiveIn(c.get(), name)) return found;
  return nullptr;
}

// An active node of that name in the named scene, or null.
inline Node* LiveIn(const std::string& scene, const std::string& name) {
  engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
  if (!s) return nullptr;
  for (Node* root : s->rootNodes())
    if (Node* found = ActiveIn(root, name)) return found;
  return nullptr;
}

inline engine::Vec2 At(const Node* n) { return testing_support::ScreenPointOf(n); }

// A quick drag: the finger goes down on one point and is over the other on the next frame, where
// it stays down (lift it with Lift).
inline void PressAndMove(Harness& h, engine::Vec2 from, engine::Vec2 to) {
  testing_support::TouchDown(h, from);
  testing_support::TouchMove(h, to);
}
inline void Lift(Harness& h, engine::Vec2 at) { testing_support::TouchUp(h, at); }

}  // namespace toyshop_test
