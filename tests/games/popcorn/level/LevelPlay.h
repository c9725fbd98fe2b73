#pragma once
// Plays the popcorn level the way a child does: taps and drags on the scene's objects, with the
// harness stepping time. Each step waits as long as the level's own timings need (customers walk
// 1.2 s, pieces slide 0.5 s).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "../PopcornPlay.h"
#include "engine/core/Scene.h"
#include "games/popcorn/level/CustomerPopUpManger.h"
#include "games/popcorn/level/PopcornCustomers.h"
#include "games/popcorn/level/PopcornMakerScene.h"
#include "games/popcorn/level/PopcornPieces.h"
#include "shell/catalogue/GameHandler.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace popcorn_test {

using namespace Games::PopcornRecipe;
using engine::Node;
using testing_support::Harness;

using popcorn_play::BoxName;
using popcorn_play::Wait;

inline const engine::Scene* Level() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Level() ? testing_support::Live(name, Level()) : nullptr; }
inline void Put(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, Level());
}
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Level()); }

inline CustomerPopUpManger* Main() { return CustomerPopUpManger::Instance.get(); }

inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button once it can be accepted; the first customer comes 0.5 s later, and
// the boxes can be taken once it stands at the counter.
inline void FinishIntro(Harness& h) {
  Wait(h, 2.7);
  Press(h, "DoneButton");
  Wait(h, 0.5 + 1.2 + 0.2);
}

// Phases 0 to 4 of the current order.
inline void ToPour(Harness& h) { popcorn_play::ToPour(h, Level(), Main()->popcornIndex); }

// Phases 0 to 5: ... and the popcorn poured into the box (the topping set is there after it).
inline void MakePopcorn(Harness& h) {
  ToPour(h);
  popcorn_play::Pour(h, Level());
}

// Phase 6: the ordered topping.
inline void AddTopping(Harness& h) { popcorn_play::AddTopping(h, Level(), Main()->popcornItemsIndex, 2); }

inline void Serve(Harness& h) { Put(h, "ServeBox(Clone)", "CustomerServeTarget"); }

// From a serve until the next customer stands at the counter and the boxes can be taken.
inline void WaitForNextCustomer(Harness& h) { Wait(h, 1 + 0.5 + 0.5 + 1.2 + 0.5 + 1.2 + 0.2); }

inline void PlayOrder(Harness& h) {
  MakePopcorn(h);
  AddTopping(h);
  Serve(h);
}

// A node with the unlock store, as the lobby has it (the scene itself runs without the lobby).
inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace popcorn_test
