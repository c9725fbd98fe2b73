#pragma once
// The clean-up scene's small scripts: the receiver of animation-clip events, the stopwatch (the
// level stops it at its end; nothing reads it) and the position mapper that puts objects at
// authored places or under authored parents on the first frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Games::CleanUp {

class MenuManager;

class AnimationEvents : public engine::Component {
  ENGINE_COMPONENT(AnimationEvents)
  ENGINE_OPS(AnimationEvents, engine::Component, {"SelfDestroy", &AnimationEvents::SelfDestroy},
             {"ActivateBiteMode", &AnimationEvents::ActivateBiteMode},
             {"PlayStarSoundFromAnim", &AnimationEvents::PlayStarSoundFromAnim},
             {"PlayMixerFromAnim", &AnimationEvents::PlayMixerFromAnim},
             {"StopMixerFromAnim", &AnimationEvents::StopMixerFromAnim},
             {"PlaySparkleSoundFromAnim", &AnimationEvents::PlaySparkleSoundFromAnim},
             {"PlayCashRegSoundFromAnim", &AnimationEvents::PlayCashRegSoundFromAnim},
             {"PlayCoinSoundFromAnim", &AnimationEvents::PlayCoinSoundFromAnim},
             {"PlayWinSoundFromAnim", &AnimationEvents::PlayWinSoundFromAnim},
             {"HideNativeAdsFromAnim", &AnimationEvents::HideNativeAdsFromAnim},
             {"LoadShoppingAdsFromAnim", &AnimationEvents::LoadShoppingAdsFromAnim})

 public:
  AnimationEvents() = default;
  AnimationEvents(const AnimationEvents&) = default;

  // The menu manager on the object named "Canvas", found on the first frame.
  engine::Ref<MenuManager> canvas;
  inline static int starsPlayed = 0;
  inline static int starsToPlay = 0;

  void SelfDestroy();
  void ActivateBiteMode();
  void PlayStarSoundFromAnim();
  void PlayMixerFromAnim();
  void StopMixerFromAnim();
  void PlaySparkleSoundFromAnim() {}
  void PlayCashRegSoundFromAnim() {}
  void PlayCoinSoundFromAnim() {}
  void PlayWinSoundFromAnim() {}
  void HideNativeAdsFromAnim() {}
  void LoadShoppingAdsFromAnim() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
};

class StopwatchScript : public engine::Component {
  ENGINE_COMPONENT(StopwatchScript)
  ENGINE_OPS(StopwatchScript, engine::Component, {"TimeUp", &StopwatchScript::TimeUp})

 public:
  StopwatchScript() = default;
  StopwatchScript(const StopwatchScript&) = default;

  engine::Ref<engine::Node> Timer;
  engine::Ref<engine::ui::Label> timerText;
  float speed = 0;
  float startingTime = 0;
  bool countdown = false;
  std::string gameMode;
  inline static bool stopTimer = false;
  inline static int finishTime = 0;

  void TimeUp() {}
};

// Objects and where they go: places (pos, paired with obj) or parents (parent, paired with obj).
struct ObjectMapper {
  std::vector<engine::Ref<engine::Node>> parent;
  std::vector<engine::Vec3> pos;
  std::vector<engine::Ref<engine::Node>> obj;
};

class PositionChnager : public engine::Component {
  ENGINE_COMPONENT(PositionChnager)

 public:
  PositionChnager() = default;
  PositionChnager(const PositionChnager&) = default;

  ObjectMapper positionChanger;
  bool usingPos = false;  // setting of the scene
  bool AutoPosition = true;

 protected:
  // Pairs the lists entry by entry; entries without a partner in the other list are skipped.
  void OnStart() override;
};

}  // namespace Games::CleanUp
