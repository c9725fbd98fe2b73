#pragma once
// The games' dialog view: a camera with canvases, shown at once or with a scale pop. The
// level-complete popup and the endless games' game-over dialogs derive from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Games::GameOver {

enum class AnimationDirection { left = 0, right = 1 };

class UIView : public engine::Component {
  ENGINE_COMPONENT(UIView)
  ENGINE_OPS(UIView, engine::Component, {"Show", &UIView::Show}, {"Hide", &UIView::Hide})

 public:
  engine::Ref<engine::Camera> cam;
  std::vector<engine::Ref<engine::ui::Canvas>> canvases;
  float speed = 0.5f;  // seconds of the scale pop

  virtual void Show();
  // The direction is ignored.
  virtual void ShowAnimated(AnimationDirection sourceDirection);
  virtual void HideAnimated(AnimationDirection getAwayDirection);
  virtual void Hide();
  virtual void ViewWillAppear() {}
  virtual void ViewWillDisappear() {}

 protected:
  // Collects camera and canvases and sets the frame rate to 60. Derived hooks call it.
  void OnCreate() override;
  void SetDisplayed(bool on);
};

}  // namespace Games::GameOver
