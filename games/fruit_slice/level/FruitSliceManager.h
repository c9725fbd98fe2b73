#pragma once
// The level's scene controller and its two end popups (a cut bomb, the time up).
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "shell/game/GameSceneController.h"
#include "shell/views/GameOverUIView.h"
#include "shell/views/UIPopUPMenu.h"

class FruitSliceManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(FruitSliceManager)
  ENGINE_OPS(FruitSliceManager, Games::Lobby::GameSceneController, {"StartGame", &FruitSliceManager::StartGame},
             {"ReloadGame", &FruitSliceManager::ReloadGame}, {"Lobby", &FruitSliceManager::Lobby},
             {"NextButton", &FruitSliceManager::NextButton})

 public:
  static constexpr float kFallSoundDelay = 1;

  inline static engine::Ref<FruitSliceManager> instance;

  FruitSliceManager() : GameSceneController(Games::GameName::FruitSlice, Mode::Level) {}
  FruitSliceManager(const FruitSliceManager&) = default;

  // ---- settings of the scene (the canvas group is the base's `canvas`)
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::Node> fruitSpawnerObj;

  // ---- state
  bool isGameOver = false;

  void StartGame();
  void CompleteAnimation();
  void DelayFruitFallSound();
  // The popups' buttons. Leaving puts the time scale back to 1 first: a popup may have frozen it.
  void ReloadGame();
  void Lobby();
  void NextButton();
  using GameSceneController::ButtonSound;

 protected:
  void RegisterInstance() override { instance = this; }
  void IntroCompleted() override { StartGame(); }
  void Reveal() override;
  void OnDisable() override;

 private:
  engine::Routine FallSound();
};

// The two end popups of the level: a dialog view with a popup inside; showing one stops the
// thrower's object.
class FruitEndDialog : public Games::GameOver::UIView {
 public:
  engine::Ref<UIPopUPMenu> gameOverPopup;

  void Show() override;
  void Hide() override;
};

// The popup of a cut bomb.
class FruitPopUpDialog : public FruitEndDialog {
  ENGINE_COMPONENT(FruitPopUpDialog)

 public:
  inline static engine::Ref<FruitPopUpDialog> instance;

 protected:
  void OnCreate() override {
    instance = this;
    FruitEndDialog::OnCreate();
  }
};

// The popup of a countdown that ran out before the glasses were filled. Its words say how far the
// child got: "Almost!" after a glass or more, a kind try-again when no glass was filled.
class FruitSliceTimeUpDialog : public FruitEndDialog {
  ENGINE_COMPONENT(FruitSliceTimeUpDialog)

 public:
  inline static engine::Ref<FruitSliceTimeUpDialog> instance;

  // ---- settings of the scene
  engine::Ref<engine::ui::Label> message;
  std::string someFilledWords;  // a glass or more was filled
  std::string noneFilledWords;  // no glass was filled

  void Show() override;

 protected:
  void OnCreate() override {
    instance = this;
    FruitEndDialog::OnCreate();
  }
};
