/*
 * Drives a popup from one value between 0 and 1, which sets the tint, the canvas group and, when
 * animated, the scale. Show and ShowFailed share Open and differ in what they start afterwards;
 * Hide runs the value back to 0. Animated and immediate calls both end in Animate, which keeps
 * isVisible and the touch state in step. OnCreate must fetch the group before OnStart hides the
 * popup.
 */
#include "shell/views/UIPopUPMenu.h"

#include "engine/anim/Animator.h"
#include "engine/tween/ValueAnim.h"
#include "shell/views/GameOverStarAnimationUI.h"

void UIPopUPMenu::OnCreate() { canvasGroup = engine::Ref<engine::ui::Group>(node()->Get<engine::ui::Group>()); }

void UIPopUPMenu::OnStart() { Hide(false); }

void UIPopUPMenu::Open(bool animated) {
  // A show or hide replaces the one still running, so an earlier animation cannot undo it.
  engine::ValueAnim::Stop(this);
  if (animated) {
    engine::ValueAnimParams p;
    p.time = animationTime;
    p.ignoretimescale = true;
    // Only the animated paths call PopUpAppeared and PopUpDisappeared, so an override is not told
    // of an immediate show or hide.
    p.oncomplete = [this] { PopUpAppeared(); };
    engine::ValueAnim::ValueTo(engine::Ref<engine::Object>(this), 0, 1, p, [this](float v) { AnimateShow(v); });
  } else {
    // Shown at once after an animated hide, the popup would keep the scale 0 of that hide and be
    // an invisible panel that swallows touches: it comes back at full size.
    engine::Vec3 s = node()->localScale();
    node()->SetLocalScale({1, 1, s.z});
    Animate(1);
  }
}

void UIPopUPMenu::Show(bool animated) {
  Open(animated);
  if (auto* stars = starAnimationUI.get()) StartRoutine(stars->StarAnimation());
  Invoke("ShowNextBtnAnim", kNextButtonDelay);
}

void UIPopUPMenu::ShowFailed(bool animated) {
  Open(animated);
  Invoke("AnimateReviveButton", kNextButtonDelay);
}

void UIPopUPMenu::Show(engine::Object* /*param*/, bool animated) { Show(animated); }

void UIPopUPMenu::Show(engine::Vec3 /*worlsSpacePosition*/, bool animated) { Show(animated); }

void UIPopUPMenu::Hide(bool animated) {
  engine::ValueAnim::Stop(this);
  if (!animated) {
    Animate(0);
    return;
  }
  engine::ValueAnimParams p;
  p.time = animationTime;
  p.ignoretimescale = true;
  p.oncomplete = [this] { PopUpDisappeared(); };
  engine::ValueAnim::ValueTo(engine::Ref<engine::Object>(this), 1, 0, p, [this](float v) { AnimateHide(v); });
}

void UIPopUPMenu::ShowNextBtnAnim() {
  if (auto* next = NextBtn.get())
    if (auto* animator = next->Get<engine::anim::Animator>()) animator->SetEnabled(true);
}

void UIPopUPMenu::AnimateReviveButton() {
  auto* pulse = Games::Lobby::CommonTween::ins.get();
  auto* button = reviveButton.get();
  // Without a CommonTween instance the button just stays still.
  if (pulse && button) pulse->ScaleButtonAnim(button->node());
}

void UIPopUPMenu::Animate(float v) {
  const bool shown = v > 0;
  if (auto* t = tint.get()) {
    t->color.a = v;
    t->SetEnabled(shown);
  }
  if (auto* g = canvasGroup.get()) {
    g->alpha = shown ? 1.0f : 0.0f;
    // At v = 0.5 the tint is half strength and the group is opaque and catches touches, yet its
    // controls do not respond. The test is exact, so a show must finish on 1 itself.
    g->interactable = v == 1.0f;
    g->catchesTouches = shown;
  }
  isVisible = shown;
}

void UIPopUPMenu::AnimateShow(float v) {
  engine::Vec3 s = node()->localScale();
  node()->SetLocalScale({v, v, s.z});
  Animate(v);
}

void UIPopUPMenu::AnimateHide(float v) {
  engine::Vec3 s = node()->localScale();
  node()->SetLocalScale({v, v, s.z});
  Animate(v);
}
