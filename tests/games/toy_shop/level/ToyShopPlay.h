#pragma once
// Plays the toy-shop level the way a child does: taps on the intro, drags from the belt to the
// cart and from the loose parts to their outlines, with the harness stepping time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ShopTouch.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "games/toy_shop/level/ConveyorBelt.h"
#include "games/toy_shop/level/ToyAssembly.h"
#include "games/toy_shop/level/ToyCatalogue.h"
#include "games/toy_shop/level/ToyShopLevel.h"
#include "games/toy_shop/level/ToyShopScene.h"
#include "shell/catalogue/GameHandler.h"

namespace toyshop_test {

using namespace Games::ToyCollect;

// An active node of that name in the level's scene, or null.
inline Node* Live(const std::string& name) { return LiveIn(SceneName(), name); }

inline engine::Vec2 At(const std::string& name) {
  Node* n = Live(name);
  EXPECT_NE(n, nullptr) << "no active node " << name;
  return At(n);
}

inline ViewGamePlay* Play() { return ViewGamePlay::instance.get(); }
inline ShoppingManager* Shop() { return ShoppingManager::instance.get(); }
inline GameManager* Belt() { return GameManager::instance.get(); }

inline engine::Scene* LoadLevel(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// Only this toy can be drawn (the scene setting the data check made).
inline void OnlyToy(int toy) { Play()->playableToys = {toy}; }

// The intro's done button, then the cloud (0.5 s, 4 s, 1 s) until shopping starts.
inline void FinishIntroAndWaitForShopping(Harness& h) {
  Wait(h, 2.7);
  testing_support::Tap(h, At("DoneButton"), 2);
  Wait(h, 0.5 + 4 + 1 + 0.1);
}

// The parts now riding the belt (their roots), oldest first.
inline std::vector<PathFollower*> OnBelt() {
  std::vector<PathFollower*> out;
  Node* parent = Belt() ? Belt()->parent.get() : nullptr;
  if (!parent) return out;
  for (const auto& c : parent->children())
    if (auto* f = c->Get<PathFollower>(); f && c->activeInHierarchy() && c->childCount() > 0 && !f->isReachedLastNode)
      out.push_back(f);
  return out;
}

inline bool Needed(const std::string& part) {
  return Shop()->isItemExistInOrder(part) && Shop()->GetQuantity(part) > 0;
}

// Drags a belt part's picture to the cart (the finger lifts there).
inline void DragToCart(Harness& h, PathFollower* part) {
  testing_support::Drag(h, At(part->childObject.get()), At(Play()->target->node()), 0.4, 3);
}

// Waits (up to `seconds`) for a part on the belt that the test wants; null when none came.
inline PathFollower* WaitForPart(Harness& h, const std::function<bool(PathFollower*)>& wanted, double seconds = 60) {
  for (double t = 0; t < seconds; t += 0.1) {
    for (PathFollower* p : OnBelt())
      if (p->CurrentNode >= 1 && wanted(p)) return p;
    Wait(h, 0.1);
  }
  return nullptr;
}

// Drags every needed part into the cart as it comes, until `left` parts are left to collect.
inline void ShopTheOrder(Harness& h, double seconds = 240, int left = 0) {
  for (double t = 0; t < seconds && Shop()->GetRemainingItemToCollect() > left; t += 0.1) {
    PathFollower* p = WaitForPart(
        h, [](PathFollower* f) { return Needed(f->PartName()); }, 0.1);
    if (p) {
      DragToCart(h, p);
      Wait(h, 0.2);
    }
  }
  ASSERT_EQ(Shop()->GetRemainingItemToCollect(), left) << "the order was not filled in time";
}

// The outline a loose part goes to.
inline std::string OutlineFor(const Node* part) {
  if (part->name == "Wheel1") return "TruckWheelOne";
  if (part->name == "Wheel2") return "TruckWheelTwo";
  return part->name;
}

// The loose parts of the open panel, in order.
inline std::vector<Node*> LooseParts() {
  std::vector<Node*> out;
  Node* outlines = Play()->currntPanelDragToy.get();
  if (!outlines || !outlines->parent()) return out;
  for (const auto& c : outlines->parent()->children())
    if (c->Get<PanelToyPartsDrag>() || c->Get<TruckToy>()) out.push_back(c.get());
  return out;
}

inline void DragPartToOutline(Harness& h, Node* part) {
  Node* outline = Play()->currntPanelDragToy->Find(OutlineFor(part));
  ASSERT_NE(outline, nullptr) << part->name;
  testing_support::Drag(h, At(part), At(outline), 0.4, 3);
}

// After the last right drop: the panel opens 1 s later; every part onto its outline.
inline void AssembleTheToy(Harness& h) {
  Wait(h, 1.2);
  ASSERT_NE(Play()->currntPanelDragToy.get(), nullptr);
  for (Node* part : LooseParts()) {
    DragPartToOutline(h, part);
    Wait(h, 0.1);
  }
}

// A node with the unlock store, as the lobby has it.
inline Games::Lobby::GameHandler* MakeUnlockStore() {
  Node* n = Node::Create("GameHandler");
  return n->Add<Games::Lobby::GameHandler>();
}

}  // namespace toyshop_test
