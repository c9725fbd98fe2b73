#pragma once
// The endless mode's game-over dialog, the shell's endless dialog for this mode: the score is the
// play view's, the best score is kept under "BestScoreToyCollectMiniGame", and a revive gives
// three new hearts and starts the belt again (the score, the list and the bag stay).
#include "engine/core/Object.h"
#include "shell/catalogue/GameName.h"
#include "shell/views/EndlessGameOver.h"

namespace Games::ToyCollectMiniGame {

class ViewGameOver : public Games::GameOver::EndlessGameOver {
  ENGINE_COMPONENT(ViewGameOver)
 public:
  inline static engine::Ref<ViewGameOver> instance;

  ViewGameOver() : EndlessGameOver(Games::GameName::ToyCollectFun) {}
  ViewGameOver(const ViewGameOver&) = default;

  // The belt's spawner stops and everything on it stands while the dialog is up.
  void Show() override;

 protected:
  void RegisterInstance() override { instance = this; }
  int CurrentScore() const override;
  void ApplyRevive() override;
};

}  // namespace Games::ToyCollectMiniGame
