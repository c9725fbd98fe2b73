#pragma once
// The controller of the clean-up scene "CleanUp": the game-scene contract with the lobby (reveal
// behind the blink, play from the intro's done button), the three dustbin bursts and the burst of
// a filled place, the flag of the second part, the level end (particles, the toy shop's unlock,
// the level-complete popup 2.5 s later) and its Replay, Home and Next buttons.
//
// It lives in the global namespace under its own name; the inline namespace only keeps its symbols
// apart from the namesakes of other game scenes linked into the same app.
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "shell/catalogue/GameName.h"
#include "shell/game/GameSceneController.h"

inline namespace CleanUpLevel {

class ViewController : public Games::Lobby::GameSceneController {
  ENGINE_COMPONENT(ViewController)
  ENGINE_OPS(ViewController, Games::Lobby::GameSceneController, {"StartGame", &ViewController::StartGame},
             {"AppearCanvas", &ViewController::AppearCanvas}, {"ReloadGame", &ViewController::ReloadGame},
             {"Lobby", &ViewController::Lobby}, {"NextButton", &ViewController::NextButton},
             {"RandomHappySound", &ViewController::RandomHappySound}, {"BottonSound", &ViewController::BottonSound},
             {"CompleteAnimation", &ViewController::CompleteAnimation})

 public:
  inline static engine::Ref<ViewController> instance;

  ViewController() : GameSceneController(Games::GameName::CleanUp, Mode::Level) {}
  ViewController(const ViewController&) = default;

  // ---- settings of the scene, and the flag of the second part
  engine::Ref<engine::ParticleSystem> redDustbinParticle;   // bin index 0
  engine::Ref<engine::ParticleSystem> blueDustbinParticle;  // bin index 1
  engine::Ref<engine::ParticleSystem> pinkDustbinParticle;  // bin index 2
  engine::Ref<engine::ParticleSystem> matchShadow;          // the burst on a filled place
  bool isNextView = false;                                  // the second part is on screen
  // The game given to the Next button. The map loads the entry after it in the unlock list and
  // unloads its scene, so the scene names this level itself: Next leads to the toy shop.
  Games::GameName unlockNextGame = Games::GameName::CleanUp;
  engine::Ref<engine::ParticleSystem> gameOver;  // the end particles
  // (`canvas`, the group over the scene's interface, is the base's.)

  // The burst of a bin index (0 red, 1 blue, 2 pink); null for any other value.
  engine::ParticleSystem* DustbinParticle(int index) const;

  void StartGame();
  void AppearCanvas() { Reveal(); }
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) { SceneLoaded(scene, mode); }
  void RandomHappySound();
  void BottonSound();
  void ReloadGame();
  void Lobby();
  void NextButton();
  void CompleteAnimation();

 protected:
  void RegisterInstance() override { instance = this; }
  void IntroCompleted() override { StartGame(); }
  void OnDisable() override;
  void OnStart() override;
};

}  // namespace CleanUpLevel
