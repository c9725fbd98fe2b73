/*
 * Drives the loaded endless scene from test code through its static instances, so nothing is kept
 * here between calls. The slicer leads to the camera, the bomb prefab and the parent of thrown
 * objects; world positions go through that camera to become touch points. The scene must be loaded
 * before the slicer-based helpers run, since they dereference it unchecked.
 */
#pragma once
// Plays the endless fruit-slice mode: its objects, taps and the swipe through a bomb.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/endless/FruitMiniGameManager.h"
#include "games/fruit_slice/endless/FruitSliceEndlessScene.h"
#include "games/fruit_slice/endless/SpriteSlicer2DDemoManager.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace fruitslice_endless_test {

using namespace Games::FruitSliceMiniGame;
using engine::Node;
using engine::Vec2;
using testing_support::Harness;

inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline Node* Live(const std::string& name) {
  return testing_support::Live(name, engine::SceneManager::GetSceneByName(SceneName()));
}

inline SpriteSlicer2DDemoManager* Slicer() { return SpriteSlicer2DDemoManager::Instance.get(); }
inline GameOverMiniGameFruit* Dialog() { return GameOverMiniGameFruit::instance.get(); }
// The dialog counts as shown while its node's camera is enabled; a missing dialog gives false, but
// a dialog node without a camera would crash.
inline bool DialogShown() { return Dialog() && Dialog()->node()->Get<engine::Camera>()->enabled(); }

inline Vec2 OnScreen(const Node* n) {
  const engine::Vec3 s = Slicer()->sceneCamera->WorldToScreen(n->position());
  return {s.x, s.y};
}

// A bomb in the middle of the screen, cut by a swipe.
inline void CutABomb(Harness& h, float x = 0) {
  Node* bomb = Node::Clone(*Slicer()->fruitSpawner->bombPrefab, engine::Vec3{x, 1, 0}, Slicer()->effectsParent.get());
  bomb->SetActive(true);
  // Read once, before any frame runs, so the stroke ends where the bomb was placed even if it has
  // moved since.
  const Vec2 at = OnScreen(bomb);
  testing_support::TouchDown(h, at + Vec2{0, -40});
  // A frame after each touch step lets the game see press, move and release separately.
  h.Frame();
  testing_support::TouchMove(h, at);
  h.Frame();
  testing_support::TouchUp(h, at);
  h.Frame();
}

}  // namespace fruitslice_endless_test
