#pragma once
// The level's copies of the board and its scripts (namespace Games::CandyCollect): the manager
// with the score counting down from 100 and the progress bar, the popup and pause menu, the
// stopwatch. The board's pieces are the shared ones.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "games/candy_collect/common/CandyBoard.h"
#include "shell/menus/MenuCore.h"

namespace Games::CandyCollect {

using Games::CandyCollectBoard::CandyDestroy;
using Games::CandyCollectBoard::CandyTrigger;
using Games::CandyCollectBoard::Click;
using Menu = Games::Lobby::MenuPanel;
using Games::CandyCollectBoard::ObjectPooler;
using Games::CandyCollectBoard::ParantChanger;
using Games::CandyCollectBoard::RepeatingBackground;
using Games::CandyCollectBoard::ScrollingObject;

class MenuManager;

class CandyCollectManager : public Games::CandyCollectBoard::BoardManager {
  ENGINE_COMPONENT(CandyCollectManager)
 public:
  // Catches that finish the level.
  static constexpr int kTarget = 100;

  inline static engine::Ref<CandyCollectManager> Instance;
  inline static int _score = 0;

  // ---- settings of the scene
  engine::Ref<MenuManager> menuManager;
  engine::Ref<engine::Node> tutorial;  // the tutorial popup
  engine::Ref<engine::Node> progressbar;
  engine::Ref<engine::ui::Image> progressImage;
  engine::Ref<engine::ui::Label> _scoreText;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::Node> sliderHandle;

  // ---- state
  bool isTutorial = false;  // the tutorial popup is open: closing it starts play
  engine::Ref<engine::Node> _dropCandy;

  // After the intro: the tutorial popup with the score at 100.
  engine::Routine GamesStart();
  // One more catch (or several): the count down, the progress bar, the end at 100.
  void UpdateScore(int score);
  // The unlocks of the level's end.
  void GameSatusUpdate();

  bool AcceptsPresses() const override;
  void CandyCaught(Games::CandyCollectBoard::CandyTrigger& glass, engine::Node& candy) override;
  void CandyMissed(Games::CandyCollectBoard::CandyTrigger& glass, engine::Node& candy) override;

 protected:
  void Dropped(engine::Node& candy) override { _dropCandy = &candy; }
  void OnCreate() override;
  void OnStart() override { CheckBoard(); }

 private:
  bool completed_ = false;
};

class MenuManager : public Games::Lobby::MenuManagerBase {
  ENGINE_COMPONENT(MenuManager)
  ENGINE_OPS(MenuManager, Games::Lobby::MenuManagerBase, {"PauseGame", &MenuManager::PauseGame},
             {"UnpauseGame", &MenuManager::UnpauseGame})
 public:
  inline static bool gamePaused = false;
  bool isPausePopup = false;

  MenuManager() : MenuManagerBase(Games::GameName::CandyCollect) { switches.popupContentShift = 0; }

 protected:
  bool& PausedFlag() override { return gamePaused; }
  // A new scene starts unpaused, whatever the last one left behind.
  void OnCreate() override {
    MenuManagerBase::OnCreate();
    gamePaused = false;
  }
  void PauseSound() override;
  void ResumeSound() override;
  void PopupClosing(engine::Node* menu) override;
};

// The stopwatch: whole seconds since the scene was loaded, counting up (or down from
// startingTime with countdown set).
class StopwatchScript : public engine::Component {
  ENGINE_COMPONENT(StopwatchScript)
 public:
  inline static bool stopTimer = false;
  inline static int finishTime = 0;

  engine::Ref<engine::Node> Timer;
  engine::Ref<engine::ui::Label> timerText;
  float startingTime = 0;
  bool countdown = false;
  std::string gameMode;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  double loadedAt_ = 0;
};

}  // namespace Games::CandyCollect
