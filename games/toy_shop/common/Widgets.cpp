/*
 * Holds the small animated pieces of the play view: the tick's pop, the slide-ins, the belt's
 * scrolling, the hint's fades and a pause between button taps. They act through optional
 * references and skip what is absent.
 */
#include "games/toy_shop/common/Widgets.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Tweens.h"

namespace Games::ToyShop {

void TickMark::OnEnable() { image = node()->Get<engine::ui::Image>(); }

void TickMark::Animate() {
  if (auto* p = particleSystem.get()) p->Play();
  if (auto* img = image.get()) {
    engine::Node* n = img->node();
    // Ends a pop still running, so a repeated call starts cleanly from zero size.
    engine::Tweens::Kill(n);
    n->SetLocalScale({0, 0, 1});
    engine::Tween::Scale(n, engine::Vec3{1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
  }
}

void MenuAnimation::OnStart() {
  if (auto* base = baseTransform.get()) node()->SetPosition(base->position());
}

engine::Routine MenuAnimation::Wait() {
  // With the 0.75 s move, the piece is in place 1.95 s after the start.
  co_await engine::Wait(1.2);
  if (auto* target = targetTransform.get()) engine::Tween::Move(node(), target->position(), 0.75f);
}

void BeltScrollerBase::OnUpdate() {
  if (Halted()) return;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  if (BeltRuns()) {
    offset += speed * dt / 10;
    // The strips scroll in opposite directions, as the upper and lower sides of a belt do.
    if (auto* up = upside.get()) up->uvRect.x = -offset;
    if (auto* down = downSide.get()) down->uvRect.x = offset;
  }
  // Outside the BeltRuns test: the wheel turns on while the belt stands, and only Halted stops it.
  if (auto* wheel = halfCircle.get()) {
    engine::Vec3 e = wheel->node()->localEulerAngles();
    e.z += rotateSpeed * dt;
    wheel->node()->SetLocalEulerAngles(e);
  }
}

// The strips go back to their rest position, but `offset` is kept, so scrolling later resumes from
// it.
void BeltScrollerBase::OnDisable() {
  for (auto* img : {upside.get(), downSide.get()})
    if (img) {
      img->uvRect.x = 0;
      img->uvRect.y = 0.08f;
    }
}

void FillInHint(engine::ui::Image* hint) {
  if (!hint) return;
  engine::ui::TweenFillAmount(hint, 1, 0.5f);
  if (auto* words = hint->node()->GetInChildren<engine::ui::Label>(true)) engine::ui::TweenAlpha(words, 1, 0.5f);
}

void FadeOutHint(engine::ui::Image* hint) {
  if (!hint) return;
  engine::ui::TweenAlpha(hint, 0, 0.1f);
  if (auto* words = hint->node()->GetInChildren<engine::ui::Label>(true)) engine::ui::TweenAlpha(words, 0, 0.1f);
}

void TapGuard::OnStart() {
  button = node()->Get<engine::ui::Button>();
  if (auto* b = button.get()) b->onClick.AddListener(this, &TapGuard::OnButtonClick);
}

void TapGuard::OnButtonClick() {
  if (auto* b = button.get()) b->SetEnabled(false);
  // Calls the method by its name, so the string must follow any renaming.
  Invoke("EnableButton", 1.0f);
}

void TapGuard::EnableButton() {
  if (auto* b = button.get()) b->SetEnabled(true);
}

}  // namespace Games::ToyShop
