#pragma once
// Plays the endless popcorn counter the way a child does: drags and taps on the scene's objects,
// with the harness stepping time. Each step waits as long as the counter's own timings need
// (customers walk 1.2 s, pieces slide 0.5 s, the bubble takes 0.4 s and the customer can be served
// 1 s after it).
#include <gtest/gtest.h>

#include <string>

#include "../PopcornPlay.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "games/popcorn/endless/PopcornMakerFunScene.h"
#include "games/popcorn/endless/PopcornMiniGame.h"
#include "shell/views/ViewBlink.h"
#include "support/Harness.h"
#include "support/Touch.h"

namespace popcorn_endless_test {

using namespace Games::PopcornRecipeMiniGame;
using engine::Node;
using testing_support::Harness;

using popcorn_play::BoxName;
using popcorn_play::Wait;

inline const engine::Scene* Counter() { return engine::SceneManager::GetSceneByName(SceneName()); }
inline Node* Live(const std::string& name) { return Counter() ? testing_support::Live(name, Counter()) : nullptr; }
inline void Put(Harness& h, const std::string& from, const std::string& to) {
  testing_support::DragTo(h, from, to, 0.4, Counter());
}
inline void Press(Harness& h, const std::string& name) { testing_support::TapOn(h, name, Counter()); }

inline CustomerPopUpManger* Main() { return CustomerPopUpManger::Instance.get(); }
inline GameOverMiniGamePopcorn* Dialog() { return GameOverMiniGamePopcorn::instance.get(); }

inline engine::Scene* LoadCounter(Harness& h) {
  RegisterScene();
  engine::Scene* scene = h.LoadScene(SceneName());
  EXPECT_NE(scene, nullptr);
  return scene;
}

// The blink reaching black, as the lobby's would; the tutorial customer comes 0.5 s later and its
// boxes can be taken once it stands at the counter.
inline void Reveal(Harness& h) {
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 0.5 + 1.2 + 1.3);
}

// One box: `box` on the stand, ..., and the topping (1 cheese, 0 masala), ready to serve. The grated
// cheese takes `cheeseTime` seconds.
inline void MakeBox(Harness& h, int box, int topping, double cheeseTime = 2) {
  popcorn_play::MakeBox(h, Counter(), box, topping, topping == 1 ? cheeseTime : 2);
}

// The order of a side as box and topping codes (the list holds the sprites).
struct Order {
  int box = -1;
  int topping = -1;
};
inline Order OrderOf(bool left) {
  const CustomerPopUpManger* m = Main();
  const auto& items = left ? m->LeftCustomerItems : m->RightCustomerItems;
  Order o;
  if (items.size() < 2) return o;
  for (int i = 0; i < static_cast<int>(m->PocornBoxlist.size()); ++i)
    if (m->PocornBoxlist[i] == items[0]) o.box = i;
  o.topping = items[1] == m->cheeseMasala->sprite ? 1 : 0;
  return o;
}

inline void ServeTo(Harness& h, bool left) {
  Put(h, "ServeBox(Clone)", left ? "CustomerServeTarget" : "RightCustomerServeTarget");
}

// The tutorial: its box and cheese, the serve, and the wait until the left customer can be served.
inline void PlayTutorial(Harness& h) {
  MakeBox(h, Main()->popcornIndex, 1, 1);
  ServeTo(h, true);
  // Leave (1 + 0.5 + 0.5 + 1.2 + 0.5), then the left customer's walk, bubble and one second.
  Wait(h, 3.7 + 1.2 + 0.4 + 1.1);
}

}  // namespace popcorn_endless_test
