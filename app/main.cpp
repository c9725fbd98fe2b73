// snack-islands: the game's executable.
//   --headless      virtual clock, no window, no audio device
//   --seconds S     run S seconds of game time, then exit
//   --prefs DIR     keep the preferences in DIR
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"

int main(int argc, char** argv) {
  bool headless = false;
  double seconds = -1;
  std::string prefs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") headless = true;
    else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (a == "--prefs" && i + 1 < argc) prefs = argv[++i];
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  const std::filesystem::path prefsDir = prefs.empty() ? engine::Preferences::DefaultFolder() : std::filesystem::path(prefs);
  engine::Preferences::Open(prefsDir);
  engine::SecurePreferences::Open(prefsDir);
  if (headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Engine eng;
  if (engine::SceneManager::IsRegistered("Lobby")) engine::SceneManager::LoadAsync("Lobby", engine::LoadMode::Single);
  const double dt = 1.0 / 60.0;
  double elapsed = 0;
  auto last = std::chrono::steady_clock::now();
  while (seconds < 0 || elapsed < seconds) {
    double step = dt;
    if (!headless) {
      auto now = std::chrono::steady_clock::now();
      step = std::min(0.1, std::chrono::duration<double>(now - last).count());
      last = now;
    }
    eng.Step(step);
    elapsed += step;
    if (!headless) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return 0;
}
