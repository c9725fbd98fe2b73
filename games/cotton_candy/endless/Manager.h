#pragma once
// The scene controller of the endless cotton-candy counter "cottonCandyFun" and its game-over
// dialog. Play starts when the lobby's blink reaches black (without the lobby it never starts).
#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/EndlessGameOver.h"

class CottonCandyMiniGameManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(CottonCandyMiniGameManager)
 public:
  inline static engine::Ref<CottonCandyMiniGameManager> instance;
  engine::Ref<engine::ui::Group> canvasMenu;

  CottonCandyMiniGameManager() : GameSceneController(Games::GameName::cottonCandyFun, Mode::Endless) {}
  CottonCandyMiniGameManager(const CottonCandyMiniGameManager&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  void OnCreate() override;
  void Reveal() override;
};

class GameOverMiniGameCotton : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGameCotton)
 public:
  inline static engine::Ref<GameOverMiniGameCotton> instance;
  GameOverMiniGameCotton() : EndlessGameOver(Games::GameName::cottonCandyFun) {}
  GameOverMiniGameCotton(const GameOverMiniGameCotton&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};
