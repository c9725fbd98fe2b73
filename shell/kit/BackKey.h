#pragma once
// One action per press of the device's back key. A game scene's handler that acts on this frame's
// press (a menu closing its popup) takes it in its frame step; the lobby's handler decides after
// every frame step (late in the frame) and leaves a taken press alone.
#include "engine/core/Time.h"

namespace Games::Lobby {

class BackKey {
 public:
  static void Take() { takenFrame_ = engine::Time::frameCount(); }
  static bool TakenThisFrame() { return takenFrame_ == engine::Time::frameCount(); }
  // Forgets a press taken before (a new engine counts its frames from the start again).
  static void Reset() { takenFrame_ = -1; }

 private:
  inline static long long takenFrame_ = -1;
};

}  // namespace Games::Lobby
