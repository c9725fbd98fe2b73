#pragma once
// The two parts of the clean-up level: the waste of set 0 sorted into the dustbins, then one of
// the three matching sets (1 to 3, never the one of the previous play) fitted onto its places.
// Counts the items still to place, shows the hand on the next-part button when the first part is
// done, slides the play field to the second part and ends the level when that part is done.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Games::CleanUp {

class MenuManager;

// Holds, for the whole run of the app, the second-part set of the last play (70: none yet).
class OpenNextView : public engine::Component {
  ENGINE_COMPONENT(OpenNextView)
 public:
  inline static engine::Ref<OpenNextView> Instance;  // stays empty
  inline static int lastClassModeRand = 70;
};

class ClassificationSceneManager : public engine::Component {
  ENGINE_COMPONENT(ClassificationSceneManager)
  ENGINE_OPS(ClassificationSceneManager, engine::Component, {"NextGamePlay", &ClassificationSceneManager::NextGamePlay},
             {"UnlockMiniGame", &ClassificationSceneManager::UnlockMiniGame},
             {"IsGameOver", &ClassificationSceneManager::IsGameOver})

 public:
  // Set on creation while empty: the first manager keeps it. A manager that finds it empty on a
  // later frame takes it too: in a replay the new scene is made while the old one is still there,
  // and the old manager's handle goes empty when its scene is unloaded.
  inline static engine::Ref<ClassificationSceneManager> Instance;

  static constexpr float kStartDelay = 0.5f;
  static constexpr float kSlideX = -1400;
  static constexpr float kSlideTime = 2.5f;
  static constexpr int kSetCount = 4;  // set 0 (the bins) and the three matching sets

  ClassificationSceneManager() = default;
  ClassificationSceneManager(const ClassificationSceneManager&) = default;

  // ---- settings of the scene, and the state beside them
  std::vector<engine::Ref<engine::Node>> targetSets;  // places of each set (0: the dustbins)
  std::vector<engine::Ref<engine::Node>> itemSets;    // items of each set: the children of an entry
  int modeRand = 0;
  int gameOverCounter = 0;
  engine::Ref<engine::Node> tutorial;
  bool firstTime = true;
  bool newModeGenerated = false;
  engine::Ref<engine::Node> gameDesign;
  engine::Ref<engine::Node> handAnim;
  engine::Ref<engine::Node> topInCanvas;
  engine::Ref<MenuManager> menuManager;

  engine::Routine Reset();
  void UnlockMiniGame();
  void IsGameOver();
  void NextGamePlay();

  // Checks the authored sets once (the builder calls it): logs each problem, true when none. The
  // play never crashes on a missing set: it is skipped with a log line.
  bool CheckSceneData() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // A part whose set has no items is over at once.
  void PartDone();
  // True once the level end has run (a part ends once).
  bool levelEnded_ = false;
};

}  // namespace Games::CleanUp
