#pragma once
// The game-over dialog of the candy-collect endless mode: the score and the best score (stored under
// "BestScoreCandyCollectMiniGame" when beaten), the revive through a rewarded video, Home and Replay.
#include "engine/core/Object.h"
#include "shell/views/EndlessGameOver.h"

class GameOverMiniGameCandyCollect : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGameCandyCollect)
 public:
  inline static engine::Ref<GameOverMiniGameCandyCollect> instance;

  GameOverMiniGameCandyCollect() : EndlessGameOver(Games::GameName::candyCollectFun) {}
  GameOverMiniGameCandyCollect(const GameOverMiniGameCandyCollect&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};
