#pragma once
// The scene controller of the candy-collect level "CandyCollect": after the intro the tutorial
// popup, then the board runs until the 100th catch completes the level (its unlocks at once, the
// level-complete popup 2.5 s later).
#include <array>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "games/candy_collect/common/CandyBoard.h"
#include "shell/game/GameSceneController.h"

class CandyManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(CandyManager)
  ENGINE_OPS(CandyManager, Games::Lobby::GameSceneController, {"StartGame", &CandyManager::StartGame},
             {"DelayScroll", &CandyManager::DelayScroll}, {"ReloadGame", &CandyManager::ReloadGame},
             {"Lobby", &CandyManager::Lobby}, {"NextButton", &CandyManager::NextButton})

 public:
  inline static engine::Ref<CandyManager> Instance;

  CandyManager() : GameSceneController(Games::GameName::CandyCollect, Mode::Level) {}
  CandyManager(const CandyManager&) = default;

  // ---- settings of the scene (the whole interface's group, `canvas`, is the base's)
  engine::Ref<engine::CircleCollider> pink, purple, blue, green, yellow, red;
  engine::Ref<engine::Node> candyBtnObj;
  engine::Ref<engine::Node> scrollOneObj;
  engine::Ref<engine::Node> scrollTwoObj;
  engine::Ref<Games::CandyCollectBoard::ScrollingObject> scrollingObject;
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::ParticleSystem> progressBarParticle;

  // ---- state
  bool isGameOver = false;  // from the 100th catch until the level-complete popup

  void StartGame();
  // Switches the board on (the tutorial popup was closed).
  void DelayScroll();
  // The 100th catch.
  void CompleteAnimation();
  // Switches the board off.
  void StopCandy();
  void ReloadGame();
  void Lobby();
  void NextButton();
  void BottonSound();
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);

 protected:
  void RegisterInstance() override { Instance = this; }
  void IntroCompleted() override { StartGame(); }
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override { OnSceneLoaded(scene, mode); }
  void Reveal() override { AppearCanvas(); }
  void OnStart() override;

 private:
  std::array<engine::CircleCollider*, 6> Buttons() const;
  void SetMovers(bool on);
  engine::Routine DelayTextTutorial();
  engine::Routine DelayGameOver();
};
