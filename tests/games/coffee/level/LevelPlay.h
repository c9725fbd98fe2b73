#pragma once
// Plays the coffee level the way a child does: taps and drags on the scene's objects, with the
// harness stepping time. Each step waits until the level lets the next action happen (at most a
// bound a good deal longer than the level's own timings) and fails the test when it never does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "games/coffee/level/CoffeManager.h"
#include "games/coffee/level/CoffeeMakerScene.h"
#include "games/coffee/level/CoffeeStations.h"
#include "shell/catalogue/GameHandler.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace coffee_test {

using namespace Games::CoffeeMaker;
using engine::Node;
using testing_support::Harness;

// The waits step in frames of 1/30 s (the gestures themselves at 60 frames a second): every timing
// the play waits for is a good deal longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

// Steps until `ready` holds, at most `limit` seconds; false when it never did.
inline bool WaitFor(Harness& h, const std::function<bool()>& ready, double limit = 8) {
  for (double t = 0; t < limit; t += 1.0 / 30) {
    if (ready()) return true;
    h.Frame(1.0 / 30);
  }
  return ready();
}

inline const engine::Scene* Level() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Level() ? testing_support::Live(name, Level()) : nullptr; }
inline engine::Vec2 At(const std::string& name) { return testing_support::At(name, Level()); }
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Level()); }
inline void Carry(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, Level());
}

// One press along a path of screen points, 0.3 s a leg at 60 frames a second; lifted at the end
// unless `release` is false.
inline void Path(Harness& h, std::initializer_list<engine::Vec2> points, bool release = true) {
  const engine::Vec2* p = points.begin();
  testing_support::TouchDown(h, *p);
  for (const engine::Vec2* q = p + 1; q != points.end(); ++q) {
    for (int i = 1; i <= 18; ++i) testing_support::TouchMove(h, *(q - 1) + (*q - *(q - 1)) * (i / 18.0f));
  }
  h.Frames(2);
  if (release) testing_support::TouchUp(h, *(points.end() - 1));
}

inline CoffeManager* Main() { return CoffeManager::Instance.get(); }

// What a test does at each moment of a customer's play where the next action waits (the layout
// check, say), told which moment it is; nothing by default.
using Moment = std::function<void(const std::string&)>;
inline void Reached(const Moment& at, const std::string& moment) {
  if (at) at(moment);
}
inline CharacterAnim* Customer() { return CharacterAnim::Instace.get(); }

inline bool Tappable(const engine::ui::Button* b) { return b && b->interactable && b->node()->activeInHierarchy(); }
inline bool Draggable(const std::string& name) {
  Node* n = Live(name);
  auto* d = n ? n->Get<engine::ui::Draggable>() : nullptr;
  return d && d->enabled();
}

// Loads the scene (registering it first) and steps until it is loaded.
inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button once it can be accepted.
inline void FinishIntro(Harness& h) {
  Wait(h, 2.7);
  Press(h, "DoneButton");
}

// The id of the ordered cup kind (the name of its cup object).
inline std::string OrderedCup() { return Main()->cup ? Main()->cup->name() : std::string(); }

// Until the customer's clouds are open and the lid can be tapped.
inline bool WaitForOrder(Harness& h) {
  return WaitFor(h, [] { return Main() && Tappable(Main()->mixerGlassTop.get()); }, 12);
}

// The first six actions, up to the ordered cup standing under the machine with the machine
// button lit for the tap.
inline void MakeCoffeeUpToTheMachine(Harness& h, const Moment& at = {}) {
  Reached(at, "the lid");
  Press(h, "MixerGlassTop");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CoffeeBeansBowl(Clone)"); }));
  Reached(at, "the beans");
  Carry(h, "CoffeeBeansBowl(Clone)", "BeansTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->mixerBtnImg.get()); }));
  Reached(at, "the mixer button");
  Press(h, "MixerButton");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CrushCoffeeBowl(Clone)"); }));
  Reached(at, "the ground coffee");
  Carry(h, "CrushCoffeeBowl(Clone)", "GroundCoffeeTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("SugerSpoon(Clone)"); }));
  Reached(at, "the sugar");
  Carry(h, "SugerSpoon(Clone)", "SugarTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("DragMilk(Clone)"); }));
  Reached(at, "the milk");
  Carry(h, "DragMilk(Clone)", "MilkTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->machineBtnImg.get()); }));
}

// The machine tap, until the filled cup can be moved.
inline void FillTheCup(Harness& h, const Moment& at = {}) {
  Reached(at, "the machine button");
  Press(h, "MachineButton");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable(OrderedCup()); }));
}

// The cup to the decoration spot, the ordered decoration, and the cup to the customer.
inline void DecorateAndServe(Harness& h, const Moment& at = {}) {
  const std::string cup = OrderedCup();
  Reached(at, "the filled cup");
  Carry(h, cup, "DecorationSpot");
  Reached(at, "the decorations");
  Press(h, "Decoration" + std::to_string(Main()->randomDecoration));
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  Reached(at, "the decorated cup");
  Carry(h, cup, "CustomerServe");
}

inline void ServeOneCustomer(Harness& h, const Moment& at = {}) {
  ASSERT_TRUE(WaitForOrder(h));
  MakeCoffeeUpToTheMachine(h, at);
  FillTheCup(h, at);
  DecorateAndServe(h, at);
}

// A node with the unlock store, as the lobby has it (the scene itself runs without the lobby).
inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace coffee_test
