/*
 * Keeps the menu layer transparent until the reveal, then fades it in and starts the counter's
 * core, from which the game-over dialog reads its score and resumes play after a revive.
 */
#include "games/cotton_candy/endless/Manager.h"

#include "engine/ui/Tweens.h"
#include "games/cotton_candy/endless/Counter.h"
#include "shell/views/ViewBlink.h"

using Games::CottonCandyMiniGame::DecorationsMenuScript;

void CottonCandyMiniGameManager::OnCreate() {
  GameSceneController::OnCreate();
  if (auto* g = canvasMenu.get()) g->alpha = 0;
}

void CottonCandyMiniGameManager::Reveal() {
  GameSceneController::Reveal();
  const auto* blink = Games::Lobby::ViewBlink::instance.get();
  // The fade lasts as long as the blink's own fade-out; with no blink to ask, kFadeWithoutLobby
  // sets the time.
  if (auto* g = canvasMenu.get()) engine::ui::TweenAlpha(g, 1, blink ? blink->fadeOutBlinkTime : kFadeWithoutLobby);
  if (auto* core = DecorationsMenuScript::Instance.get()) StartRoutine(core->DelayStart());
}

int GameOverMiniGameCotton::CurrentScore() const {
  auto* core = DecorationsMenuScript::Instance.get();
  return core ? core->score : 0;
}

void GameOverMiniGameCotton::ApplyRevive() {
  auto* core = DecorationsMenuScript::Instance.get();
  if (!core) return;
  core->ResetRevive();
  StartRoutine(core->ResetPanelAndCandy());
  core->GameStart();
}
