/*
 * Plays the intro's entrance and exit as a chain of waits and tween callbacks. The start routine
 * moves the character in, CharacterArrived brings up the bubble and button, and a timer then sets
 * isClosable, which the click handler checks. IntroComplete is raised before the exit plays, so
 * its listeners run while the overlay is still active.
 */
#include "shell/views/Intro.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Tweens.h"
#include "shell/views/Neighbours.h"
#include "shell/views/ViewMainMenu.h"

namespace Games::Lobby {

void Intro::OnStart() { StartRoutine(StartIntroAnimation()); }

engine::Routine Intro::StartIntroAnimation() {
  co_await engine::Wait(kStartDelay);
  if (auto* t = tint.get()) engine::ui::TweenAlpha(t, 1.0f, kFadeSpeed);
  engine::Node* who = character.get();
  engine::Node* stand = mainCharacterRightPoint.get();
  if (!who || !stand) {
    // Without its character or its place the intro still opens on time: the level must start.
    co_await engine::Wait(kFadeSpeed);
    CharacterArrived();
    co_return;
  }
  // The callback holds a handle instead of this, so it does nothing if the intro is gone when the
  // move ends.
  engine::Ref<Intro> self(this);
  engine::Tween::Move(who, stand->position(), kFadeSpeed).OnComplete([self] {
    if (Intro* intro = self.get()) intro->CharacterArrived();
  });
}

void Intro::CharacterArrived() {
  StartRoutine(SetClosable(kFadeSpeed));
  if (auto* s = SoundController::instance.get()) s->ThinkingCloueSound();
  if (auto* b = bubble.get()) engine::Tween::Scale(b, 1.0f, kFadeSpeed);
  if (auto* d = doneButton.get()) engine::Tween::Scale(d, 1.0f, kFadeSpeed);
}

engine::Routine Intro::SetClosable(float fadeSpeed) {
  // 2 x 0.35 = 0.7 s: the button grows for the first half, and clicks count only after the second.
  co_await engine::Wait(2.0 * fadeSpeed);
  isClosable = true;
}

void Intro::IntroCompleteButtonClicked() {
  if (auto* menu = ViewMainMenu::instance.get()) menu->ButtonSound();
  // An early click still sounds but changes nothing; buttonClicked lets the event be raised only
  // once per intro.
  if (!isClosable || buttonClicked) return;
  buttonClicked = true;
  engine::Log::Write("Intro button clicked");
  if (IntroComplete.HasSubscribers()) IntroComplete.Raise();
  IntroAnimationClicked();
}

void Intro::IntroAnimationClicked() {
  if (auto* d = doneButton.get()) d->SetActive(false);
  engine::Ref<Intro> self(this);
  auto leave = [self] {
    Intro* intro = self.get();
    if (!intro) return;
    if (auto* d = intro->doneButton.get()) {
      engine::Vec3 s = d->localScale();
      d->SetLocalScale({0, 0, s.z});
    }
    engine::Node* who = intro->character.get();
    engine::Node* away = intro->mainCharacterLeftPoint.get();
    // With no move there is no completion to switch the overlay off, so it happens here.
    if (!who || !away) {
      intro->node()->SetActive(false);
      return;
    }
    engine::Tween::Move(who, away->position(), kFadeSpeed).OnComplete([self] {
      if (auto* i = self.get()) i->node()->SetActive(false);
    });
  };
  if (auto* b = bubble.get())
    engine::Tween::Scale(b, 0.0f, kFadeSpeed).OnComplete(leave);
  else
    leave();
}

}  // namespace Games::Lobby
