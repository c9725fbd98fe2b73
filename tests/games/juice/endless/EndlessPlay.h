#pragma once
// Plays the endless juice counter the way a child does: drags and taps on the scene's objects,
// with the harness stepping time as long as each step takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "games/juice/endless/Customers.h"
#include "games/juice/endless/JuiceMakerFunScene.h"
#include "games/juice/endless/MainManagerJuiceMiniGame.h"
#include "games/juice/endless/StationsMiniGame.h"
#include "shell/views/ViewBlink.h"
#include "support/Harness.h"
#include "support/LayoutMoment.h"
#include "support/Touch.h"

namespace juice_endless_test {

using namespace Games::JuiceMakerMiniGame;
using engine::Node;
using testing_support::Harness;

inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline const engine::Scene* Counter() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Counter() ? testing_support::Live(name, Counter()) : nullptr; }
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Counter()); }
inline void Carry(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.3, Counter());
}

inline MainManagerJuiceMiniGame* Main() { return MainManagerJuiceMiniGame::instance.get(); }

// What a child sees at a moment of play: the layout check of the counter.
inline void ExpectGoodLayout(const std::string& moment) {
  testing_support::ExpectGoodLayout("JuiceMakerFun, " + moment);
}
inline CustomerListManager& Book() { return *CustomerListManager::instance; }
inline GameOverMiniGameJuice* Dialog() { return GameOverMiniGameJuice::instance.get(); }

inline engine::Scene* LoadCounter(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The blink reaching black, as the lobby's would; 0.5 s later the guided customer walks in (2 s)
// and shows its order with the shelf.
inline void Reveal(Harness& h) {
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 0.5 + 2 + 0.5);
  ExpectGoodLayout("the guided order");
}

// The dish of a recipe, from the shelf to the filled glass; `whileBlending` runs right after the
// blender has started.
inline void MakeDish(Harness& h, const GameManagerJuiceMiniGame::MainItemsModel& recipe,
                     const std::function<void()>& whileBlending = nullptr) {
  ExpectGoodLayout("the shelf up for a juice");
  Carry(h, recipe.fruitName1, "FruitTable");
  Wait(h, 1.1);
  ExpectGoodLayout("a fruit in the jug");
  if (recipe.fruitCount == 2) {
    Carry(h, recipe.fruitName2, "FruitTable");
    Wait(h, 1.1);
    ExpectGoodLayout("two fruits in the jug");
  }
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  ExpectGoodLayout("the milk poured");
  if (recipe.milkCount == 2) {
    Carry(h, "SoyaCarton", "CartonOverBlender");
    Wait(h, 4.2);
    ExpectGoodLayout("the soya milk poured");
  }
  Press(h, "TableTop");
  Wait(h, 1.1);
  ExpectGoodLayout("the lid on the blender");
  Press(h, "PowerOn");
  if (whileBlending) whileBlending();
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

// The guided dish served; the guided customer leaves and the left customer comes and can be
// served (the right one is on its way).
inline void PlayGuidedDish(Harness& h) {
  MakeDish(h, *Main()->TutorialRecipe());
  Carry(h, "Glass", "LeftCustomerTarget");
  Wait(h, 0.5 + 0.4 + 2 + 0.2);
  Wait(h, 2 + 0.4 + 1.1);
  ExpectGoodLayout("the first customer of play");
}

inline const GameManagerJuiceMiniGame::MainItemsModel& LeftOrder() { return *Main()->RecipeAt(Main()->popcornIndex); }
inline const GameManagerJuiceMiniGame::MainItemsModel& RightOrder() {
  return *Main()->RecipeAt(Main()->secondPopcornIndex);
}

inline void ServeLeft(Harness& h) { Carry(h, "Glass", "LeftCustomerTarget"); }
inline void ServeRight(Harness& h) { Carry(h, "Glass", "RightCustomerTarget"); }

// A side's customer as the scene's template sets it up.
inline const CounterCustomer& SideTemplate(bool left) {
  const Node* templ = left ? Main()->leftCustomer.get() : Main()->righrCustomer.get();
  return left ? static_cast<const CounterCustomer&>(*templ->Get<LeftCharacterAnim>())
              : static_cast<const CounterCustomer&>(*templ->Get<RightCharacterAnim>());
}

// From a customer's bubble opening to its time-out: the hearts show 0.5 s later, then each heart
// waits its turn; the shorter of the two sides.
inline double TimeOutAfterBubble() {
  double shortest = 1e9;
  for (bool left : {true, false}) {
    const CounterCustomer& c = SideTemplate(left);
    shortest = std::min(shortest, 0.5 + c.healthPanel->childCount() * static_cast<double>(c.delayCustomerLives));
  }
  return shortest;
}

// From the moment a customer can be served (its bubble shown, and a second) to its time-out.
inline double PatienceOnceServable() { return TimeOutAfterBubble() - (SideTemplate(true).popupAnim + 1.0); }

// After a right serve: the glass hidden and the stations reset (d + d + 2 s), the customer gone and
// the next one servable on its side (d + 0.4 + d + 4 s, the walk in and the bubble).
inline void WaitForStations(Harness& h) { Wait(h, 0.5 + 0.5 + 2 + 0.2); }

}  // namespace juice_endless_test
