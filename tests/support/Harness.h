#pragma once
// Test harness: a headless engine with a virtual clock. Steps time exactly, by frames or seconds.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  Harness();
  ~Harness();

  engine::Engine& engine() { return *engine_; }
  // A fresh folder for this test's preferences and other files.
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void Frame(double dt = kFrame) { engine_->Step(dt); }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine_->Step(dt);
  }
  // Steps whole frames of `dt` until `seconds` have passed (the last frame may be shorter).
  void Seconds(double seconds, double dt = kFrame) { engine_->Run(seconds, dt); }

  // Loads a registered scene and steps until it is loaded; returns it (or null after 10 frames).
  engine::Scene* LoadScene(const std::string& name, engine::LoadMode mode = engine::LoadMode::Additive);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::filesystem::path dataDir_;
};

}  // namespace testing_support
