#pragma once
// The base of the controller of every game scene: what each game mode's one controller does with
// the lobby.
//
//  - creation: registers the derived controller's static instance (RegisterInstance) and, when the
//    lobby's blink exists, makes the scene's canvas invisible until the blink reveals it;
//  - while enabled: listens to the engine's scene-loaded notification (passed on to the map, which
//    reveals the scene), to the blink reaching black (Reveal) and, in a level mode, to the intro's
//    done button (IntroCompleted, where play starts);
//  - Reveal: the canvas fades in over the blink's fade-back time (0.5 s without a lobby) and the
//    sub-menu and loading views are hidden; an endless mode overrides it to start play too;
//  - the Home, Replay and Next buttons (GoHome, Replay, GoNext) play the click sound and ask the
//    map (through LobbyRequests); without the lobby they do nothing;
//  - the end of a level: UnlockAfterLevel (the unlock chain below), then PlayEndSound and
//    ShowLevelComplete (the level-complete popup 2.5 s later).
// Every lobby singleton is tested for presence, so the scene also runs on its own.
//
//   class JuiceMakerManager : public Games::Lobby::GameSceneController {
//     ENGINE_COMPONENT(JuiceMakerManager)
//    public:
//     inline static engine::Ref<JuiceMakerManager> instance;
//     JuiceMakerManager() : GameSceneController(Games::GameName::JuiceMaker, Mode::Level) {}
//    protected:
//     void RegisterInstance() override { instance = this; }
//     void IntroCompleted() override { StartGame(); }
//   };
// A derived controller that has its own creation, enable or disable hook calls the base's first.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "shell/catalogue/GameCatalogue.h"
#include "engine/ui/Group.h"
#include "shell/catalogue/GameName.h"

namespace Games::Lobby {

// The unlock chain and its rows come from the catalogue.
using Games::kUnlockChain;
using Games::UnlockChainEntry;
using Games::UnlockChainFor;

class GameSceneController : public engine::Component {
 public:
  enum class Mode { Level, Endless };

  // Length of the canvas fade when there is no lobby blink.
  static constexpr float kFadeWithoutLobby = 0.5f;
  // From the end of a level to its level-complete popup.
  static constexpr float kLevelCompleteDelay = 2.5f;

  // The game mode whose scene this is (the scene's name is its name) and its kind.
  const Games::GameName ownGame;
  const Mode mode;

  // Setting of the game scene: the group over the scene's whole interface.
  engine::Ref<engine::ui::Group> canvas;

  GameSceneController(const GameSceneController&) = default;

  // ---- the end buttons (bound in the scene)
  // Click sound, then home (LobbyButton of the map with the own game and false).
  void GoHome();
  // Click sound, then the replay (ReloadScene of the map for the own game).
  void Replay();
  // Click sound, then the next game of the unlock list (LoadNextGame of the map).
  void GoNext();

  // ---- the end of a level
  struct UnlockOptions {
    bool logUnlock = true;       // log "un lock" before the first unlock (most games do)
    bool endlessFirst = false;   // unlock the own endless mode before the next game (juice)
  };
  // The unlock step of the chain, when the unlock store exists: the notice picture of the current
  // game, then, when the own endless mode is still locked, the unlocks of the chain row and the
  // map's notice flag; the row's everyFinish game on every finish. CleanUp unlocks its next game
  // on every finish, with no picture, no check and no flag. All the unlocks of a finish are stored
  // in one write, at once, so leaving during the end wait loses none. True when something was
  // unlocked.
  bool UnlockAfterLevel();
  bool UnlockAfterLevel(UnlockOptions options);
  // The end-of-level particle sound through the title menu, when it exists.
  static void PlayEndSound();
  // Hides the banner, then 2.5 s later shows the level-complete popup with its sound. Runs on
  // this controller.
  void ShowLevelComplete();

 protected:
  GameSceneController(Games::GameName ownGame, Mode mode) : ownGame(ownGame), mode(mode) {}

  // Sets the derived class's static instance.
  virtual void RegisterInstance() = 0;
  // The scene-loaded handler: passes the notification on to the map.
  virtual void SceneLoaded(engine::Scene* scene, engine::LoadMode loadMode);
  // The reveal handler (the blink reached black).
  virtual void Reveal();
  // Level modes: the intro's done button was pressed; play starts here.
  virtual void IntroCompleted() {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The title menu's click sound, when it exists.
  static void ButtonSound();

 private:
  engine::Routine LevelCompleteAfterDelay();
};

}  // namespace Games::Lobby
