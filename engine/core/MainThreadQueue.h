#pragma once
// Work that other threads (ad and analytics callbacks) hand to the main loop. Drained once a frame,
// at the start of the frame, on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Thread-safe.
  static void Post(std::function<void()> fn);
  // Runs everything posted so far (the engine calls this once per frame). Returns how many ran.
  static int Drain();
  static int Pending();
};

}  // namespace engine
