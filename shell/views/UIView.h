#pragma once
// Base of every lobby view. The view's node carries a camera; below it a child "UICanvas" (a
// rectangle spanning the view) holds the child "ViewContent", which is what slides.
//
// A view is shown exactly while its camera and canvases are enabled; it keeps no other state.
// Derived views override the virtual operations; "Show" and "Hide" are callable by name, so the
// delayed call at the end of a slide runs the most derived one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Games::Lobby {

enum class AnimationDirection { left = 0, right = 1 };

class UIView : public engine::Component {
  ENGINE_COMPONENT(UIView)
  ENGINE_OPS(UIView, engine::Component, {"Show", &UIView::Show}, {"Hide", &UIView::Hide})

 public:
  engine::Ref<engine::Camera> cam;                        // camera on the view's own node
  std::vector<engine::Ref<engine::ui::Canvas>> canvases;  // every canvas below the node

  // Length of a slide, seconds.
  static constexpr float kSlideTime = 0.5f;

  // Content at the local origin, camera and canvases on, layout updated.
  virtual void Show();
  // Content comes in from +w (right) or -w (left) over 0.5 s; then Show by name.
  virtual void ShowAnimated(AnimationDirection sourceDirection);
  // Content leaves to -w (right) or +w (left) over 0.5 s; then Hide by name.
  virtual void HideAnimated(AnimationDirection getAwayDirection);
  // Camera and canvases off, layout updated.
  virtual void Hide();
  virtual void ViewWillAppear() {}
  virtual void ViewWillDisappear() {}

  // The "UICanvas" child and its "ViewContent" child (null when absent).
  engine::Node* uiCanvas() const;
  engine::Node* viewContent() const;

 protected:
  // Collects camera and canvases and sets the frame rate to 60. Derived hooks call it.
  void OnCreate() override;

  // Turns the camera and every collected canvas on or off.
  void SetDisplayed(bool on);
  // Width of the "UICanvas" rectangle.
  float CanvasWidth() const;
};

}  // namespace Games::Lobby
