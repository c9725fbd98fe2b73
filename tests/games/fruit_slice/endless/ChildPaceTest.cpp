// The endless mode at a child's pace: a child who looks a moment before each swipe and then swipes
// at a child's speed through a fruit with no bomb near it keeps every heart for three minutes and
// fills glasses; cutting bombs still ends the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EndlessPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "shell/views/ViewBlink.h"
#include "support/Touch.h"

namespace {

using namespace fruitslice_endless_test;
using testing_support::ChildPace;

struct FruitChildPace : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(4);
    RegisterScene();
    ASSERT_NE(h.LoadScene(SceneName()), nullptr);
    Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
    Wait(h, 0.9);
    TapOn(h, "TutorialOkButton");
    h.Frames(2);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
  }
  std::vector<Node*> Whole(const std::string& tag) {
    std::vector<Node*> out;
    for (const auto& c : Slicer()->effectsParent->children())
      if (c->tag == tag && c->activeSelf() && !c->destroyPending()) out.push_back(c.get());
    return out;
  }
  // A fruit well inside the screen with no bomb near it (what a careful child would go for).
  Node* FruitToCut() {
    for (Node* f : Whole("Fruits")) {
      const engine::Vec3 p = f->position();
      if (p.y < -3 || p.y > 3.5f || p.x < -7 || p.x > 7) continue;
      bool bombNear = false;
      for (Node* b : Whole("Bomb")) bombNear = bombNear || (b->position() - p).Length() < 4;
      if (!bombNear) return f;
    }
    return nullptr;
  }
  // A child's swipe: after a look, a straight stroke through the fruit's place at a child's speed.
  void ChildSwipeThrough(Node* target, bool look = true) {
    if (look) h.Seconds(ChildPace::kLook);
    if (!target || target->destroyPending() || !target->activeSelf()) return;
    const Vec2 at = OnScreen(target);
    const Vec2 from = at - Vec2{60, 20}, to = at + Vec2{60, 20};
    const int steps = std::max(2, static_cast<int>(ChildPace::DragSeconds(from, to) / Harness::kFrame));
    testing_support::TouchDown(h, from);
    for (int i = 1; i <= steps; ++i)
      testing_support::TouchMove(h, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    testing_support::TouchUp(h, to);
  }
};

TEST_F(FruitChildPace, CuttingFruitsAndNoBombsKeepsEveryHeartForThreeMinutes) {
  const double end = engine::Time::time() + 180;
  while (engine::Time::time() < end) {
    h.Seconds(ChildPace::kLook);  // looking for a fruit to cut
    if (Node* f = FruitToCut()) ChildSwipeThrough(f, false);
  }
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 5);
  EXPECT_GE(SpriteSlicer2DDemoManager::score, 3) << "a careful child fills glasses";
}

TEST_F(FruitChildPace, CuttingBombsStillEndsTheGame) {
  const double end = engine::Time::time() + 180;
  while (SpriteSlicer2DDemoManager::remainLife > 0 && engine::Time::time() < end) {
    std::vector<Node*> bombs = Whole("Bomb");
    if (bombs.empty()) {
      h.Frame();
      continue;
    }
    ChildSwipeThrough(bombs.front(), false);
  }
  EXPECT_EQ(SpriteSlicer2DDemoManager::remainLife, 0);
}

}  // namespace
