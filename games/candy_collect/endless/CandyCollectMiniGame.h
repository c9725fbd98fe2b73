#pragma once
// The endless mode's copies of the board and its scripts (namespace Games::CandyCollectMiniGame):
// the manager counting catches, a heart lost per wrong glass with a 3 s grace after it, the heart
// row and the popup and pause menu. The board's pieces are the shared ones.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "games/candy_collect/common/CandyBoard.h"
#include "shell/menus/MenuCore.h"

namespace Games::CandyCollectMiniGame {

using Games::CandyCollectBoard::CandyDestroy;
using Games::CandyCollectBoard::CandyTrigger;
using Games::CandyCollectBoard::Click;
using Menu = Games::Lobby::MenuPanel;
using Games::CandyCollectBoard::ObjectPooler;
using Games::CandyCollectBoard::ParantChanger;
using Games::CandyCollectBoard::RepeatingBackground;
using Games::CandyCollectBoard::ScrollingObject;

class MenuManager;
class LifeIndicator;

class CandyCollectManager : public Games::CandyCollectBoard::BoardManager {
  ENGINE_COMPONENT(CandyCollectManager)
 public:
  // Seconds after a wrong glass during which further wrong glasses cost nothing.
  static constexpr int kGraceSeconds = 3;

  inline static engine::Ref<CandyCollectManager> Instance;
  inline static int _score = 0;

  // ---- settings of the scene
  engine::Ref<MenuManager> menuManager;
  engine::Ref<engine::Node> tapToStart;  // the start popup
  engine::Ref<LifeIndicator> lifeUpdater;
  engine::Ref<engine::Node> progressbar;  // hidden in this mode
  engine::Ref<engine::ui::Label> _scoreText;

  // ---- state
  int ScoreSet = 0;         // the score shown and stored
  bool isTutorial = false;  // the start popup is open: closing it starts play
  float timer = 0;          // the grace after a wrong glass
  int seconds = 0;
  bool counterOn = false;

  // The start popup with the score at 0 (once per scene).
  engine::Routine GameStart();
  // A catch: one more on the score.
  void UpdateScore(int score);
  // A wrong glass: a heart, unless the grace of the last one is running; the last heart ends play.
  void GameSatusUpdate();
  // Play runs again after a revive (misses count again).
  void Revived() { isOver_ = false; }

  bool AcceptsPresses() const override;
  void CandyCaught(Games::CandyCollectBoard::CandyTrigger& glass, engine::Node& candy) override;
  void CandyMissed(Games::CandyCollectBoard::CandyTrigger& glass, engine::Node& candy) override;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override { CheckBoard(); }
  void OnUpdate() override;

 private:
  bool isOver_ = false;
};

class MenuManager : public Games::Lobby::MenuManagerBase {
  ENGINE_COMPONENT(MenuManager)
  ENGINE_OPS(MenuManager, Games::Lobby::MenuManagerBase, {"PauseGame", &MenuManager::PauseGame},
             {"UnpauseGame", &MenuManager::UnpauseGame})
 public:
  inline static bool gamePaused = false;

  MenuManager() : MenuManagerBase(Games::GameName::candyCollectFun) {
    // The start popup opens without a sound; the pause plays it itself.
    switches.entrySound = false;
    switches.popupContentShift = 0;
  }

 protected:
  bool& PausedFlag() override { return gamePaused; }
  // A new scene starts unpaused, whatever the last one left behind.
  void OnCreate() override {
    MenuManagerBase::OnCreate();
    gamePaused = false;
  }
  void PauseSound() override;
  void Resumed() override;
  void PopupClosing(engine::Node* menu) override;

 private:
  engine::Routine DelayTextTutorial();
};

// The heart row: five hearts, dimmed one by one from the first.
class LifeIndicator : public engine::Component {
  ENGINE_COMPONENT(LifeIndicator)
 public:
  inline static engine::Ref<LifeIndicator> instance;
  inline static int remainLife = 0;

  engine::Ref<engine::Node> LifeObject;
  std::vector<engine::Ref<engine::ui::Image>> totalLife;

  // One heart less; the hearts left.
  int UpdateLife();
  // All five hearts again.
  void ReviveLive();

 protected:
  void OnCreate() override;
};

}  // namespace Games::CandyCollectMiniGame
