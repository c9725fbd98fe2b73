/*
 * Tracks whether a control is held and turns that, together with its interactable state, into a
 * tint on the target graphic. Presses, releases, enabling and frame updates all end in UpdateTint,
 * which works out the wanted colour anew and fades towards it.
 */
#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"

namespace engine::ui {

// The press and the fade progress are not copied: a copy starts released, with its tint unknown.
Control::Control(const Control& o)
    : Component(o), interactable(o.interactable), transition(o.transition), colors(o.colors),
      targetGraphic(o.targetGraphic) {}

bool Control::IsInteractable() const {
  return interactable && node() && Group::InteractableAt(node());
}

SelectionState Control::state() const {
  // Disabled wins over pressed, so a control switched off while held shows the disabled colour.
  if (!IsInteractable()) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Control::OnPress(const PointerEvent&) {
  if (IsInteractable()) pressed_ = true;
  UpdateTint(false);
}

void Control::OnRelease(const PointerEvent&) {
  pressed_ = false;
  UpdateTint(false);
}

void Control::OnCreate() {
  if (!targetGraphic && node()) targetGraphic = node()->Get<Graphic>();
}

void Control::OnEnable() { UpdateTint(true); }

void Control::OnDisable() {
  pressed_ = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic.get()) g->SetTint(Color::White());
  // Forgetting the tint makes the next update set its colour at once instead of fading from an
  // outdated one.
  tintKnown_ = false;
}

void Control::OnUpdate() { UpdateTint(false); }

void Control::UpdateTint(bool instant) {
  Graphic* g = targetGraphic.get();
  if (transition != Transition::ColorTint || !g) return;
  Color c;
  switch (state()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  float m = colors.colorMultiplier;
  // Capped at 1 per channel: 0.78 with a multiplier of 2 gives 1.56 and is stored as 1.
  c = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
  if (!tintKnown_ || instant || colors.fadeDuration <= 0) {
    tintFrom_ = tintTo_ = c;
    tintElapsed_ = colors.fadeDuration;
    tintKnown_ = true;
    g->SetTint(c);
    return;
  }
  if (!(c == tintTo_)) {
    // Starts from the tint shown now, so a fade interrupted halfway turns round without a jump.
    // Elapsed time restarts at 0, so this call still shows the old tint and the next one moves.
    tintFrom_ = g->tint();
    tintTo_ = c;
    tintElapsed_ = 0;
  } else {
    tintElapsed_ += Time::unscaledDeltaTime();
  }
  float t = colors.fadeDuration > 0 ? Clamp01(tintElapsed_ / colors.fadeDuration) : 1;
  g->SetTint(Color::Lerp(tintFrom_, tintTo_, t));
}

void Button::OnClick(const PointerEvent&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine::ui
