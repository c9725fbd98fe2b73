/*
 * Starts endless play on the first reveal and carries the end of play over to the game-over
 * dialog. The controllers find each other through static instance references and check them first,
 * so a missing one is skipped. EndPlay stops the thrower before the shell's dialog takes over;
 * CurrentScore and ApplyRevive link that dialog back to the slicing controller.
 */
#include "games/fruit_slice/endless/FruitMiniGameManager.h"

#include "games/fruit_slice/common/FruitSpawner.h"
#include "games/fruit_slice/endless/SpriteSlicer2DDemoManager.h"
#include "shell/sound/SoundController.h"

using Games::FruitSliceMiniGame::SpriteSlicer2DDemoManager;

// ---------------------------------------------------------------- the scene controller

void FruitMiniGameManager::Reveal() {
  GameSceneController::Reveal();
  if (playStarted_) return;
  if (SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get()) {
    // Set only once a slicer is found, so a reveal without one leaves the start to a later reveal.
    playStarted_ = true;
    StartRoutine(slicer->GameStart());
  }
}

void FruitMiniGameManager::OnDisable() {
  GameSceneController::OnDisable();
  if (auto* sound = Games::Lobby::SoundController::instance.get()) {
    sound->StopFruitSliceSpawnSound();
    sound->StopFruitSliceBombBlastSound();
  }
}

void FruitMiniGameManager::DelayFruitFallSound() { StartRoutine(FallSound()); }

engine::Routine FruitMiniGameManager::FallSound() {
  co_await engine::Wait(kFallSoundDelay);
  // Looked up after the wait, because the sound controller may have changed during that second.
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->FruitSliceFallMixerSound();
}

// ---------------------------------------------------------------- the game-over dialog

void GameOverMiniGameFruit::EndPlay() {
  SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get();
  if (slicer && slicer->fruitSpawner) slicer->fruitSpawner->SetEnabled(false);
  if (FruitMiniGameManager* m = FruitMiniGameManager::instance.get()) {
    if (m->fruitSpawnerObj) m->fruitSpawnerObj->SetActive(false);
    if (m->gameOver) m->gameOver->Play();
  }
  GameOver();
}

int GameOverMiniGameFruit::CurrentScore() const {
  SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get();
  return slicer ? slicer->scoreFruit : 0;
}

void GameOverMiniGameFruit::ApplyRevive() {
  if (SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get()) slicer->ReviveLive();
}
