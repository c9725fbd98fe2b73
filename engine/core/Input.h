#pragma once
// The single pointer (touch or mouse, multi-touch off) and the back key, as seen this frame.
// The platform layer (the app's event pump or the test harness) feeds it; everything else reads it.
// Positions are in screen pixels, origin top-left, y down.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Input {
 public:
  // ---- reading (valid for the whole frame)
  static bool pointerDown();   // went down this frame
  static bool pointerUp();     // went up this frame
  static bool pointerHeld();   // is down now
  static Vec2 pointerPosition();
  static bool backPressed();   // Escape or the Android back key, this frame
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Screen pixels to world units through the main camera; the drawing layer installs it. Without
  // one, screen and world coincide (y flipped so that up is positive).
  static Vec3 ScreenToWorld(Vec2 screen);
  static void SetScreenToWorld(std::function<Vec3(Vec2)> fn);

  // ---- feeding (platform layer and tests)
  // Events of the coming frame; the engine folds them into the frame's state at its start.
  static void FeedPointerDown(Vec2 screen);
  static void FeedPointerMove(Vec2 screen);
  static void FeedPointerUp(Vec2 screen);
  static void FeedBack();
  // Called by the engine at the start of each frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
