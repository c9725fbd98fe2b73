#pragma once
// Tests over more than one launch of the game: a preferences folder that outlives several
// harnesses, and one launch (a fresh engine) over it.
#include <filesystem>
#include <random>
#include <string>

#include "engine/store/Preferences.h"
#include "engine/store/SecurePreferences.h"
#include "support/Harness.h"

namespace testing_support {

// A folder that outlives several harnesses.
class SharedFolder {
 public:
  SharedFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("snack-launches-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~SharedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One run of the game over a given preferences folder.
struct Launch {
  Harness h;
  explicit Launch(const std::filesystem::path& folder) {
    engine::Preferences::Open(folder);
    engine::SecurePreferences::Open(folder);
  }
};

}  // namespace testing_support
