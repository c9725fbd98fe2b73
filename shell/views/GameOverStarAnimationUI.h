#pragma once
// The three stars of a finished level, woken one after another, and the pulse of a button.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Particles.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Games::Lobby {

class GameOverStarAnimationUI : public engine::Component {
  ENGINE_COMPONENT(GameOverStarAnimationUI)

 public:
  engine::Ref<engine::anim::Animator> star1, star2, star3;  // inactive until reached
  float delay = 1.0f;                 // before the first star, seconds
  float speed = 0.5f;                 // not used
  engine::Ease ease = engine::Ease::OutBack;  // not used
  float waitOffset = 0.5f;            // between two stars, seconds
  engine::Ref<engine::ParticleSystem> star1Particle, star2Particle, star3Particle;  // not used

  // Wakes star1 after `delay`, then star2 and star3 `waitOffset` apart.
  engine::Routine StarAnimation();
};

class CommonTween : public engine::Component {
  ENGINE_COMPONENT(CommonTween)

 public:
  inline static engine::Ref<CommonTween> ins;
  // The running pulse, or none. One pulse runs at a time system-wide.
  inline static engine::Sequence scaleSequence;

  // An endless pulse of obj's scale; ends (completing) the pulse running before.
  void ScaleButtonAnim(engine::Node* obj);

 protected:
  void OnCreate() override { ins = engine::Ref<CommonTween>(this); }
};

}  // namespace Games::Lobby
