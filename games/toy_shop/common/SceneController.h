#pragma once
// The part of both toy-shop scene controllers that switches views: on the first frame every view
// is hidden and the play view (or the debug view, when set) is shown.
#include "engine/core/Object.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/GameOverUIView.h"

namespace Games::ToyShop {

class SceneController : public Games::Lobby::GameSceneController {
 public:
  engine::Ref<Games::GameOver::UIView> viewGamePlay;
  engine::Ref<Games::GameOver::UIView> viewGameOver;
  engine::Ref<Games::GameOver::UIView> debugView;  // shown instead of the play view when set
  engine::Ref<Games::GameOver::UIView> currentView;

  SceneController(const SceneController&) = default;

  // Hides the current view, then shows this one.
  void ChangeView(Games::GameOver::UIView* view);

 protected:
  SceneController(Games::GameName game, Mode mode) : GameSceneController(game, mode) {}
  void OnStart() override;
};

}  // namespace Games::ToyShop
