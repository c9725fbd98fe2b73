#pragma once
// Value controls: the slider (a value between min and max shown by a fill and a handle) and the
// scroll bar (a 0..1 position with a handle whose length shows the visible part).
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Control, public DragHandler {
  ENGINE_COMPONENT(Slider)
 public:
  Slider() = default;
  Slider(const Slider&) = default;

  // The fill stretches from the start edge to the value; the handle sits at the value. Both are
  // laid out by their anchors inside their parents (the fill area and the handle area).
  Ref<RectLayout> fillRect;
  Ref<RectLayout> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [min, max] (rounded with wholeNumbers); listeners hear real changes only.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  // Puts the fill and the handle where the value says (SetValue does it).
  void UpdateVisuals();

  void OnPress(const PointerEvent& e) override;
  void OnDragBegin(const PointerEvent& e) override;
  void OnDragMove(const PointerEvent& e) override;
  float dragThreshold() const override { return 0; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEvent& e);
  float value_ = 0;
};

class Scrollbar : public Control, public DragHandler {
  ENGINE_COMPONENT(Scrollbar)
 public:
  Scrollbar() = default;
  Scrollbar(const Scrollbar&) = default;

  Ref<RectLayout> handleRect;  // laid out by its anchors inside its parent (the sliding area)
  SlideDirection direction = SlideDirection::LeftToRight;
  int numberOfSteps = 0;  // 0: continuous
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);  // clamped to 0..1; listeners hear real changes only
  void SetValueWithoutNotify(float v);
  // Handle length as a part of the sliding area, 0..1.
  float size() const { return size_; }
  void SetSize(float s);
  void UpdateVisuals();

  void OnDragBegin(const PointerEvent& e) override;
  void OnDragMove(const PointerEvent& e) override;
  float dragThreshold() const override { return 0; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float value_ = 0;
  float size_ = 0.2f;
  float dragStartValue_ = 0;
  Vec2 dragStartLocal_{};
};

}  // namespace engine::ui
