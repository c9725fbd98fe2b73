#pragma once
// The endless mode's slicing controller, life taker and menu.
//
// Every full jug adds a glass to the score; every second glass makes bombs come 0.1 s sooner (the
// thrower's floor keeps them apart); each cut bomb costs one of the five hearts, and the last one
// ends the game. A revive gives five hearts again and keeps the score and the bombs' pace.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "games/fruit_slice/common/FruitMenus.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"
#include "games/fruit_slice/common/StopwatchBase.h"

namespace Games::FruitSliceMiniGame {

class MenuManager : public Games::FruitSlice::MenuManagerCore {
  ENGINE_COMPONENT(MenuManager)

 public:
  inline static bool gamePaused = false;

  MenuManager() : MenuManagerCore(Games::GameName::fruitSliceeFun) {}
  MenuManager(const MenuManager&) = default;

 protected:
  bool& PausedFlag() override { return gamePaused; }
};

class SpriteSlicer2DDemoManager : public Games::FruitSlice::SlicingControllerBase {
  ENGINE_COMPONENT(SpriteSlicer2DDemoManager)
  ENGINE_OPS(SpriteSlicer2DDemoManager, Games::FruitSlice::SlicingControllerBase,
             {"DelayGlassTable", &SpriteSlicer2DDemoManager::DelayGlassTable})

 public:
  static constexpr int kLives = 5;
  static constexpr float kBombSpeedUp = 0.1f;

  inline static engine::Ref<SpriteSlicer2DDemoManager> Instance;
  inline static int score = 0;       // glasses filled
  inline static int remainLife = 0;  // hearts left
  inline static int startFrom = 0;

  SpriteSlicer2DDemoManager() = default;
  SpriteSlicer2DDemoManager(const SpriteSlicer2DDemoManager&) = default;

  // ---- settings of the scene
  engine::Ref<MenuManager> menuManager;
  std::vector<engine::Ref<engine::ui::Image>> totalLife;  // the hearts

  // ---- state
  int scoreFruit = 0;  // the score the game-over dialog reads

  void UpdateScore(int i);
  void JuiceCaneUpdate(unsigned long long fruitId) override;
  void CutRules(engine::Node& object) override;
  int JuiceIndex() const override;
  void UpdateLife();
  void ReviveLive();

 protected:
  void OnCreate() override;
  void ShowTutorial() override;
  void TimeStopped() override;
  engine::Node* SpawnerObject() const override;
};

// On the object "TimeScore": its TimeUp takes a life, and after the last one ends the game.
class StopwatchScript : public Games::FruitSlice::StopwatchBase {
  ENGINE_COMPONENT(StopwatchScript)

 public:
  inline static bool stopTimer = false;
  inline static int finishTime = 0;

  StopwatchScript() = default;
  StopwatchScript(const StopwatchScript&) = default;

  void TimeUp() override;

 protected:
  bool& StopTimer() override { return stopTimer; }
  int& FinishTime() override { return finishTime; }
  void OnStart() override;
};

}  // namespace Games::FruitSliceMiniGame
