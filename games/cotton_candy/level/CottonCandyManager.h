#pragma once
// The scene controller of the cotton-candy level "CottonCandy": the lobby's reveal fades the game
// interface in, the intro's done button starts play (the decoration menu's start and the shape
// screen's arrival), the top bar's Home asks before leaving, the level-complete popup's Replay,
// Home and Next go through the map, and the eaten candy completes the level with its unlocks (the
// coffee level and the cotton-candy endless mode).
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "engine/ui/Group.h"
#include "shell/game/GameSceneController.h"

class CottonCandyManager : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(CottonCandyManager)
  ENGINE_OPS(CottonCandyManager, Games::Lobby::GameSceneController, {"StartGame", &CottonCandyManager::StartGame},
             {"ButtonReplayClicked", &CottonCandyManager::ButtonReplayClicked},
             {"ButtonHomeClicked", &CottonCandyManager::ButtonHomeClicked},
             {"ButtonHomeAsked", &CottonCandyManager::ButtonHomeAsked},
             {"NextButton", &CottonCandyManager::NextButton})

 public:
  inline static engine::Ref<CottonCandyManager> instance;

  CottonCandyManager() : GameSceneController(Games::GameName::CottonCandy, Mode::Level) {}
  CottonCandyManager(const CottonCandyManager&) = default;

  // ---- settings of the scene (the game interface's group, `canvas`, is the base's)
  engine::Ref<engine::ui::Group> canvasIntro;  // the top layer (home button), faded in with `canvas`
  engine::Ref<engine::Node> candyEat;          // the eat screen, inactive until the hand-over
  engine::Ref<engine::ParticleSystem> gameOver;
  engine::Ref<engine::Node> homeBtn;

  // ---- state
  bool levelCompleted = false;  // the eaten candy ended the level (once per play)

  void AppearCanvas();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode);
  void StartGame();
  void ButtonReplayClicked();
  void ButtonHomeClicked();
  // The top bar's Home during play: the lobby's "Go home?" question first, as the candy would be
  // lost (without the lobby, home at once).
  void ButtonHomeAsked();
  void NextButton();
  static void ButtonSoundIfAny() { ButtonSound(); }
  void CottonPlayHappySound();

  // The end of the level: particles and sound, the unlocks at once, the popup 2.5 s later. A
  // second call does nothing.
  void LevelCompleted();

 protected:
  void RegisterInstance() override { instance = this; }
  void IntroCompleted() override { StartGame(); }
  void SceneLoaded(engine::Scene* scene, engine::LoadMode mode) override { OnSceneLoaded(scene, mode); }
  void Reveal() override { AppearCanvas(); }
  void OnStart() override;
  void OnDisable() override;
};
