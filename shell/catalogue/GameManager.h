#pragma once
// The lobby's global state: the game mode being played, and the three short screen fades of the
// menu transitions, which move the alpha of the lobby blink's tint.
//
// The blink view lives in the lobby folder, which builds on this one, so the fades reach its tint
// through a hook the blink view installs: `blinkTintAlpha` returns where the tint's alpha lives, or
// null while there is no blink (or no tint), e.g.
//   GameManager::blinkTintAlpha = []() -> float* {
//     auto* blink = ViewBlink::instance.get();
//     auto* tint = blink ? blink->tint.get() : nullptr;
//     return tint ? &tint->alpha : nullptr;
//   };
// It is asked again on every frame of a fade. Without a tint a fade moves nothing but still runs
// its action when its time is up, so a menu transition never stalls.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/catalogue/GameName.h"

namespace Games {

enum class GameState { InUI = 0, InGame = 1, InPaused = 2, InGameOver = 3 };

class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)
 public:
  inline static engine::Ref<GameManager> instance;

  Games::GameName currentGameName = Games::GameName::None;
  bool isPopUpAppeared = false;
  Games::GameState gameState = Games::GameState::InUI;
  // Authored debug setting: deletes every key of the preferences store on creation. The lobby puts
  // this object before the unlock store, so the unlock list is reset too.
  bool isDeletePlayerprefs = false;
  int levelPlayedCount = 0;

  // Installed by the blink view (see the note at the top).
  inline static std::function<float*()> blinkTintAlpha;

  // Tint alpha to 1 over 0.15 s (linear), then `action`.
  void ScreenFadeIn(std::function<void()> action);
  // After 0.15 s, tint alpha to 0 over 0.15 s (linear), then `action`.
  void ScreenFadeOut(std::function<void()> action);
  // After 0.25 s, tint alpha to 0 over 0.25 s (linear), then `action`.
  void ScreenFadeOutSubMenu(std::function<void()> action);

  void StartGame() {}
  void GameOver() {}
  void Pause() {}
  void Resume() {}

 protected:
  void OnCreate() override;

 private:
  engine::Routine FadeTint(double delay, float endAlpha, double duration, std::function<void()> action);
};

}  // namespace Games
