#pragma once
// The counter's game-over dialog: this run's score and the best score (stored under
// "BestScoreFastFoodMiniGame" when beaten), the revive through a rewarded video, Home and Replay.
#include "engine/core/Object.h"
#include "shell/views/EndlessGameOver.h"

namespace Games::FastFoodMiniGame {

class GameOverMiniGameFood : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGameFood)
 public:
  inline static engine::Ref<GameOverMiniGameFood> instance;

  GameOverMiniGameFood() : EndlessGameOver(Games::GameName::FastFoodMakerFun) {}
  GameOverMiniGameFood(const GameOverMiniGameFood&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  // Lives back, orders and customers gone, every station reset, play again without the tutorial.
  void ApplyRevive() override;
};

}  // namespace Games::FastFoodMiniGame
