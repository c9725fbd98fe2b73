#pragma once
// The full-screen input blocker of the cotton-candy level and its level transition.
//
// BlockClicks switches the group of the scene object "BlockAll" (a transparent layer above the
// whole interface) to catch every touch or to let touches through, at once or after a delay; a
// new delayed change cancels the pending one, so the last SetBlockAll(true) /
// SetBlockAllDelay(t, false) pair decides when input comes back.
//
// LevelTransition holds input for a second when a screen opens (ShowScene). The first one made in
// the process stays for the rest of the run; later copies destroy themselves on creation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Group.h"

namespace Games::CottonCandyShop {

class BlockClicks : public engine::Component {
  ENGINE_COMPONENT(BlockClicks)
 public:
  inline static engine::Ref<BlockClicks> Instance;
  engine::Ref<engine::ui::Group> BlockAll;

  BlockClicks() = default;
  BlockClicks(const BlockClicks&) = default;

  // true: input held off; false: input passes.
  void SetBlockAll(bool blockRays);
  // Cancels every pending delayed change, then sets the blocking after `time` seconds.
  void SetBlockAllDelay(float time, bool blockRays);
  // Whether the layer catches touches now.
  bool blocking() const;

  // The pair every caller uses: input held now and given back after `seconds`.
  static void HoldInput(float seconds);
  // Input held now, until a later release.
  static void Block();

 protected:
  void OnCreate() override;
  void FindLayer();

 private:
  engine::Routine SetAfter(float time, bool blockRays);
};

// The same blocker under another name (nothing in the level calls it).
}  // namespace Games::CottonCandyShop

class CandyEatBlockClick : public Games::CottonCandyShop::BlockClicks {
  ENGINE_COMPONENT(CandyEatBlockClick)
 public:
  inline static engine::Ref<CandyEatBlockClick> Instance;
  CandyEatBlockClick() = default;
  CandyEatBlockClick(const CandyEatBlockClick&) = default;

 protected:
  void OnCreate() override;
};

namespace Games::CottonCandyShop {

class LevelTransition : public engine::Component {
  ENGINE_COMPONENT(LevelTransition)
 public:
  inline static engine::Ref<LevelTransition> Instance;
  // The scene to load at the next creation (the closing-and-loading path is not used by the level).
  inline static std::string nextLevelName;
  bool bLoadScene = false;

  LevelTransition() = default;
  LevelTransition(const LevelTransition&) = default;

  // Holds input for 1 s.
  void ShowScene();
  // Clip-event hooks of the curtain; they do nothing.
  void AnimEventHideSceneAnimStarted() {}
  void AnimEventShowSceneAnimFinished() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Games::CottonCandyShop
