#pragma once
// Plays the candy-collect board the way a child does: taps on the colour buttons, timed so that
// the candy falls into the glass passing under the dropper, with the harness stepping time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/store/Preferences.h"
#include "games/candy_collect/common/BoardBuilder.h"
#include "games/candy_collect/common/CandyBoard.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/lobby/LobbyScene.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/LobbyRoad.h"
#include "support/Pictures.h"
#include "support/Touch.h"

namespace candy_test {

using engine::Node;
using Games::CandyCollectBoard::CandyTrigger;
using Games::CandyCollectBoard::ObjectPooler;
using testing_support::Harness;
namespace figures = Games::CandyCollectBoard::Figures;

inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

// The screen point of a world point, through the board's camera.
inline engine::Vec2 ScreenOf(engine::Vec3 world) {
  engine::Camera* cam = engine::Camera::main();
  EXPECT_NE(cam, nullptr);
  if (!cam) return {};
  const engine::Vec3 s = cam->WorldToScreen(world);
  return {s.x, s.y};
}

// The colour button of that code (in play or not).
inline Node* Button(int code) {
  return testing_support::FindAnyNode(Games::CandyCollectBoard::ColourName(code) + "Button");
}

inline void TapColour(Harness& h, int code) {
  Node* b = Button(code);
  ASSERT_NE(b, nullptr);
  testing_support::Tap(h, ScreenOf(b->position()), 1);
}

// A glass's colour code from its plate's name.
inline int CodeOf(const CandyTrigger* glass) {
  for (int c = 0; c < Games::CandyCollectBoard::kColourCount; ++c)
    if (Games::CandyCollectBoard::ColourName(c) == glass->plateName) return c;
  return -1;
}

// How far left of the dropper a glass is when a candy dropped now falls into its middle.
inline float Lead() { return figures::kBeltSpeed * 0.8f; }

// Steps frame by frame until a glass is at the lead position (at most `limit` seconds); null when
// none came.
inline CandyTrigger* NextGlassUnderDrop(Harness& h, double limit = 6) {
  const float target = -Lead();
  for (double t = 0; t < limit; t += Harness::kFrame) {
    for (CandyTrigger* g : engine::FindObjectsOfType<CandyTrigger>(false)) {
      const float x = g->node()->position().x;
      if (x >= target - 0.03f && x < target + 0.03f) return g;
    }
    h.Frame();
  }
  return nullptr;
}

// Drops `count` candies of the glass's own colour (or of another one, when `wrong`) into the next
// glass coming under the dropper, then lets them fall. The glass they were meant for.
inline CandyTrigger* DropIntoNextGlass(Harness& h, int count = 1, bool wrong = false) {
  CandyTrigger* g = NextGlassUnderDrop(h);
  EXPECT_NE(g, nullptr) << "no glass came under the dropper";
  if (!g) return nullptr;
  const int code = CodeOf(g);
  const int tap = wrong ? (code + 1) % Games::CandyCollectBoard::kColourCount : code;
  for (int i = 0; i < count; ++i) {
    TapColour(h, tap);
    h.Frames(6);
  }
  Wait(h, 1.3);
  return g;
}

// An active node of that name in the scene of that name (not in the lobby), or null.
inline Node* LiveIn(const std::string& sceneName, const std::string& name) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
  return scene ? testing_support::Live(name, scene) : nullptr;
}

// A tap on an active interface object of that scene.
inline void TapIn(Harness& h, const std::string& sceneName, const std::string& name) {
  Node* n = LiveIn(sceneName, name);
  ASSERT_NE(n, nullptr) << "no active " << name;
  testing_support::Tap(h, testing_support::ScreenPointOf(n), 2);
}

// The real lobby on its first second, with the unlock list played up to these games and the privacy
// notice accepted before.
inline void LoadLobbyWith(Harness& h, std::initializer_list<Games::GameName> unlocked) {
  ASSERT_NE(testing_support::StartLobbyWith(h, unlocked), nullptr);
}

// Pictures drawn headless at 1280 x 720 into the picture folder, named with a prefix; only the
// frames taken are drawn.
class Shots {
 public:
  Shots(Harness& h, std::string prefix) : prefix_(std::move(prefix)) {
    display_ = std::make_unique<engine::Display>(testing_support::PictureScreen());
    h.engine().RemoveSystem("render.draw");
  }
  bool ok() const { return display_->ok(); }
  engine::Display& display() { return *display_; }
  void Take(const std::string& name) { EXPECT_TRUE(testing_support::Screenshot(prefix_ + name + ".png")) << name; }

 private:
  std::string prefix_;
  std::unique_ptr<engine::Display> display_;
};

inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace candy_test
