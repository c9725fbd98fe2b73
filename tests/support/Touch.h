#pragma once
// Touch input for tests: taps, drags and swipes at screen points or on named interface objects,
// fed through engine::Input over stepped frames.
//
// Frame pattern (one touch): the finger goes down on one frame, moves over the following frames,
// rests `holdFrames` frames at the end point and is lifted on the last frame, which is stepped
// too, so every event of the gesture has been handled when the call returns.
//
// The functions taking names or nodes use the interface module (link engine_ui).
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "support/Harness.h"
#include "support/Pictures.h"

namespace engine {
class Scene;
}

namespace testing_support {

// ---- a child's pace
// While a ChildPace lives, every tap, drag and swipe below is made as a four-year-old makes it:
// first `kLook` seconds of looking and deciding, then a tap held `kTap` seconds, or a drag (and a
// swipe) moving along a straight line at `kDragSpeed` reference units a second (the 1920 x 1080
// interface reference) in steps of one frame. A drag given more time than that keeps its time.
class ChildPace {
 public:
  static constexpr double kLook = 1.5;
  static constexpr double kTap = 0.2;
  static constexpr double kDragSpeed = 600;
  ChildPace();
  ~ChildPace();
  ChildPace(const ChildPace&) = delete;
  ChildPace& operator=(const ChildPace&) = delete;
  static bool On();
  // The seconds a child's finger takes from `from` to `to` (screen pixels).
  static double DragSeconds(engine::Vec2 from, engine::Vec2 to);
};

// ---- at screen points (pixels, origin top-left)
void TouchDown(Harness& h, engine::Vec2 screen);
void TouchMove(Harness& h, engine::Vec2 screen);
void TouchUp(Harness& h, engine::Vec2 screen);
// Down, held for holdFrames frames (at least 1), up.
void Tap(Harness& h, engine::Vec2 screen, int holdFrames = 1);
// Down at `from`, moves evenly to `to` over `seconds`, rests holdFrames frames there, then up
// (unless release is false: the finger stays down).
void Drag(Harness& h, engine::Vec2 from, engine::Vec2 to, double seconds = 0.5, int holdFrames = 1,
          bool release = true);
// A quick flick: like Drag over `seconds` without the rest at the end.
void Swipe(Harness& h, engine::Vec2 from, engine::Vec2 to, double seconds = 0.1);

// ---- on interface objects
// Any node of that name in the loaded scenes (inactive ones too), depth first; null when none.
engine::Node* FindAnyNode(std::string_view name);

// The centre of a node's rectangle on the screen (its position when it has no layout).
inline engine::Vec2 ScreenPointOf(const engine::Node* node) {
  if (!node) return {};
  if (auto* r = node->Get<engine::ui::RectLayout>()) return r->screenRect().center();
  auto* cv = node->GetInParent<engine::ui::Canvas>(true);
  engine::Vec2 w = node->position().xy();
  return cv ? cv->WorldToScreen(w) : engine::ui::DefaultWorldToScreen(w);
}
inline engine::Vec2 ScreenPointOf(std::string_view name) { return ScreenPointOf(FindAnyNode(name)); }

inline void Tap(Harness& h, std::string_view name, int holdFrames = 1) { Tap(h, ScreenPointOf(name), holdFrames); }
inline void Drag(Harness& h, std::string_view from, std::string_view to, double seconds = 0.5, int holdFrames = 1,
                 bool release = true) {
  Drag(h, ScreenPointOf(from), ScreenPointOf(to), seconds, holdFrames, release);
}
inline void Swipe(Harness& h, std::string_view from, engine::Vec2 by, double seconds = 0.1) {
  engine::Vec2 p = ScreenPointOf(from);
  Swipe(h, p, p + by, seconds);
}

// ---- on the objects a player can see: active nodes only (templates and hidden pieces are not)
// An active node of that name in `scene`, or in every loaded scene when it is null, depth first;
// null when none.
engine::Node* Live(std::string_view name, const engine::Scene* scene = nullptr);
// The screen point of that live node; the test fails when there is none.
engine::Vec2 At(std::string_view name, const engine::Scene* scene = nullptr);
// A tap held 2 frames on a live node.
void TapOn(Harness& h, std::string_view name, const engine::Scene* scene = nullptr);
// A drag from one live node to another over `seconds`; the finger rests 3 frames there and is lifted.
void DragTo(Harness& h, std::string_view from, std::string_view to, double seconds = 0.4,
            const engine::Scene* scene = nullptr);

}  // namespace testing_support
