/*
 * Gives each test a fresh engine over an empty temporary folder, with a cleared log and a fixed
 * random seed. Both preference stores are opened on that folder before the engine is made, and the
 * engine is destroyed before they close.
 */
#include "support/Harness.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"

namespace testing_support {

Harness::Harness() {
  // Headless: no window system, no sound card (SDL's dummy drivers still decode and mix).
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  static std::atomic<int> counter{0};
  // Process id plus counter keeps harnesses apart: the second one in process 4321 gets
  // "snack-test-4321-1".
  dataDir_ = std::filesystem::temp_directory_path() /
             ("snack-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_);
  engine::Log::Clear();
  engine::Random::Seed(12345);
  engine::Preferences::Open(dataDir_);
  engine::SecurePreferences::Open(dataDir_);
  engine_ = std::make_unique<engine::Engine>();
}

Harness::~Harness() {
  engine_.reset();
  engine::Preferences::Close();
  engine::SecurePreferences::Close();
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dataDir_, ec);
}

engine::Scene* Harness::LoadScene(const std::string& name, engine::LoadMode mode) {
  auto op = engine::SceneManager::LoadAsync(name, mode);
  for (int i = 0; i < 10 && !op->isDone(); ++i) Frame();
  return op->isDone() ? op->scene() : nullptr;
}

}  // namespace testing_support
