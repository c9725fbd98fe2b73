#pragma once
// Plays the coffee counter the way a child does: drags and taps on the scene's objects, with the
// harness stepping time; each step waits until the counter lets the next one happen (at most a
// bound well beyond the counter's own timings) and fails the test when it never does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "games/coffee/endless/CoffeeMakerFunScene.h"
#include "games/coffee/endless/CoffeeManager.h"
#include "games/coffee/endless/CounterCustomers.h"
#include "games/coffee/endless/CounterStations.h"
#include "games/coffee/endless/GameOverMiniGameCoffee.h"
#include "games/coffee/endless/MenuManager.h"
#include "support/Harness.h"
#include "support/Lobby.h"
#include "support/Touch.h"

namespace coffee_counter_test {

using namespace Games::CoffeeMakerMiniGame;
using engine::Node;
using testing_support::Harness;

inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline bool WaitFor(Harness& h, const std::function<bool()>& ready, double limit = 10) {
  for (double t = 0; t < limit; t += 1.0 / 30) {
    if (ready()) return true;
    h.Frame(1.0 / 30);
  }
  return ready();
}

inline const engine::Scene* Counter() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Counter() ? testing_support::Live(name, Counter()) : nullptr; }
inline engine::Vec2 At(const std::string& name) { return testing_support::At(name, Counter()); }
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Counter()); }
inline void Carry(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, Counter());
}

inline CoffeeManager* Main() { return CoffeeManager::Instance.get(); }

// What a test does at each moment of making a cup where the next action waits (the layout check,
// say), told which moment it is; nothing by default.
using Moment = std::function<void(const std::string&)>;
inline void Reached(const Moment& at, const std::string& moment) {
  if (at) at(moment);
}

inline bool Draggable(const std::string& name) {
  Node* n = Live(name);
  auto* d = n ? n->Get<engine::ui::Draggable>() : nullptr;
  return d && d->enabled();
}
inline bool Tappable(const engine::ui::Button* b) { return b && b->interactable && b->node()->activeInHierarchy(); }

// Loads the scene and reveals it as the lobby's blink would (without the lobby nothing starts it).
inline engine::Scene* LoadCounter(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  h.Frame();
  if (Main()) Main()->AppearCanvas();
  return scene;
}

// What an order asks for: the cup kind (index into popupCup), the decoration and the ice cream.
struct Order {
  int cup = -1;
  int decoration = -1;
  bool iceCream = false;
};

inline Order OrderOf(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  Order o;
  const CoffeeManager* m = Main();
  for (const auto& s : sprites) {
    auto cup = std::find(m->popupCup.begin(), m->popupCup.end(), s);
    auto deco = std::find(m->decorationItemsList.begin(), m->decorationItemsList.end(), s);
    if (cup != m->popupCup.end()) o.cup = static_cast<int>(cup - m->popupCup.begin());
    else if (deco != m->decorationItemsList.end()) o.decoration = static_cast<int>(deco - m->decorationItemsList.begin());
    else if (s) o.iceCream = true;
  }
  return o;
}

inline std::string CupName(int kind) { return Main()->popupCup[kind]->name(); }

// The cup of the order's kind: the shelf cup onto the machine, filled and on the carpet. Returns the
// large cup's name.
inline std::string CupOnCarpet(Harness& h, const Order& o, const Moment& at = {}) {
  const std::string cup = CupName(o.cup);
  EXPECT_TRUE(WaitFor(h, [cup] { return Live("Shelf_" + cup) != nullptr; })) << cup;
  Reached(at, "the shelf");
  Carry(h, "Shelf_" + cup, "MachineCupSpot");
  EXPECT_TRUE(WaitFor(h, [] { return Tappable(Main()->machineBtn.get()); }));
  Reached(at, "the machine button");
  Press(h, "MachineButton");
  EXPECT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  Reached(at, "the filled cup");
  Carry(h, cup, "Carpet");
  return cup;
}

// The cup on the carpet finished for the order: decorated and, when asked, topped; it can then be
// carried.
inline void FinishCup(Harness& h, const Order& o, const std::string& cup, const Moment& at = {}) {
  EXPECT_TRUE(WaitFor(h, [o] { return Tappable(Main()->DecorationButton(o.decoration)); }));
  Reached(at, "the decorations");
  Press(h, "Decoration" + std::to_string(o.decoration));
  if (o.iceCream) {
    EXPECT_TRUE(WaitFor(h, [] { return Draggable("IceCreamBottle"); }));
    Reached(at, "the ice cream");
    Carry(h, "IceCreamBottle", "IceCreamTarget");
    EXPECT_TRUE(WaitFor(h, [] { return IceCreameDragBottle::Instance->_IsIceCreamDone; }));
  }
  EXPECT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
}

// A cup made for the order, from the shelf to finished. Returns the large cup's name.
inline std::string MakeCup(Harness& h, const Order& o, const Moment& at = {}) {
  const std::string cup = CupOnCarpet(h, o, at);
  FinishCup(h, o, cup, at);
  Reached(at, "the finished cup");
  return cup;
}

// The tutorial customer's cup, made and served with the ice cream it needs; then until regular
// play has begun (the first left customer has come).
inline void PlayTutorial(Harness& h, const Moment& at = {}) {
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  Order o = OrderOf(Main()->leftCustomer);
  o.iceCream = true;
  const std::string cup = MakeCup(h, o, at);
  Carry(h, cup, "LeftCustomerTarget");
  ASSERT_TRUE(WaitFor(h, [] { return !Main()->_IsTutorial && Main()->Leftcustomer.get(); }));
}

inline bool WaitServable(Harness& h, bool left) {
  return WaitFor(h, [left] { return left ? Main()->_IsFirstCustomer : Main()->_IsSecondCustomer; }, 12);
}

// Serves the side its own order; returns when the serve has been taken.
inline void ServeCorrectly(Harness& h, bool left, const Moment& at = {}) {
  ASSERT_TRUE(WaitServable(h, left));
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  const Order o = OrderOf(left ? Main()->leftCustomer : Main()->rightCustomer);
  const std::string cup = MakeCup(h, o, at);
  Carry(h, cup, left ? "LeftCustomerTarget" : "RightCustomerTarget");
}

}  // namespace coffee_counter_test
