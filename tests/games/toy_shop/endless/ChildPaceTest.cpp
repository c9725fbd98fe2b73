// The endless belt at a child's pace: a child who looks a moment at a listed part, then drags it
// to the basket, catches every listed part that is still on the belt when the look is over, and
// keeps every heart for three minutes; a child who does nothing still loses the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EndlessPlay.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace toyshop_test {
namespace {

using testing_support::ChildPace;

struct ToyChildPace : Endless {
  int tries = 0;    // listed parts the child reached for
  int catches = 0;  // of them, those that went into the basket

  // Where the part will be (world) after `seconds` more on the belt; false when it will have
  // reached the end of the belt by then (or soon after: the finger needs a moment to take it).
  static bool Ahead(const PathFollower* p, double seconds, engine::Vec2* at) {
    const auto& path = Belt()->PathNode;
    engine::Vec2 from = p->startPosition;
    int node = p->CurrentNode;
    double timer = p->Timer;
    double left = seconds + 0.25;
    while (node < static_cast<int>(path.size())) {
      const engine::Vec2 to = path[static_cast<size_t>(node)]->position().xy();
      const double segment = (1 - std::clamp(timer, 0.0, 1.0)) / p->MoveSpeed;
      if (left < segment) {
        const double t = std::clamp(timer, 0.0, 1.0) + left * p->MoveSpeed;
        // Back by the margin: where it is when the look is over.
        const double back = std::max(0.0, t - 0.25 * p->MoveSpeed);
        *at = from + (to - from) * static_cast<float>(back);
        return true;
      }
      left -= segment;
      from = to;
      timer = 0;
      ++node;
    }
    return false;
  }

  // The listed part that has waited longest on the belt and can still be taken after a look, with
  // the screen point it will be at then.
  PathFollower* NextToTake(engine::Vec2* screen) const {
    for (PathFollower* p : OnBelt()) {
      if (!p->childObject || !Listed(p) || p->inCart() || p->isDragging || p->childObject->parent() != p->node())
        continue;
      engine::Vec2 world;
      if (!Ahead(p, ChildPace::kLook, &world)) continue;
      auto* canvas = p->node()->GetInParent<engine::ui::Canvas>(true);
      *screen = canvas ? canvas->WorldToScreen(world) : engine::ui::DefaultWorldToScreen(world);
      return p;
    }
    return nullptr;
  }

  // Plays for `seconds`: each listed part, oldest first, is dragged to the basket after a look.
  void PlayFor(double seconds) {
    ChildPace pace;
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end && !Play()->over()) {
      engine::Vec2 from;
      PathFollower* p = NextToTake(&from);
      if (!p) {
        h.Frame();
        continue;
      }
      engine::Ref<PathFollower> part(p);
      ++tries;
      testing_support::Drag(h, from, At(Play()->target->node()), 0.4, 3);
      if (part && part->inCart()) ++catches;
    }
  }
};

TEST_F(ToyChildPace, EveryListedPartThatCanBeReachedIsCaughtAndNoHeartIsLostInThreeMinutes) {
  PlayFor(180);
  EXPECT_FALSE(Play()->over());
  EXPECT_EQ(Play()->totalHeart, 3) << "a heart was lost at a child's pace";
  EXPECT_EQ(catches, tries) << "the child reached for a part and missed it";
  EXPECT_EQ(Play()->ScoreInt, catches);
  EXPECT_GT(catches, 10);
}

TEST_F(ToyChildPace, APlayerWhoDoesNothingStillLosesTheGame) {
  const double start = engine::Time::time();
  LetPartsPass(15 * 60);
  EXPECT_TRUE(Play()->over());
  EXPECT_EQ(Play()->totalHeart, 0);
  EXPECT_LT(engine::Time::time() - start, 5 * 60) << "over within minutes";
  Wait(h, 2.6 + 1.1);
  EXPECT_TRUE(DialogShown());
}

}  // namespace
}  // namespace toyshop_test
