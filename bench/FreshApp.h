// What the benchmarks that start the whole app share: the process's memory figures, and a fresh
// app (its own preferences folder, the privacy notice accepted, every scene registered, the random
// source seeded) with an engine and a 1280 x 720 display. With SNACK_BENCH_WINDOW=1 and an X
// display (e.g. under Xvfb) the display is a real window, drawn and presented as the game runs;
// otherwise it is headless and every frame is drawn the windowed way into a kept picture.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Render.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60.0;

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); 0 where there is none.
inline long StatusKiB(const char* field) {
  long kb = 0;
  const size_t n = std::strlen(field);
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, field, n) == 0) kb = std::strtol(line + n, nullptr, 10);
    std::fclose(f);
  }
  return kb;
}

inline bool Windowed() { return std::getenv("SNACK_BENCH_WINDOW") && std::getenv("DISPLAY"); }

class FreshApp {
 public:
  // `name` tells this benchmark's preferences folder from others'.
  explicit FreshApp(const std::string& name) : windowed_(Windowed()) {
    if (!windowed_) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("SNACK_ASSETS")) setenv("SNACK_ASSETS", SNACK_BENCH_ASSETS, 1);
    engine::Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() / ("snack-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    engine::Preferences::Open(dir_);
    engine::SecurePreferences::Open(dir_);
    engine::SecurePreferences::SetBool("IsrivacyPolicyClicked", true);
    engine::Random::Seed(7);
    app::RegisterScenes();
    engine_ = std::make_unique<engine::Engine>();
    engine::DisplayOptions o;
    o.width = 1280;
    o.height = 720;
    o.headless = !windowed_;
    o.keepFrames = !windowed_;
    display_ = std::make_unique<engine::Display>(o);
  }
  ~FreshApp() {
    display_.reset();
    engine_.reset();
    engine::Preferences::Close();
    engine::SecurePreferences::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  FreshApp(const FreshApp&) = delete;
  FreshApp& operator=(const FreshApp&) = delete;

  // One frame at 60 frames a second, drawn.
  void Frame() {
    engine_->Step(kFrame);
    if (!windowed_) display_->RenderFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

 private:
  bool windowed_;
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Display> display_;
};

}  // namespace bench
