#pragma once
// The frame loop and the owner of all runtime state.
//
// One frame (Step):
//   1. clock: advance time by the given real seconds (scaled by the time scale)
//   2. main-thread queue: work posted by other threads
//   3. input systems
//   4. scene loads and unloads requested earlier complete
//   5. fixed steps (as many as the scaled time covers): fixed-step hooks, then physics systems
//   6. first-frame hooks of components that have not started, then frame hooks
//   7. routines (waits that are due) and delayed invocations
//   8. tween systems
//   9. late frame hooks, then late systems
//  10. drawing systems (only when a renderer is attached)
//  11. end-of-frame routines
//  12. deferred destroys
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

struct EngineImpl;

enum class Phase { Input, Physics, Tweens, Late, Draw, EndOfFrame };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine. Exactly one exists at a time.
  static Engine& Get();
  static Engine* Current();

  // Runs one frame that covers `realSeconds` of real time.
  void Step(double realSeconds);
  // Runs frames of `dt` until `seconds` of real time have passed.
  void Run(double seconds, double dt = 1.0 / 60.0);

  // Systems are the engine modules' per-frame work (input, physics, tweens, drawing). A module
  // installs its system once, the first time it is used, by key.
  bool HasSystem(const std::string& key) const;
  void AddSystem(const std::string& key, Phase phase, std::function<void()> fn, int order = 0);
  void RemoveSystem(const std::string& key);

  // Application pause/resume hooks.
  void Pause(bool paused);

  // Builds of scenes and clones: hooks are held until the outermost batch ends.
  void BeginBatch();
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  // ---- internal services used by Node, Component, Scene and the routine awaiters
  using Impl = EngineImpl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  int batchDepth_ = 0;
};

}  // namespace engine
