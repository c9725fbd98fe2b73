#pragma once
// Plays the popcorn level the way a child does: taps and drags on the scene's objects, with the
// harness stepping time. Each step waits as long as the level's own timings need (customers walk
// 1.2 s, pieces slide 0.5 s).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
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

// The waits between gestures step in frames of 1/30 s (the gestures themselves at 60 frames a
// second): every timing the play waits for is a good deal longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline const engine::Scene* Level() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Level() ? testing_support::Live(name, Level()) : nullptr; }
inline void Put(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, Level());
}
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Level()); }

inline CustomerPopUpManger* Main() { return CustomerPopUpManger::Instance.get(); }

// The names of the row's boxes by box code, and of the topping items.
inline std::string BoxName(int code) { return code == 0 ? "Large" : code == 1 ? "Medium" : "Small"; }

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

// Phases 0 to 4: the ordered box on the stand, the corn, the machine, the popcorn in the scoop.
inline void ToPour(Harness& h) {
  Put(h, BoxName(Main()->popcornIndex), "BoxStand");
  Wait(h, 0.6);
  Put(h, "ScoopPhaseOne(Clone)", "CornTubTarget");
  Wait(h, 1.1);
  Put(h, "ScoopPhaseTwo(Clone)", "MachineInlet");
  Wait(h, 1.6);
  Press(h, "PopcornButton");
  Wait(h, 1.9);
  Wait(h, 0.6);
  Put(h, "ScoopPhaseFour(Clone)", "MachineOutlet");
  Wait(h, 0.1);
}

// Phases 0 to 5: ... and the popcorn poured into the box.
inline void MakePopcorn(Harness& h) {
  ToPour(h);
  Put(h, "ScoopPhaseFive(Clone)", "BoxOnStand");
  Wait(h, 1.6);
}

// Phase 6: the ordered topping; the set slides in first.
inline void AddTopping(Harness& h) {
  Wait(h, 0.6);
  if (Main()->popcornItemsIndex == 1) {
    Put(h, "Grater", "ToppingSpot");
    Put(h, "Cheese", "ToppingSpot");
  } else {
    Put(h, "Chat", "ToppingSpot");
  }
  Wait(h, 2.1);
}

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
