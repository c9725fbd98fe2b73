#include "support/Touch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"

namespace testing_support {

using engine::Input;
using engine::Vec2;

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
  TouchDown(h, p);
  if (holdFrames > 1) h.Frames(holdFrames - 1);
  TouchUp(h, p);
}

namespace {
void Move(Harness& h, Vec2 from, Vec2 to, double seconds) {
  int steps = std::max(1, static_cast<int>(std::lround(seconds / Harness::kFrame)));
  for (int i = 1; i <= steps; ++i) TouchMove(h, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}
}  // namespace

void Drag(Harness& h, Vec2 from, Vec2 to, double seconds, int holdFrames, bool release) {
  TouchDown(h, from);
  Move(h, from, to, seconds);
  if (holdFrames > 0) h.Frames(holdFrames);
  if (release) TouchUp(h, to);
}

void Swipe(Harness& h, Vec2 from, Vec2 to, double seconds) {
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

}  // namespace testing_support
