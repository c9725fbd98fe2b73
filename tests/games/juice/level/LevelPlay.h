#pragma once
// Plays the juice level the way a child does: drags and taps on the scene's objects, with the
// harness stepping time as long as each step of the level takes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "games/juice/level/CharacterAnim.h"
#include "games/juice/level/JuiceMakerManager.h"
#include "games/juice/level/JuiceMakerScene.h"
#include "games/juice/level/Stations.h"
#include "shell/catalogue/GameHandler.h"
#include "support/Harness.h"
#include "support/LayoutMoment.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace juice_test {

using namespace Games::JuiceMakerRecipe;
using engine::Node;
using testing_support::Harness;

// The waits between gestures step in frames of 1/30 s: every timing of the level is a good deal
// longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline const engine::Scene* Level() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Level() ? testing_support::Live(name, Level()) : nullptr; }
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Level()); }
inline void Carry(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.3, Level());
}

inline JuiceMakerManager* Main() { return JuiceMakerManager::instance.get(); }

// What a child sees at a moment of play: the layout check of the level.
inline void ExpectGoodLayout(const std::string& moment) { testing_support::ExpectGoodLayout("JuiceMaker, " + moment); }
inline const JuiceMakerGameManager::MainItemsModel& Recipe() { return *Main()->Recipe(); }

inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button, then the first customer's walk (2 s) and clouds: the shelf is there.
inline void FinishIntroAndWaitForShelf(Harness& h) {
  Wait(h, 2.7);
  ExpectGoodLayout("the intro");
  Press(h, "DoneButton");
  Wait(h, 0.5 + 2 + 0.6 + 0.7);
  ExpectGoodLayout("the first order and the shelf");
}

// One fruit from the shelf to the table, cut, and its piece into the bowl.
inline void CutIntoTheBowl(Harness& h, const std::string& fruit) {
  Carry(h, fruit, "FruitTable");
  Wait(h, 3.6);
  ExpectGoodLayout("a cut piece on the board");
  Carry(h, fruit + "Piece(Clone)", "BowlTarget");
  Wait(h, 1.7);
  ExpectGoodLayout("a piece in the bowl");
}

// From the full bowl to the filled glass.
inline void BlendAndPour(Harness& h) {
  Press(h, "MixerTop");
  Wait(h, 1.1);
  ExpectGoodLayout("the lid off the blender");
  Carry(h, "Bowl", "BowlOverBlender");
  Wait(h, 5.2);
  ExpectGoodLayout("the bowl poured");
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  ExpectGoodLayout("the milk poured");
  if (Recipe().milkCount == 2) {
    Carry(h, "SoyaCarton", "CartonOverBlender");
    Wait(h, 4.2);
    ExpectGoodLayout("the soya milk poured");
  }
  Press(h, "TableTop");
  Wait(h, 1.1);
  ExpectGoodLayout("the lid on the blender");
  Press(h, "PowerOn");
  Wait(h, Main()->MixerAnim + 0.1);
  ExpectGoodLayout("the blender running");
  Press(h, "PowerOff");
  Wait(h, 0.1);
  ExpectGoodLayout("the blender stopped");
  Press(h, "MixerTopCrush");
  Wait(h, 1.1);
  ExpectGoodLayout("the lid off the jug");
  Carry(h, "CupDrag", "JugOverGlass");
  Wait(h, 1 + 3 + 0.5 + 1 + 0.6);
  ExpectGoodLayout("the glass full");
}

// The whole juice of the current customer, up to the glass ready to serve.
inline void MakeJuice(Harness& h) {
  const auto recipe = Recipe();
  CutIntoTheBowl(h, recipe.fruitName1);
  if (recipe.fruitCount == 2) CutIntoTheBowl(h, recipe.fruitName2);
  BlendAndPour(h);
}

inline void Serve(Harness& h) { Carry(h, "Glass", "CustomerTarget"); }

// From the serve until the next customer's shelf is there.
inline void WaitForNextCustomer(Harness& h) { Wait(h, 2.6 + 1 + 4 + 2 + 0.6 + 0.7); }

// A node with the unlock store, as the lobby has it.
inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace juice_test
