#pragma once
// Device calls of the game: vibration, links, quitting, screen sleep and the frame rate.
#include <string>

namespace engine {

class Platform {
 public:
  // A short vibration on devices that have a haptic motor (SDL haptics); nothing elsewhere.
  static void Vibrate();
  // How many vibrations were asked for since the start or the last Reset, motor or not.
  static int vibrationCount();
  // Opens a link in the system browser. Always logged as "OpenURL: <url>"; headless runs (tests)
  // only log it.
  static void OpenURL(const std::string& url);
  // Asks the app loop to end after this frame.
  static void Quit();
  static bool quitRequested();
  // Keeps the screen from dimming and locking while on.
  static void KeepScreenAwake(bool awake);
  static bool screenKeptAwake();
  // Frames per second the app loop aims at (default 60; 0 or less: as fast as it can).
  static void SetTargetFrameRate(int fps);
  static int targetFrameRate();
  // Hands memory the program freed back to the system where the allocator keeps it (glibc's
  // malloc_trim); nothing elsewhere. Called after a scene's pictures, text and sounds went.
  static void ReleaseFreedMemory();
  // No screen (SDL_VIDEODRIVER dummy or offscreen).
  static bool headless();
  // Clears the quit flag, the settings and the vibration count (tests).
  static void Reset();
};

}  // namespace engine
