#pragma once
// The layout check: what a child sees on the current frame, as a list of problems (empty when
// there are none). Each problem is one line naming the moment, the objects and their rectangles
// (screen pixels: x, y, width, height, origin top-left).
//
// - Every enabled control a touch reaches (a button that can be pressed, a drag piece) lies wholly
//   on the screen.
// - No such control covers more than a fifth of another one under it: of the points of the lower
//   control, no more than a fifth reach the upper one instead.
// - Every text that shows fits inside its own rectangle.
// - Every hint point given (a hand's tap point or the start of its drag) lies on a control that a
//   touch there reaches.
// - Nothing is drawn over an open popup (a `PopupShown` given by the caller) but the popup itself.
//
// Uses the interface module (link engine_ui).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace testing_support {

// A hand's hint on the screen: where it taps, or where its drag starts (what the finger takes).
struct HintPoint {
  std::string what;   // names the hint in a problem, e.g. "the hand's tap"
  engine::Vec2 screen;
};

struct LayoutCheck {
  std::string moment;                     // names the moment in a problem, e.g. "ToyShop at its start"
  std::vector<HintPoint> hints;           // the hints shown now
  std::vector<const engine::Node*> popups;  // the popups open now (fully shown)
};

std::vector<std::string> LayoutProblems(const LayoutCheck& check);

}  // namespace testing_support
