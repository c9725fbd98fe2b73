#pragma once
// Plays the fruit-slice level the way a child does: the intro's button, the tutorial's button,
// and swipes of a held finger across the thrown fruits, with the harness stepping time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/common/SpriteSlicer2D.h"
#include "games/fruit_slice/level/FruitSliceManager.h"
#include "games/fruit_slice/level/FruitSliceScene.h"
#include "games/fruit_slice/level/MenuManager.h"
#include "games/fruit_slice/level/SpriteSlicer2DDemoManager.h"
#include "shell/catalogue/GameHandler.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace fruitslice_test {

using namespace Games::FruitSlice;
using engine::Node;
using engine::Vec2;
using testing_support::Harness;

inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

// An active node of that name in the level's scene, or null.
inline Node* Live(const std::string& name) {
  return testing_support::Live(name, engine::SceneManager::GetSceneByName(SceneName()));
}

inline SpriteSlicer2DDemoManager* Slicer() { return SpriteSlicer2DDemoManager::Instance.get(); }
inline FruitSliceManager* Manager() { return FruitSliceManager::instance.get(); }
inline Node* Play() { return Live("Play"); }

// Everything thrown that is still whole, with that tag.
inline std::vector<Node*> Thrown(const std::string& tag) {
  std::vector<Node*> out;
  if (Node* play = Play())
    for (const auto& c : play->children())
      if (c->tag == tag && !c->destroyPending() && c->activeSelf()) out.push_back(c.get());
  return out;
}

inline Vec2 OnScreen(const Node* n) {
  engine::Camera* cam = Slicer()->sceneCamera.get();
  const engine::Vec3 s = cam->WorldToScreen(n->position());
  return {s.x, s.y};
}

// A fruit well inside the screen with no bomb near it, or null.
inline Node* FruitToCut() {
  for (Node* f : Thrown("Fruits")) {
    const engine::Vec3 p = f->position();
    if (p.y < -3.5f || p.y > 4 || p.x < -8 || p.x > 8) continue;
    bool bombNear = false;
    for (Node* b : Thrown("Bomb")) bombNear = bombNear || (b->position() - p).Length() < 2.5f;
    if (!bombNear) return f;
  }
  return nullptr;
}

// A short swipe of a held finger through the object's place: from `by` before it to `by` past it.
inline void SwipeThrough(Harness& h, const Node* n, Vec2 by = {50, 0}) {
  const Vec2 at = OnScreen(n);
  testing_support::TouchDown(h, at - by);
  h.Frame();
  testing_support::TouchMove(h, at);
  h.Frame();
  testing_support::TouchMove(h, at + by);
  h.Frame();
  testing_support::TouchUp(h, at + by);
  h.Frame();
}

// Waits (at most `seconds`) for a fruit to cut and swipes through it; false when none came.
inline bool CutAFruit(Harness& h, double seconds = 4) {
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    if (Node* f = FruitToCut()) {
      const engine::Ref<Node> fruit(f);
      SwipeThrough(h, f);
      return !fruit || fruit->destroyPending();
    }
    h.Frame();
  }
  return false;
}

// Loads the scene (registering it first) and steps until it is loaded.
inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's button, then the tutorial popup's: play runs.
inline void StartPlay(Harness& h) {
  Wait(h, 2.7);
  TapOn(h, "DoneButton");
  Wait(h, 0.6 + 0.3);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  TapOn(h, "TutorialOkButton");
  h.Frames(2);
  ASSERT_EQ(engine::Time::timeScale(), 1.0f);
}

// Cuts fruits until the glasses are filled (or `seconds` of play have gone).
inline void FillTheGlasses(Harness& h, double seconds = 50) {
  const double until = engine::Time::time() + seconds;
  while (SpriteSlicer2DDemoManager::animCounter < SpriteSlicer2DDemoManager::kGlasses && engine::Time::time() < until)
    if (!CutAFruit(h, 2)) h.Frame();
  // The last pieces reach the jug.
  Wait(h, 1.2);
}

using testing_support::Shown;

inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace fruitslice_test
