#pragma once
// Controls: the shared pressable base and the button.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

// How a control shows its state. ColorTint tints its target graphic; Animation leaves the look to
// an animator that reads `state()`; None shows nothing.
enum class Transition { None, ColorTint, Animation };

struct TintColors {
  Color normalColor = Color::White();
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of real time
};

enum class SelectionState { Normal, Pressed, Disabled };

// A control that can be switched off (interactable), pressed, and that tints its target graphic.
// It reacts only while interactable AND every canvas group above lets controls react.
class Control : public Component, public PressHandler, public ReleaseHandler {
 public:
  Control() = default;
  Control(const Control& o);

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  TintColors colors;
  // The graphic that is tinted (default: a graphic on the same node, found on creation).
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  SelectionState state() const;
  bool isPressed() const { return pressed_; }

  void OnPress(const PointerEvent& e) override;
  void OnRelease(const PointerEvent& e) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  // Applies the tint of the current state (instantly or by fading).
  void UpdateTint(bool instant);

 private:
  bool pressed_ = false;
  Color tintFrom_ = Color::White(), tintTo_ = Color::White();
  float tintElapsed_ = 0;
  bool tintKnown_ = false;
};

// Calls its listeners when pressed and released over it while it is interactable.
class Button : public Control, public ClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  Button() = default;
  Button(const Button&) = default;

  Signal<> onClick;

  void OnClick(const PointerEvent& e) override;
  // A click as if the player pressed the button (honours interactable).
  void Press();
};

}  // namespace engine::ui
