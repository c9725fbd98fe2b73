#pragma once
// The endless mode's scene controller and its game-over dialog.
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/EndlessGameOver.h"

class FruitMiniGameManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(FruitMiniGameManager)

 public:
  static constexpr float kFallSoundDelay = 1;

  inline static engine::Ref<FruitMiniGameManager> instance;

  FruitMiniGameManager() : GameSceneController(Games::GameName::fruitSliceeFun, Mode::Endless) {}
  FruitMiniGameManager(const FruitMiniGameManager&) = default;

  // ---- settings of the scene (the canvas group is the base's `canvas`)
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::Node> fruitSpawnerObj;

  void DelayFruitFallSound();
  using GameSceneController::ButtonSound;

 protected:
  void RegisterInstance() override { instance = this; }
  // The canvas fades in and play starts (the endless mode has no intro). The blink also reaches
  // black on the way home: play starts on the first reveal only.
  void Reveal() override;
  void OnDisable() override;

 private:
  engine::Routine FallSound();
  bool playStarted_ = false;
};

// The shell's endless game-over dialog with this mode's score (the glasses) and revive.
class GameOverMiniGameFruit : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGameFruit)

 public:
  inline static engine::Ref<GameOverMiniGameFruit> instance;

  GameOverMiniGameFruit() : EndlessGameOver(Games::GameName::fruitSliceeFun) {}
  GameOverMiniGameFruit(const GameOverMiniGameFruit&) = default;

  // The end of play: the thrower stops, the particles play, then the dialog's own game over.
  void EndPlay();

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};
