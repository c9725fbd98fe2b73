/*
 * Connects a game scene to the lobby through subscriptions, LobbyRequests and the lobby's
 * singletons, which are looked up and tested at the moment of use. Creation hides the canvas, the
 * end of the blink's fade-in calls Reveal to show it, and in a level mode the end of the intro
 * calls IntroCompleted. The buttons and the end-of-level unlock work from ownGame and raise
 * requests instead of calling the map. The subscriptions last from enable to disable, keyed by
 * this object.
 */
#include "shell/game/GameSceneController.h"

#include "engine/core/Log.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Tweens.h"
#include "shell/catalogue/GameHandler.h"
#include "shell/catalogue/GameManager.h"
#include "shell/services/AdManager.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/Intro.h"
#include "shell/views/LobbyRequests.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewMainMenu.h"
#include "shell/views/ViewSubMenu.h"

namespace Games::Lobby {

void GameSceneController::OnCreate() {
  RegisterInstance();
  // Only a blink leads to the fade back in, so without one the canvas keeps its alpha; at 0 it
  // could stay invisible.
  if (ViewBlink::instance)
    if (auto* group = canvas.get()) {
      group->alpha = 0;
      // Its pictures are made behind the loading screen, not in the first frames it shows.
      engine::ui::InterfaceSystem::PrepareArt(group->node());
    }
}

void GameSceneController::OnEnable() {
  engine::SceneManager::sceneLoaded().Subscribe(
      [this](engine::Scene* scene, engine::LoadMode loadMode) { SceneLoaded(scene, loadMode); }, this);
  ViewBlink::SubscribeFadeInEnded([this] { Reveal(); }, this);
  if (mode == Mode::Level) Intro::SubscribeIntroComplete([this] { IntroCompleted(); }, this);
}

void GameSceneController::OnDisable() {
  // The handlers capture this, so they must go before the object does. mode is const, so the intro
  // test here matches the one in OnEnable.
  engine::SceneManager::sceneLoaded().Unsubscribe(static_cast<const void*>(this));
  ViewBlink::UnsubscribeFadeInEnded(this);
  if (mode == Mode::Level) Intro::UnsubscribeIntroComplete(this);
}

void GameSceneController::SceneLoaded(engine::Scene* scene, engine::LoadMode loadMode) {
  LobbyRequests::gameSceneLoaded.Raise(scene, loadMode);
}

void GameSceneController::Reveal() {
  auto* blink = ViewBlink::instance.get();
  // On the real clock, as the blink: a game that pauses itself as play starts (a tutorial popup at
  // time scale 0) is still shown.
  if (auto* group = canvas.get())
    engine::ui::TweenAlpha(group, 1, blink ? blink->fadeOutBlinkTime : kFadeWithoutLobby).SetUpdate(true);
  if (auto* sub = ViewSubMenu::instance.get()) sub->Hide();
  if (auto* loading = ViewLoading::instance.get()) loading->Hide();
}

void GameSceneController::ButtonSound() {
  if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
}

void GameSceneController::GoHome() {
  ButtonSound();
  LobbyRequests::goHome.Raise(ownGame, false);
}

void GameSceneController::Replay() {
  ButtonSound();
  LobbyRequests::replay.Raise(ownGame);
}

void GameSceneController::GoNext() {
  ButtonSound();
  LobbyRequests::nextGame.Raise(ownGame);
}

bool GameSceneController::UnlockAfterLevel() { return UnlockAfterLevel(UnlockOptions{}); }

bool GameSceneController::UnlockAfterLevel(UnlockOptions options) {
  auto* handler = GameHandler::instance.get();
  const std::optional<UnlockChainEntry> row = UnlockChainFor(ownGame);
  // Without the unlock store or a chain row nothing is unlocked and no request is raised.
  if (!handler || !row) return false;
  if (row->endless == Games::GameName::None) {
    handler->UnlockGames({row->next});
    return true;
  }
  if (auto* state = Games::GameManager::instance.get()) LobbyRequests::noticePicture.Raise(state->currentGameName);
  // Must be read before the unlocks below, which would make the endless mode look already open.
  // With next A, endless B and everyFinish C, a first finish unlocks A, B, C in one call (B, A, C
  // with endlessFirst); a later one unlocks C alone, or returns false when everyFinish is None.
  const bool firstFinish = !handler->IsGameUnlocked(row->endless);
  const bool everyFinish = row->everyFinish != Games::GameName::None;
  if (!firstFinish) {
    if (everyFinish) handler->UnlockGames({row->everyFinish});
    return everyFinish;
  }
  if (options.logUnlock) engine::Log::Write("un lock");
  const Games::GameName first = options.endlessFirst ? row->endless : row->next;
  const Games::GameName second = options.endlessFirst ? row->next : row->endless;
  if (everyFinish)
    handler->UnlockGames({first, second, row->everyFinish});
  else
    handler->UnlockGames({first, second});
  LobbyRequests::endlessUnlocked.Raise();
  return true;
}

void GameSceneController::PlayEndSound() {
  if (auto* menu = ViewMainMenu::instance.get()) menu->GameOverParticleSound();
}

void GameSceneController::ShowLevelComplete() { StartRoutine(LevelCompleteAfterDelay()); }

engine::Routine GameSceneController::LevelCompleteAfterDelay() {
  if (auto* ads = AdManager::instance.get()) ads->HideBanner();
  co_await engine::Wait(kLevelCompleteDelay);
  // Popup and menu are looked up after the wait, since a pointer taken before it could be stale
  // 2.5 s later.
  if (auto* popup = GameOverCleanUp::instance.get()) popup->Show();
  if (auto* menu = ViewMainMenu::instance.get()) menu->GameOverPopupSound();
}

}  // namespace Games::Lobby
