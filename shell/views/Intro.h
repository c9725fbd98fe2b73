#pragma once
// The intro overlay of a level scene: after a pause the tint darkens and the character comes in,
// the speech bubble and the done button pop up, and the done button (once it may be accepted)
// raises IntroComplete, plays the exit and switches the overlay off. Without its character or its
// right point it keeps the same timings, so the level still starts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace Games::Lobby {

class Intro : public engine::Component {
  ENGINE_COMPONENT(Intro)
  ENGINE_OPS(Intro, engine::Component, {"IntroCompleteButtonClicked", &Intro::IntroCompleteButtonClicked},
             {"IntroAnimationClicked", &Intro::IntroAnimationClicked})

 public:
  using IntroCompleteDelegate = std::function<void()>;
  inline static engine::Event<> IntroComplete;

  // Length of every motion of the intro, seconds.
  static constexpr float kFadeSpeed = 0.35f;
  static constexpr float kStartDelay = 1.5f;

  engine::Ref<engine::Node> intro;  // not used
  engine::Ref<engine::Node> mainCharacterLeftPoint;
  engine::Ref<engine::Node> mainCharacterRightPoint;
  engine::Ref<engine::Node> character;
  engine::Ref<engine::Node> bubble;
  engine::Ref<engine::ui::Image> tint;
  engine::Ref<engine::Node> doneButton;
  bool buttonClicked = false;
  engine::Ref<engine::ui::Group> introCanvasGroup;  // not used
  bool isClosable = false;

  static engine::Event<>::Token SubscribeIntroComplete(IntroCompleteDelegate d, const void* owner = nullptr) {
    return IntroComplete.Subscribe(std::move(d), owner);
  }
  static void UnsubscribeIntroComplete(const void* owner) { IntroComplete.Unsubscribe(owner); }

  void IntroCompleteButtonClicked();
  void IntroAnimationClicked();
  engine::Routine StartIntroAnimation();
  engine::Routine SetClosable(float fadeSpeed);

 protected:
  void OnStart() override;

 private:
  // The character stands at its place (or, without one of them, when it would): the bubble and the
  // done button come in and the done button becomes acceptable.
  void CharacterArrived();
};

}  // namespace Games::Lobby
