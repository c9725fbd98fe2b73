#pragma once
// The base popup: a canvas group that opens with a short scale-and-dim animation, optionally
// starts a three-star animation and, 1.5 s after a show, wakes a Next button's animator (or, after
// a failed show, makes a revive button pulse).
//
// Every popup hides itself at once on its first frame. While shown the content is opaque; the
// tint follows the animation value, the popup catches touches while the value is above 0 and
// accepts touches on its own controls only at 1. The show and hide run on the unscaled clock, so a
// popup also opens over a paused game (time scale 0), such as the lobby's "Go home?" question.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace Games::Lobby {
class GameOverStarAnimationUI;
}

class UIPopUPMenu : public engine::Component {
  ENGINE_COMPONENT(UIPopUPMenu)
  ENGINE_OPS(UIPopUPMenu, engine::Component, {"ShowNextBtnAnim", &UIPopUPMenu::ShowNextBtnAnim},
             {"AnimateReviveButton", &UIPopUPMenu::AnimateReviveButton},
             {"PopUpAppeared", &UIPopUPMenu::PopUpAppeared}, {"PopUpDisappeared", &UIPopUPMenu::PopUpDisappeared})

 public:
  static constexpr float kNextButtonDelay = 1.5f;

  engine::Ref<engine::Camera> camera;  // optional; has no effect
  engine::Ref<engine::ui::Image> tint;  // optional dimming layer behind the popup
  bool isVisible = false;                // true while the animation value is above 0
  engine::Ref<engine::ui::Group> canvasGroup;  // the popup's own group, taken on creation
  float animationTime = 0.2f;                  // seconds of the show and hide animations
  engine::Ref<Games::Lobby::GameOverStarAnimationUI> starAnimationUI;  // optional
  engine::Ref<engine::Node> NextBtn;                                   // optional, carries an animator
  engine::Ref<engine::ui::Button> reviveButton;                        // optional

  virtual void Show(bool animated);
  virtual void ShowFailed(bool animated);
  // The first argument is ignored.
  virtual void Show(engine::Object* param, bool animated);
  virtual void Show(engine::Vec3 worlsSpacePosition, bool animated);
  virtual void Hide(bool animated);
  virtual void PopUpAppeared() {}
  virtual void PopUpDisappeared() {}

  void ShowNextBtnAnim();
  void AnimateReviveButton();

  // One step of the animation, v from 0 to 1. Animate leaves the scale alone; the other two set
  // the local scale x and y to v.
  void Animate(float v);
  void AnimateShow(float v);
  void AnimateHide(float v);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // The shared part of Show and ShowFailed.
  void Open(bool animated);
};
