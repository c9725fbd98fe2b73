#pragma once
// Plays the fast-food counter the way a child does: it reads a customer's order (the list its
// bubble shows) and builds that dish with drags and taps on the scene's objects, with the harness
// stepping time. Each step waits as long as the counter's own timings need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "games/fastfood/endless/CounterData.h"
#include "games/fastfood/endless/Customers.h"
#include "games/fastfood/endless/FastFoodMakerFunScene.h"
#include "games/fastfood/endless/GameOverMiniGameFood.h"
#include "games/fastfood/endless/MiniGameMainManager.h"
#include "games/fastfood/endless/Stations.h"
#include "shell/views/ViewBlink.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace counter_test {

using namespace Games::FastFoodMiniGame;
using engine::Node;
using testing_support::Harness;

// Waits step in frames of 1/30 s (the gestures themselves at 60 frames a second).
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline const engine::Scene* Counter() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Counter() ? testing_support::Live(name, Counter()) : nullptr; }
inline void DragOnto(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, Counter());
}
inline void TapAt(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Counter()); }

inline MiniGameMainManager* Main() { return MiniGameMainManager::Instance.get(); }
inline FastFoodCustomerListManager* Lists() { return FastFoodCustomerListManager::Instance.get(); }
inline CustomerServe* Dish() { return CustomerServe::Instance.get(); }
inline GameOverMiniGameFood* Dialog() { return GameOverMiniGameFood::instance.get(); }
inline const std::vector<StuffItemType>& OrderOf(bool left) {
  return left ? Lists()->leftCustomer : Lists()->rightCustomer;
}

inline engine::Scene* LoadCounter(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The blink reaching black, as the lobby's would: the canvas fades in, play starts 0.5 s later.
inline void Reveal(Harness& h) {
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 0.55);
}

// The scene's settings of every customer (its template's).
inline const CustomerAnimBase* CustomerSettings() { return Main()->leftCustomerObj->Get<CustomerAnimBase>(); }

// From the making of a customer to its time-out: the walk, 0.5 s, then the wait before each heart.
inline double Patience() {
  const CustomerAnimBase* c = CustomerSettings();
  return Main()->customerSwipAnim + 0.5 + c->healthPanel->childCount() * c->delayCustomerLives;
}

// From a customer's leave (served or timed out) to the next one: d, 1 s, then the wait before the
// replacement, in which it walks out.
inline double LeaveToNext() { return Main()->Delayanim + 1.0 + CustomerSettings()->delayRegenaratetime; }

// From the making of a customer to its order in the bubble and the next start shelf (the walk).
inline void WaitForOrder(Harness& h) { Wait(h, 1.2 + 0.1); }
// From an order until the slot takes serves (the hearts fade in, then one second).
inline void WaitUntilServable(Harness& h) { Wait(h, 0.4 + 1.0 + 0.1); }

inline std::string Bottle(StuffItemType sauce) { return sauce == StuffItemType::greenSouce ? "GreenSouce" : "RedSouce"; }
inline std::string FriesBottle(StuffItemType sauce) {
  return sauce == StuffItemType::greenSouce ? "FriesGreenSouce" : "FriesRedSouce";
}

// The drag object of a filling kind on its button.
inline std::string FillingPiece(StuffItemType kind) {
  switch (kind) {
    case StuffItemType::Egg: return "EggStuff(Clone)";
    case StuffItemType::Onion: return "OnionStuff(Clone)";
    case StuffItemType::Tomato: return "TomatoStuff(Clone)";
    case StuffItemType::Bit: return "BitStuff(Clone)";
    case StuffItemType::Cabage: return "CabageStuff(Clone)";
    case StuffItemType::Cheese: return "CheeseStuff(Clone)";
    case StuffItemType::AlooTikki: return "AlooTikki(Clone)";
    case StuffItemType::Meat: return "Meat(Clone)";
    default: return "";
  }
}

inline void PlayFries(Harness& h, StuffItemType sauce) {
  DragOnto(h, "FriesBox", "FriesBoxSpot");
  DragOnto(h, "Friesitem", "FryerBasket");
  Wait(h, 2.1);
  TapAt(h, "FriesButton");
  h.Frames(2);
  DragOnto(h, "FriesScoop(Clone)", "FriesScoopTarget");
  Wait(h, 0.6);
  DragOnto(h, FriesBottle(sauce), "FriesSauceSpot");
  Wait(h, 0.6);
}

inline void PlayFilling(Harness& h, StuffItemType kind) {
  if (kind == StuffItemType::AlooTikki || kind == StuffItemType::Meat) {
    DragOnto(h, FillingPiece(kind), "GrillTop");
    Wait(h, 2.1);
    DragOnto(h, kind == StuffItemType::Meat ? "MeatBurn(Clone)" : "AlooTikkiBurn(Clone)", "DishSpot");
  } else {
    DragOnto(h, FillingPiece(kind), "DishSpot");
  }
  h.Frames(2);
}

inline bool IsFilling(StuffItemType k) { return static_cast<int>(k) <= static_cast<int>(StuffItemType::Bit); }

// Builds the dish of an order list, layer by layer; the dish check follows on its own.
inline void PlayOrder(Harness& h, std::vector<StuffItemType> order) {
  ASSERT_GE(order.size(), 2u);
  const StuffItemType first = order.front();
  const StuffItemType sauce = first == StuffItemType::burgerBread ? order[order.size() - 2] : order.back();
  std::vector<StuffItemType> fillings;
  for (size_t i = 1; i + 1 < order.size(); ++i)
    if (IsFilling(order[i])) fillings.push_back(order[i]);
  switch (first) {
    case StuffItemType::frenchFriesBox: PlayFries(h, order[1]); break;
    case StuffItemType::hotdogBread:
      DragOnto(h, "HotDogBreadDown", "DishSpot");
      DragOnto(h, "HotDogBun", "GrillTop");
      Wait(h, 2.1);
      DragOnto(h, "HotDogBunBurn(Clone)", "DishSpot");
      h.Frames(2);
      for (StuffItemType t : fillings) PlayFilling(h, t);
      DragOnto(h, "HotDogBreadUpDrag", "DishSpot");
      DragOnto(h, Bottle(sauce), "SauceSpot");
      Wait(h, 1.0 + 0.5 + 0.1);
      break;
    case StuffItemType::sandwichBread:
      DragOnto(h, "SandwichBreadDown", "DishSpot");
      Wait(h, 0.3);
      for (StuffItemType t : fillings) PlayFilling(h, t);
      Wait(h, 0.3);
      DragOnto(h, "SandWichBreadUpDrag", "DishSpot");
      DragOnto(h, Bottle(sauce), "SauceSpot");
      Wait(h, 1.0 + 0.5 + 0.1);
      break;
    case StuffItemType::burgerBread:
      DragOnto(h, "BurgerBreadDown", "DishSpot");
      Wait(h, 0.3);
      for (StuffItemType t : fillings) PlayFilling(h, t);
      DragOnto(h, Bottle(sauce), "SauceSpot");
      Wait(h, 1.2 + 0.5 + 0.5 + 0.3);
      DragOnto(h, "BurgerBreadUpDrag", "DishSpot");
      h.Frames(2);
      break;
    default: FAIL() << "no dish starts with kind " << static_cast<int>(first);
  }
}

// The kinds of a list, and of the dish's layers, as numbers (for failure messages).
inline std::string KindsText(const std::vector<StuffItemType>& kinds) {
  std::string t;
  for (StuffItemType k : kinds) t += std::to_string(static_cast<int>(k)) + " ";
  return t;
}
inline std::vector<StuffItemType> DishKinds() {
  std::vector<StuffItemType> kinds;
  for (const auto& layer : MiniGameTargetManager::Instance->dishPos->children())
    if (const StuffCompare* k = KindOf(layer.get())) kinds.push_back(k->model.type);
  return kinds;
}

inline std::string TargetOf(bool left) { return left ? "LeftCustomerTarget" : "RightCustomerTarget"; }
inline void Serve(Harness& h, const std::string& target) { DragOnto(h, "Dish", target); }

// From a serve until the dish is reset and a new start shelf is up (2 d + 1 s, then the walk).
inline void WaitForNextDish(Harness& h) { Wait(h, 2 * 0.5 + 1 + 1.2 + 0.2); }

// Plays the tutorial customer's dish and serves it; the dish goes, the customer leaves and is
// replaced, and play starts with a new left customer. Returns the game time at which that customer
// was made, once its order is up.
inline double PlayTutorial(Harness& h) {
  Wait(h, 1.2 + 0.2);
  CustomerAnimBase* tutorial = LeftCustomerAnim::Instance.get();
  PlayOrder(h, OrderOf(true));
  Serve(h, "TutorialCustomerTarget");
  for (int i = 0; i < 600 && LeftCustomerAnim::Instance.get() == tutorial; ++i) h.Frame();
  EXPECT_NE(LeftCustomerAnim::Instance.get(), tutorial);
  const double made = engine::Time::time();
  WaitForOrder(h);
  return made;
}

}  // namespace counter_test
