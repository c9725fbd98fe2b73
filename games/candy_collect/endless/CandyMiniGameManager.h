#pragma once
// The scene controller of the candy-collect endless mode "candyCollectFun": the start popup when the
// canvas is revealed, the board on and off, and the end of play when the last heart is lost.
#include <array>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "games/candy_collect/common/CandyBoard.h"
#include "shell/game/GameSceneController.h"

class CandyMiniGameManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(CandyMiniGameManager)
  ENGINE_OPS(CandyMiniGameManager, Games::Lobby::GameSceneController, {"StartCandy", &CandyMiniGameManager::StartCandy},
             {"ReloadScene", &CandyMiniGameManager::ReloadScene}, {"HomeButton", &CandyMiniGameManager::HomeButton})

 public:
  inline static engine::Ref<CandyMiniGameManager> instance;

  CandyMiniGameManager() : GameSceneController(Games::GameName::candyCollectFun, Mode::Endless) {}
  CandyMiniGameManager(const CandyMiniGameManager&) = default;

  // ---- settings of the scene (the whole interface's group, `canvas`, is the base's)
  engine::Ref<engine::CircleCollider> pink, purple, blue, green, yellow, red;
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::Node> candyBtnObj;
  engine::Ref<engine::Node> scrollOneObj;
  engine::Ref<engine::Node> scrollTwoObj;
  engine::Ref<Games::CandyCollectBoard::ScrollingObject> scrollingObject;

  void StartCandy();
  void StopCandy();
  // The last heart is gone: the board stops, the end particles play and the dialog follows.
  void GameOver();
  // After a rewarded video: the buttons again, five hearts, play goes on with the score kept.
  void Revive();
  void ReloadScene();
  void HomeButton();
  void BottonSound();
  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);

 protected:
  void RegisterInstance() override { instance = this; }
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override { OnSceneLoaded(scene, mode); }
  void Reveal() override { AppearCanvas(); }
  void OnStart() override { StopCandy(); }

 private:
  std::array<engine::CircleCollider*, 6> Buttons() const;
  bool started_ = false;
};
