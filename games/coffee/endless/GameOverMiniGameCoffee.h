#pragma once
// The game-over dialog of the coffee counter: the score and the best score (stored under
// "BestScoreCoffeeMakerMiniGame" when beaten), the revive through a rewarded video (three lives,
// new customers and stations, the score kept, no tutorial again), Home and Replay.
#include "engine/core/Object.h"
#include "shell/views/EndlessGameOver.h"

class GameOverMiniGameCoffee : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(GameOverMiniGameCoffee)
 public:
  inline static engine::Ref<GameOverMiniGameCoffee> instance;

  GameOverMiniGameCoffee() : EndlessGameOver(Games::GameName::CoffeeMakerFun) {}
  GameOverMiniGameCoffee(const GameOverMiniGameCoffee&) = default;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};
