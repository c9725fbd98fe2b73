/*
 * Runs the level's flow around the slicing itself: the intro's end starts play, CompleteAnimation
 * closes a won level, and the two end popups close a lost one. Each ending deactivates the
 * thrower's object. The button handlers restore normal time before leaving the scene through the
 * base class.
 */
#include "games/fruit_slice/level/FruitSliceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/fruit_slice/level/SpriteSlicer2DDemoManager.h"
#include "shell/sound/SoundController.h"
#include "shell/views/ViewMainMenu.h"

using Games::FruitSlice::SpriteSlicer2DDemoManager;

void FruitSliceManager::StartGame() {
  if (SpriteSlicer2DDemoManager* slicer = SpriteSlicer2DDemoManager::Instance.get()) StartRoutine(slicer->GameStart());
}

void FruitSliceManager::Reveal() {
  GameSceneController::Reveal();
  isGameOver = false;
}

void FruitSliceManager::OnDisable() {
  GameSceneController::OnDisable();
  if (auto* sound = Games::Lobby::SoundController::instance.get()) {
    sound->StopFruitSliceSpawnSound();
    sound->StopFruitSliceBombBlastSound();
  }
}

void FruitSliceManager::CompleteAnimation() {
  // Throwing stops first, so nothing new flies behind the particles and the level-complete view.
  if (fruitSpawnerObj) fruitSpawnerObj->SetActive(false);
  if (gameOver) gameOver->Play();
  PlayEndSound();
  ShowLevelComplete();
}

void FruitSliceManager::DelayFruitFallSound() { StartRoutine(FallSound()); }

engine::Routine FruitSliceManager::FallSound() {
  // The routine waits without blocking the cut that started it, so several cuts in a row each get
  // their own delayed sound.
  co_await engine::Wait(kFallSoundDelay);
  if (auto* sound = Games::Lobby::SoundController::instance.get()) sound->FruitSliceFallMixerSound();
}

void FruitSliceManager::ReloadGame() {
  engine::Log::Write("reloading");
  engine::Time::SetTimeScale(1);
  Replay();
}

void FruitSliceManager::Lobby() {
  engine::Time::SetTimeScale(1);
  GoHome();
}

void FruitSliceManager::NextButton() {
  engine::Time::SetTimeScale(1);
  GoNext();
}

// ---------------------------------------------------------------- the popups

void FruitEndDialog::Show() {
  UIView::Show();
  // The view and the popup inside it are separate, so both are shown here and both hidden in Hide.
  if (gameOverPopup) gameOverPopup->Show(true);
  if (FruitSliceManager* m = FruitSliceManager::instance.get(); m && m->fruitSpawnerObj)
    m->fruitSpawnerObj->SetActive(false);
}

void FruitSliceTimeUpDialog::Show() {
  // The words are chosen on every showing, before the popup appears, from the count at that
  // moment.
  if (auto* words = message.get())
    words->text = SpriteSlicer2DDemoManager::animCounter > 0 ? someFilledWords : noneFilledWords;
  FruitEndDialog::Show();
}

void FruitEndDialog::Hide() {
  UIView::Hide();
  if (gameOverPopup) gameOverPopup->Hide(true);
}
