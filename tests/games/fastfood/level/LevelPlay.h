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
#include "support/Lobby.h"
#include "support/Touch.h"

namespace fastfood_test {

using namespace Games::FastFoodMaker;
using engine::Node;
using testing_support::Harness;

// The waits between gestures step in frames of 1/30 s (the gestures themselves at 60 frames a
// second): every timing the play waits for is a good deal longer than a frame.
inline void Wait(Harness& h, double seconds) { h.Seconds(seconds, 1.0 / 30); }

// The level's scene, or null before it is loaded. Live and At look for active nodes in it only
// (templates and unused pieces are inactive); other loaded scenes (the lobby) are not searched.
// The gestures are testing_support's TapOn and DragTo.
inline const engine::Scene* Level() { return engine::SceneManager::GetSceneByName(SceneName()); }

inline Node* Live(const std::string& name) { return Level() ? testing_support::Live(name, Level()) : nullptr; }
inline engine::Vec2 At(const std::string& name) { return testing_support::At(name, Level()); }
using testing_support::DragTo;
using testing_support::TapOn;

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
  TapOn(h, "DoneButton", Level());
  Wait(h, 0.6 + 1.2 + 1.1);
}

// The sauce bottle of a station by the ordered index (0 green, 1 red).
inline std::string FriesBottle(int index) { return index == 0 ? "FriesGreenSouce" : "FriesRedSouce"; }
inline std::string Bottle(int index) { return index == 0 ? "GreenSouce" : "RedSouce"; }

inline void ServeDish(Harness& h) { DragTo(h, "Dish", "CustomerTarget", 0.4, Level()); }

// From the serve until the next customer's shelf is there (4 d + 2 s + the next call, the walk
// and one second), or until the level-complete popup after the burger.
inline void WaitForNextCustomer(Harness& h) { Wait(h, 4 * 0.5 + 2 + 0.5 + 1.2 + 1.2); }

inline void PlayFries(Harness& h) {
  DragTo(h, "FriesBox", "FriesBoxSpot", 0.4, Level());
  DragTo(h, "Friesitem", "FryerBasket", 0.4, Level());
  Wait(h, 2.1);
  TapOn(h, "FriesButton", Level());
  h.Frames(2);
  DragTo(h, "FriesScoop(Clone)", "FriesScoopTarget", 0.4, Level());
  Wait(h, 0.6);
  DragTo(h, FriesBottle(FrechFriesManager::Instance->friesRandomSouce), "FriesSauceSpot", 0.4, Level());
  Wait(h, 0.6);
}

inline void PlayHotDog(Harness& h) {
  DragTo(h, "HotDogBreadDown", "DishSpot", 0.4, Level());
  DragTo(h, "HotDogBun", "GrillTop", 0.4, Level());
  Wait(h, 2.1);
  DragTo(h, "HotDogBunBurn(Clone)", "DishSpot", 0.4, Level());
  h.Frames(2);
  CustomerAnim* c = Customer();
  if (c->hotdogCabage->node()->activeSelf()) {
    TapOn(h, "CabageButton", Level());
    Wait(h, 1.6);
  } else if (c->hotdogCheese->node()->activeSelf()) {
    TapOn(h, "CheeseButton", Level());
    Wait(h, 1.6);
  }
  DragTo(h, "HotDogBreadUpDrag", "DishSpot", 0.4, Level());
  DragTo(h, Bottle(HotDogManager::Instance->randomSouce), "SauceSpot", 0.4, Level());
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
      DragTo(h, raw, "GrillTop", 0.4, Level());
      Wait(h, 2.1);
      DragTo(h, cooked, "DishSpot", 0.4, Level());
    } else {
      TapOn(h, "Filling" + std::to_string(static_cast<int>(type)), Level());
      Wait(h, 1.6);
    }
    h.Frames(2);
  }
}

inline void PlaySandwich(Harness& h) {
  DragTo(h, "SandwichBreadDown", "DishSpot", 0.4, Level());
  PlayFillings(h, SandwichManager::Instance->stuffIndexList);
  Wait(h, 0.1);
  DragTo(h, "SandWichBreadUpDrag", "DishSpot", 0.4, Level());
  DragTo(h, Bottle(SandwichManager::Instance->randomSouce), "SauceSpot", 0.4, Level());
  Wait(h, 1.0 + 0.5 + 0.2);
}

inline void PlayBurger(Harness& h) {
  DragTo(h, "BurgerBreadDown", "DishSpot", 0.4, Level());
  PlayFillings(h, BurgerManager::Instance->stuffIndexList);
  DragTo(h, Bottle(BurgerManager::Instance->randomSouce), "SauceSpot", 0.4, Level());
  Wait(h, 1.2 + 0.5 + 0.2);
  DragTo(h, "BurgerBreadUpDrag", "DishSpot", 0.4, Level());
  Wait(h, 0.1);
}

// A node with the unlock store, as the lobby has it (the scene itself runs without the lobby).
inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace fastfood_test
