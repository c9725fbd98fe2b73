/*
 * Turns pointer and back-key events fed between frames into one steady state per frame. The Feed
 * calls only queue; BeginFrame folds the queue into the flags that the getters return, and carries
 * over what does not fit. All of it lives in one static State without a lock, so feeding belongs
 * on the thread that runs the frames.
 */
#include "engine/core/Input.h"

#include <vector>

namespace engine {
namespace {
struct PointerEvent {
  enum Kind { Down, Move, Up } kind;
  Vec2 pos;
};
struct State {
  bool down = false, up = false, held = false, back = false, multiTouch = true;
  Vec2 pos{};
  std::vector<PointerEvent> pending;
  bool pendingBack = false;
  std::function<Vec3(Vec2)> screenToWorld;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

bool Input::pointerDown() { return S().down; }
bool Input::pointerUp() { return S().up; }
bool Input::pointerHeld() { return S().held; }
Vec2 Input::pointerPosition() { return S().pos; }
bool Input::backPressed() { return S().back; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

Vec3 Input::ScreenToWorld(Vec2 screen) {
  if (S().screenToWorld) return S().screenToWorld(screen);
  return {screen.x, -screen.y, 0};
}
void Input::SetScreenToWorld(std::function<Vec3(Vec2)> fn) { S().screenToWorld = std::move(fn); }

void Input::FeedPointerDown(Vec2 p) { S().pending.push_back({PointerEvent::Down, p}); }
void Input::FeedPointerMove(Vec2 p) { S().pending.push_back({PointerEvent::Move, p}); }
void Input::FeedPointerUp(Vec2 p) { S().pending.push_back({PointerEvent::Up, p}); }
void Input::FeedBack() { S().pendingBack = true; }

void Input::BeginFrame() {
  State& s = S();
  s.down = s.up = false;
  // Several FeedBack calls before one frame count as a single press.
  s.back = s.pendingBack;
  s.pendingBack = false;
  // One press and one release per frame at most: a quick tap (down and up fed for the same frame)
  // shows as down this frame and up the next, so every reader sees both.
  std::vector<PointerEvent> carry;
  for (size_t i = 0; i < s.pending.size(); ++i) {
    const PointerEvent& e = s.pending[i];
    if (e.kind == PointerEvent::Down) {
      // Everything from this event on is held back, which keeps the order. Down, Up, Down fed
      // together show as down in the first frame, up in the second and down again in the third.
      if (s.down || s.up) {
        carry.assign(s.pending.begin() + static_cast<long>(i), s.pending.end());
        break;
      }
      s.down = true;
      s.held = true;
      s.pos = e.pos;
    } else if (e.kind == PointerEvent::Move) {
      s.pos = e.pos;
    } else {
      if (s.down) {
        carry.assign(s.pending.begin() + static_cast<long>(i), s.pending.end());
        break;
      }
      // A release without a press before it raises no up flag and only moves the pointer.
      if (s.held) {
        s.up = true;
        s.held = false;
      }
      s.pos = e.pos;
    }
  }
  s.pending.swap(carry);
}

void Input::Reset() {
  State& s = S();
  // The reset drops the converter as well, so ScreenToWorld falls back to flipping y. Moved out
  // first, the old function is destroyed only after the state is fresh.
  auto fn = std::move(s.screenToWorld);
  s = State{};
  (void)fn;
}

}  // namespace engine
