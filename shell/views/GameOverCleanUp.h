#pragma once
// The level-complete popup of the level modes: a dialog view with a popup inside that carries the
// level's Replay, Home and Next buttons, a star animation and a Next button animator.
#include "engine/core/Object.h"
#include "shell/views/GameOverUIView.h"
#include "shell/views/UIPopUPMenu.h"

class GameOverCleanUp : public Games::GameOver::UIView {
  ENGINE_COMPONENT(GameOverCleanUp)

 public:
  // Set on creation; belongs to the level scene that is loaded.
  inline static engine::Ref<GameOverCleanUp> instance;

  engine::Ref<UIPopUPMenu> gameOverPopup;

  void Show() override;
  void Hide() override;

 protected:
  void OnCreate() override;
};
