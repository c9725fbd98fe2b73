/*
 * Drives the level from reveal to end: the start hides the layers, AppearCanvas fades them in,
 * StartGame sets the menu and the gameplay going, and LevelCompleted closes the level once. The
 * lobby's views and the sound controller are looked up at each use and may be absent. Replay, Home
 * and Next hand over to the base controller.
 */
#include "games/cotton_candy/level/CottonCandyManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Tweens.h"
#include "games/cotton_candy/level/Decorations.h"
#include "games/cotton_candy/level/Gameplay.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewPopups.h"

using Games::Lobby::SoundController;

void CottonCandyManager::OnStart() {
  // Without the lobby's blink `canvas` keeps its alpha; the top layer is hidden in either case and
  // comes back in AppearCanvas.
  if (Games::Lobby::ViewBlink::instance)
    if (auto* g = canvas.get()) g->alpha = 0;
  if (auto* g = canvasIntro.get()) g->alpha = 0;
  if (auto* n = candyEat.get()) n->SetActive(false);
}

void CottonCandyManager::OnDisable() {
  GameSceneController::OnDisable();
  // Covers leaving in mid-spin, when the machine's music may still be playing.
  if (auto* s = SoundController::instance.get()) s->StopCottonCandyMachineMusic();
}

void CottonCandyManager::AppearCanvas() {
  // The base fades `canvas` in over the blink's fade-back time and hides the sub-menu and loading
  // views; the top layer follows over the same time.
  GameSceneController::Reveal();
  const auto* blink = Games::Lobby::ViewBlink::instance.get();
  const float time = blink ? blink->fadeOutBlinkTime : kFadeWithoutLobby;
  if (auto* g = canvasIntro.get()) engine::ui::TweenAlpha(g, 1, time);
  engine::Log::Write("manager");
}

void CottonCandyManager::OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {
  GameSceneController::SceneLoaded(scene, mode);
}

void CottonCandyManager::StartGame() {
  using namespace Games::CottonCandyShop;
  // The two routines run side by side on this controller; neither waits for the other to end.
  if (auto* menu = DecorationsMenuScript::Instance.get()) StartRoutine(menu->GameStart());
  if (auto* play = Gameplay::Instance.get()) StartRoutine(play->DelayGamePlay());
}

void CottonCandyManager::ButtonReplayClicked() { Replay(); }
void CottonCandyManager::ButtonHomeClicked() { GoHome(); }

void CottonCandyManager::ButtonHomeAsked() {
  auto* popups = Games::Lobby::ViewPopups::instance.get();
  auto* question = popups ? popups->ExitToHomePopUpMenu.get() : nullptr;
  if (!question) {
    GoHome();
    return;
  }
  // A further tap while the question is up is dropped before the click sound.
  if (question->isVisible) return;
  ButtonSound();
  question->Show(true);
}

void CottonCandyManager::NextButton() { GoNext(); }

void CottonCandyManager::CottonPlayHappySound() {
  if (auto* s = SoundController::instance.get()) s->PlayRandomHappySound();
}

void CottonCandyManager::LevelCompleted() {
  if (levelCompleted) return;
  // Set before the effects, so a call made from within one of them already returns above.
  levelCompleted = true;
  engine::Log::Write("gameOver: ");
  if (auto* p = gameOver.get()) p->Play();
  PlayEndSound();
  ShowLevelComplete();
  UnlockAfterLevel();
}
