#include "shell/catalogue/GameManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/store/Preferences.h"

namespace Games {

namespace {
float* TintAlpha() { return GameManager::blinkTintAlpha ? GameManager::blinkTintAlpha() : nullptr; }
}  // namespace

void GameManager::OnCreate() {
  instance = this;
  if (isDeletePlayerprefs) engine::Preferences::DeleteAll();
  currentGameName = Games::GameName::None;
}

void GameManager::ScreenFadeIn(std::function<void()> action) { StartRoutine(FadeTint(0, 1, 0.15, std::move(action))); }

void GameManager::ScreenFadeOut(std::function<void()> action) {
  StartRoutine(FadeTint(0.15, 0, 0.15, std::move(action)));
}

void GameManager::ScreenFadeOutSubMenu(std::function<void()> action) {
  StartRoutine(FadeTint(0.25, 0, 0.25, std::move(action)));
}

// A linear fade on scaled game time: the start value is read when the delay is over, and the alpha
// follows the clock exactly, whatever the frame length.
engine::Routine GameManager::FadeTint(double delay, float endAlpha, double duration, std::function<void()> action) {
  const double begin = engine::Time::time() + delay;
  if (delay > 0) co_await engine::Wait(delay);
  float startAlpha = endAlpha;
  if (float* alpha = TintAlpha()) startAlpha = *alpha;
  for (;;) {
    co_await engine::NextFrame();
    const double t = std::clamp((engine::Time::time() - begin) / duration, 0.0, 1.0);
    if (float* alpha = TintAlpha()) *alpha = startAlpha + (endAlpha - startAlpha) * static_cast<float>(t);
    if (t >= 1.0) break;
  }
  if (action) action();
}

}  // namespace Games
