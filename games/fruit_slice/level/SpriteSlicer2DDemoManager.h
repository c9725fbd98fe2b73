#pragma once
// The level's slicing controller and countdown.
//
// The level asks for kGlasses glasses of juice before the countdown runs out; a cut bomb fails it
// at once. Its end is decided once: after the win, the time-up popup or the bomb popup, pieces
// still in flight and bombs still cut change nothing, and the glasses still to fill never go
// below 0. A fruit fills at most the glass it completes: its pieces that arrive after that glass
// add nothing.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/fruit_slice/common/SlicingControllerBase.h"
#include "games/fruit_slice/common/StopwatchBase.h"

namespace Games::FruitSlice {

class MenuManager;
class StopwatchScript;

class SpriteSlicer2DDemoManager : public SlicingControllerBase {
  ENGINE_COMPONENT(SpriteSlicer2DDemoManager)
  ENGINE_OPS(SpriteSlicer2DDemoManager, SlicingControllerBase,
             {"DelayGlassTable", &SpriteSlicer2DDemoManager::DelayGlassTable})

 public:
  static constexpr int kGlasses = 5;
  static constexpr float kEndDelay = 3;

  inline static engine::Ref<SpriteSlicer2DDemoManager> Instance;
  // Glasses still to fill, glasses filled, the scene's juice colour.
  inline static int score = 0;
  inline static int animCounter = 0;
  inline static int startFrom = 0;

  SpriteSlicer2DDemoManager() = default;
  SpriteSlicer2DDemoManager(const SpriteSlicer2DDemoManager&) = default;

  // ---- settings of the scene
  engine::Ref<MenuManager> menuManager;
  engine::Ref<StopwatchScript> stopwatchScript;

  // ---- state
  bool levelOver = false;  // won, timed out or blown up: decided for good

  // Glasses still to fill minus i, never below 0; shown in the score text.
  void UpdateScore(int i);
  void JuiceCaneUpdate(unsigned long long fruitId) override;
  void CutRules(engine::Node& object) override;
  int JuiceIndex() const override;
  engine::Routine WaitForAnimation();

 protected:
  void OnCreate() override;
  void PlayPrepared() override;
  void ShowTutorial() override;
  engine::Node* SpawnerObject() const override;
};

class StopwatchScript : public StopwatchBase {
  ENGINE_COMPONENT(StopwatchScript)

 public:
  inline static engine::Ref<StopwatchScript> instance;
  inline static bool stopTimer = false;
  inline static int finishTime = 0;

  StopwatchScript() = default;
  StopwatchScript(const StopwatchScript&) = default;

  // The end of the level: the win when every glass is filled, else the time-up popup. Runs once.
  void TimeUp() override;

 protected:
  bool& StopTimer() override { return stopTimer; }
  int& FinishTime() override { return finishTime; }
  void OnCreate() override;
};

}  // namespace Games::FruitSlice
