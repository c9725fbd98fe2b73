/*
 * Turns gestures into pointer events, feeding each one to Input and then stepping a frame, so the
 * engine sees one event per frame. Gestures on names first resolve a node to a screen point and
 * then run as point gestures. A process-wide count of living ChildPace objects slows them all
 * down.
 */
#include "support/Touch.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace testing_support {

using engine::Input;
using engine::Vec2;

namespace {
// A count rather than a flag, so with two nested ChildPace objects the pace stays on until both
// are gone.
int childPaces = 0;
// The child looks before each action.
void Look(Harness& h) {
  if (ChildPace::On()) h.Seconds(ChildPace::kLook);
}
}  // namespace

ChildPace::ChildPace() { ++childPaces; }
ChildPace::~ChildPace() { --childPaces; }
bool ChildPace::On() { return childPaces > 0; }
double ChildPace::DragSeconds(Vec2 from, Vec2 to) {
  const float scale = engine::Screen::scale();
  // Dividing by the screen scale turns pixels into reference units: 1200 pixels at scale 2 are 600
  // units, so 1 second. A scale of zero or less counts as 1, which avoids dividing by zero.
  const double units = std::hypot(to.x - from.x, to.y - from.y) / (scale > 0 ? scale : 1.0f);
  return units / kDragSpeed;
}

void TouchDown(Harness& h, Vec2 p) {
  Input::FeedPointerDown(p);
  h.Frame();
}
void TouchMove(Harness& h, Vec2 p) {
  Input::FeedPointerMove(p);
  h.Frame();
}
void TouchUp(Harness& h, Vec2 p) {
  Input::FeedPointerUp(p);
  h.Frame();
}

void Tap(Harness& h, Vec2 p, int holdFrames) {
  Look(h);
  if (ChildPace::On())
    holdFrames = std::max(holdFrames, static_cast<int>(std::lround(ChildPace::kTap / Harness::kFrame)));
  TouchDown(h, p);
  // TouchDown has already stepped one held frame, so only the rest remain; a holdFrames of 0 acts
  // like 1.
  if (holdFrames > 1) h.Frames(holdFrames - 1);
  TouchUp(h, p);
}

namespace {
void Move(Harness& h, Vec2 from, Vec2 to, double seconds) {
  int steps = std::max(1, static_cast<int>(std::lround(seconds / Harness::kFrame)));
  // Starts at 1 because the press already fed `from`; the last step has fraction 1 and lands on
  // `to`. With at least one step, even zero seconds reaches the end.
  for (int i = 1; i <= steps; ++i) TouchMove(h, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}
}  // namespace

void Drag(Harness& h, Vec2 from, Vec2 to, double seconds, int holdFrames, bool release) {
  Look(h);
  if (ChildPace::On()) seconds = std::max(seconds, ChildPace::DragSeconds(from, to));
  TouchDown(h, from);
  Move(h, from, to, seconds);
  if (holdFrames > 0) h.Frames(holdFrames);
  if (release) TouchUp(h, to);
}

void Swipe(Harness& h, Vec2 from, Vec2 to, double seconds) {
  Look(h);
  if (ChildPace::On()) seconds = std::max(seconds, ChildPace::DragSeconds(from, to));
  TouchDown(h, from);
  Move(h, from, to, seconds);
  TouchUp(h, to);
}

engine::Node* FindAnyNode(std::string_view name) {
  for (engine::Node* r : engine::AllRootNodes()) {
    if (r->name == name) return r;
    if (engine::Node* n = r->FindDeep(name)) return n;
  }
  return nullptr;
}

namespace {
engine::Node* ActiveIn(engine::Node* n, std::string_view name) {
  // An inactive node ends the search of its whole branch, since nothing below it can be active in
  // the hierarchy.
  if (!n->activeInHierarchy()) return nullptr;
  if (n->name == name) return n;
  for (const auto& c : n->children())
    if (engine::Node* found = ActiveIn(c.get(), name)) return found;
  return nullptr;
}
}  // namespace

engine::Node* Live(std::string_view name, const engine::Scene* scene) {
  const std::vector<engine::Node*> roots = scene ? scene->rootNodes() : engine::AllRootNodes();
  for (engine::Node* root : roots)
    if (engine::Node* found = ActiveIn(root, name)) return found;
  return nullptr;
}

engine::Vec2 At(std::string_view name, const engine::Scene* scene) {
  engine::Node* n = Live(name, scene);
  // EXPECT records the failure without stopping, so a missing node still yields ScreenPointOf's
  // default point and the gesture goes on from there.
  EXPECT_NE(n, nullptr) << "no active node " << name;
  return ScreenPointOf(n);
}

void TapOn(Harness& h, std::string_view name, const engine::Scene* scene) { Tap(h, At(name, scene), 2); }

void DragTo(Harness& h, std::string_view from, std::string_view to, double seconds, const engine::Scene* scene) {
  // Both points are fixed before the finger goes down, so a target that moves during the drag is
  // not followed.
  const engine::Vec2 a = At(from, scene), b = At(to, scene);
  Drag(h, a, b, seconds, 3);
}

}  // namespace testing_support
