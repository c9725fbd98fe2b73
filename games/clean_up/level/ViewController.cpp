/*
 * Takes the level from its start to its end mostly by passing work on: the scene manager's reset
 * routine begins play, requests to the lobby replay the level or open the next one, and the base
 * controller goes home. CompleteAnimation closes the level. The banner, sound and scene manager
 * steps are skipped when their object is absent.
 */
#include "games/clean_up/level/ViewController.h"

#include "engine/core/Log.h"
#include "games/clean_up/level/ClassificationSceneManager.h"
#include "shell/services/AdManager.h"
#include "shell/sound/SoundController.h"
#include "shell/views/LobbyRequests.h"
#include "shell/views/ViewMainMenu.h"

inline namespace CleanUpLevel {

using Games::CleanUp::ClassificationSceneManager;

engine::ParticleSystem* ViewController::DustbinParticle(int index) const {
  switch (index) {
    case 0:
      return redDustbinParticle.get();
    case 1:
      return blueDustbinParticle.get();
    case 2:
      return pinkDustbinParticle.get();
    default:
      return nullptr;
  }
}

void ViewController::OnDisable() {
  if (auto* ads = Games::Lobby::AdManager::instance.get()) ads->HideBanner();
  GameSceneController::OnDisable();
}

void ViewController::OnStart() {
  // These four bursts stay still until something plays them; gameOver is not in the list.
  for (auto* p : {redDustbinParticle.get(), blueDustbinParticle.get(), pinkDustbinParticle.get(), matchShadow.get()})
    if (p) p->Stop();
}

void ViewController::StartGame() {
  // The routine is started on this controller, not on the manager whose reset it runs.
  if (auto* manager = ClassificationSceneManager::Instance.get()) StartRoutine(manager->Reset());
}

void ViewController::RandomHappySound() {
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->PlayRandomHappySound();
}

void ViewController::BottonSound() { ButtonSound(); }

void ViewController::ReloadGame() {
  BottonSound();
  engine::Log::Write("reloading");
  Games::Lobby::LobbyRequests::replay.Raise(Games::GameName::CleanUp);
}

void ViewController::Lobby() { GoHome(); }

void ViewController::NextButton() {
  BottonSound();
  Games::Lobby::LobbyRequests::nextGame.Raise(unlockNextGame);
}

void ViewController::CompleteAnimation() {
  if (auto* p = gameOver.get()) p->Play();
  PlayEndSound();
  UnlockAfterLevel();
  ShowLevelComplete();
}

}  // namespace CleanUpLevel
