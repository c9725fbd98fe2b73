#pragma once
// The injected clock. The frame loop is told how much real time passed (the app measures it, tests
// pass exact steps); everything else reads time here. Nothing in the engine reads wall time.
namespace engine {

class Time {
 public:
  // Scaled seconds of the current frame (the fixed step inside fixed-step hooks).
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since start.
  static double time();
  static double unscaledTime();
  static float timeScale();
  // 0 holds scaled waits, tweens and physics; input and unscaled work go on.
  static void SetTimeScale(float scale);
  static long long frameCount();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static bool inFixedStep();
};

}  // namespace engine
