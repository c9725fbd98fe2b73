#pragma once
// Plays the fast-food level the way a child does: taps and drags on the scene's objects, with the
// harness stepping time. Each step waits as long as the level's own timings need.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "games/fastfood/level/BurgerStations.h"
#include "games/fastfood/level/Customer.h"
#include "games/fastfood/level/FastFoodMainManager.h"
#include "games/fastfood/level/FastFoodMakerScene.h"
#include "games/fastfood/level/FriesStation.h"
#include "games/fastfood/level/HotDogStation.h"
#include "games/fastfood/level/LevelData.h"
#include "shell/catalogue/GameHandler.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace fastfood_test {

using namespace Games::FastFoodMaker;
using engine::Node;
using testing_support::Harness;

// The waits between gestures step in frames of 1/30 s (the gestures themselves at 60 frames a
// second): every timing the play waits for is a good deal longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

inline Node* ActiveIn(Node* n, const std::string& name) {
  if (!n->activeInHierarchy()) return nullptr;
  if (n->name == name) return n;
  for (const auto& c : n->children())
    if (Node* found = ActiveIn(c.get(), name)) return found;
  return nullptr;
}

// An active node of that name in the level's scene (templates and unused pieces are inactive), or
// null. Other loaded scenes (the lobby) are not searched.
inline Node* Live(const std::string& name) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneName());
  if (!scene) return nullptr;
  for (Node* root : scene->rootNodes())
    if (Node* found = ActiveIn(root, name)) return found;
  return nullptr;
}

inline engine::Vec2 At(const std::string& name) {
  Node* n = Live(name);
  EXPECT_NE(n, nullptr) << "no active node " << name;
  return testing_support::ScreenPointOf(n);
}

// A drag from one object to another; the finger rests there a few frames and is lifted.
inline void DragTo(Harness& h, const std::string& from, const std::string& to, double seconds = 0.4) {
  const engine::Vec2 a = At(from), b = At(to);
  testing_support::Drag(h, a, b, seconds, 3);
}

inline void TapOn(Harness& h, const std::string& name) { testing_support::Tap(h, At(name), 2); }

inline CustomerAnim* Customer() { return CustomerAnim::Instance.get(); }
inline FastFoodMainManager* Main() { return FastFoodMainManager::Instance.get(); }

// Loads the scene (registering it first) and steps until it is loaded.
inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The intro's done button once it can be accepted; play starts 0.5 s later with the first customer,
// whose order and shelf come after its walk and one more second.
inline void FinishIntroAndWaitForShelf(Harness& h) {
  Wait(h, 2.7);
  TapOn(h, "DoneButton");
  Wait(h, 0.6 + 1.2 + 1.1);
}

// The sauce bottle of a station by the ordered index (0 green, 1 red).
inline std::string FriesBottle(int index) { return index == 0 ? "FriesGreenSouce" : "FriesRedSouce"; }
inline std::string Bottle(int index) { return index == 0 ? "GreenSouce" : "RedSouce"; }

inline void ServeDish(Harness& h) {
  DragTo(h, "Dish", "CustomerTarget");
}

// From the serve until the next customer's shelf is there (4 d + 2 s + the next call, the walk
// and one second), or until the level-complete popup after the burger.
inline void WaitForNextCustomer(Harness& h) { Wait(h, 4 * 0.5 + 2 + 0.5 + 1.2 + 1.2); }

inline void PlayFries(Harness& h) {
  DragTo(h, "FriesBox", "FriesBoxSpot");
  DragTo(h, "Friesitem", "FryerBasket");
  Wait(h, 2.1);
  TapOn(h, "FriesButton");
  h.Frames(2);
  DragTo(h, "FriesScoop(Clone)", "FriesScoopTarget");
  Wait(h, 0.6);
  DragTo(h, FriesBottle(FrechFriesManager::Instance->friesRandomSouce), "FriesSauceSpot");
  Wait(h, 0.6);
}

inline void PlayHotDog(Harness& h) {
  DragTo(h, "HotDogBreadDown", "DishSpot");
  DragTo(h, "HotDogBun", "GrillTop");
  Wait(h, 2.1);
  DragTo(h, "HotDogBunBurn(Clone)", "DishSpot");
  h.Frames(2);
  CustomerAnim* c = Customer();
  if (c->hotdogCabage->node()->activeSelf()) {
    TapOn(h, "CabageButton");
    Wait(h, 1.6);
  } else if (c->hotdogCheese->node()->activeSelf()) {
    TapOn(h, "CheeseButton");
    Wait(h, 1.6);
  }
  DragTo(h, "HotDogBreadUpDrag", "DishSpot");
  DragTo(h, Bottle(HotDogManager::Instance->randomSouce), "SauceSpot");
  Wait(h, 1.0 + 0.5 + 0.2);
}

// The fillings of the current sandwich or burger order, one by one.
inline void PlayFillings(Harness& h, const std::vector<int>& order) {
  const auto* data = FastFoodGameManager::Instance.get();
  const MainItemsModel* model = data->ModelOf(Customer()->type);
  for (int idx : order) {
    const StuffItemType type = model->stuffItemsModels[idx].type;
    if (type == StuffItemType::AlooTikki || type == StuffItemType::Meat) {
      const std::string raw = type == StuffItemType::Meat ? "Meat(Clone)" : "AlooTikki(Clone)";
      const std::string cooked = type == StuffItemType::Meat ? "MeatBurn(Clone)" : "AlooTikkiBurn(Clone)";
      DragTo(h, raw, "GrillTop");
      Wait(h, 2.1);
      DragTo(h, cooked, "DishSpot");
    } else {
      TapOn(h, "Filling" + std::to_string(static_cast<int>(type)));
      Wait(h, 1.6);
    }
    h.Frames(2);
  }
}

inline void PlaySandwich(Harness& h) {
  DragTo(h, "SandwichBreadDown", "DishSpot");
  PlayFillings(h, SandwichManager::Instance->stuffIndexList);
  Wait(h, 0.1);
  DragTo(h, "SandWichBreadUpDrag", "DishSpot");
  DragTo(h, Bottle(SandwichManager::Instance->randomSouce), "SauceSpot");
  Wait(h, 1.0 + 0.5 + 0.2);
}

inline void PlayBurger(Harness& h) {
  DragTo(h, "BurgerBreadDown", "DishSpot");
  PlayFillings(h, BurgerManager::Instance->stuffIndexList);
  DragTo(h, Bottle(BurgerManager::Instance->randomSouce), "SauceSpot");
  Wait(h, 1.2 + 0.5 + 0.2);
  DragTo(h, "BurgerBreadUpDrag", "DishSpot");
  Wait(h, 0.1);
}

// A node with the unlock store, as the lobby has it (the scene itself runs without the lobby).
inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace fastfood_test
