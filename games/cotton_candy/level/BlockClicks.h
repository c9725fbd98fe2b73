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
#include "games/cotton_candy/common/Shared.h"

namespace Games::CottonCandyShop {

class BlockClicks : public Games::CottonCandyCommon::InputBlocker {
  ENGINE_COMPONENT(BlockClicks)
 public:
  inline static engine::Ref<BlockClicks> Instance;

  BlockClicks() = default;
  BlockClicks(const BlockClicks&) = default;

  // The pair every caller uses: input held now and given back after `seconds`.
  static void HoldInput(float seconds);
  // Input held now, until a later release.
  static void Block();

 protected:
  void RegisterInstance() override { Instance = this; }
};

// The same blocker under another name (nothing in the level calls it).
}  // namespace Games::CottonCandyShop

class CandyEatBlockClick : public Games::CottonCandyCommon::InputBlocker {
  ENGINE_COMPONENT(CandyEatBlockClick)
 public:
  inline static engine::Ref<CandyEatBlockClick> Instance;
  CandyEatBlockClick() = default;
  CandyEatBlockClick(const CandyEatBlockClick&) = default;

 protected:
  void RegisterInstance() override { Instance = this; }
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
