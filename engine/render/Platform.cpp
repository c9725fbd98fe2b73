/*
 * Wraps SDL and system calls for the device and keeps the requested settings in one shared State.
 * Requests such as Quit and the frame rate are just stored here for others to read.
 */
#include "engine/render/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
  bool quit = false;
  bool awake = false;
  int fps = 60;
  SDL_Haptic* haptic = nullptr;
  bool hapticTried = false;
  int vibrations = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

// The environment is read on each call; an unset variable means there is a screen.
bool Platform::headless() {
  const char* d = std::getenv("SDL_VIDEODRIVER");
  return d && (std::strcmp(d, "dummy") == 0 || std::strcmp(d, "offscreen") == 0);
}

void Platform::Vibrate() {
  State& s = S();
  // Counted before the headless check, so runs without a device still see the request.
  ++s.vibrations;
  if (headless()) return;
  if (!s.hapticTried) {
    // Set before the attempt, so a failed start is not repeated on each vibration.
    s.hapticTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      s.haptic = SDL_HapticOpen(0);
      // A device that cannot rumble is closed and forgotten, and later calls then do nothing.
      if (s.haptic && SDL_HapticRumbleInit(s.haptic) != 0) {
        SDL_HapticClose(s.haptic);
        s.haptic = nullptr;
      }
    }
  }
  if (s.haptic) SDL_HapticRumblePlay(s.haptic, 0.75f, 200);
}

void Platform::ReleaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

int Platform::vibrationCount() { return S().vibrations; }

void Platform::OpenURL(const std::string& url) {
  Log::Write("OpenURL: " + url);
  if (!headless()) SDL_OpenURL(url.c_str());
}

void Platform::Quit() { S().quit = true; }
bool Platform::quitRequested() { return S().quit; }

void Platform::KeepScreenAwake(bool awake) {
  S().awake = awake;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (awake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}
bool Platform::screenKeptAwake() { return S().awake; }

void Platform::SetTargetFrameRate(int fps) { S().fps = fps; }
int Platform::targetFrameRate() { return S().fps; }

// The haptic device and its tried flag stay as they are, so the motor is not opened a second time.
void Platform::Reset() {
  State& s = S();
  s.quit = false;
  s.awake = false;
  s.fps = 60;
  s.vibrations = 0;
}

}  // namespace engine
