/*
 * Shows a dialog by switching its camera and canvases on and off, with an optional scale pop. The
 * animated calls change the node's scale and schedule the plain Show or Hide by name for the same
 * duration, so those two set the final visibility. OnCreate must run first, because SetDisplayed
 * works on the camera and canvases gathered there.
 */
#include "shell/views/GameOverUIView.h"

#include "engine/render/Platform.h"
#include "engine/tween/ValueAnim.h"

namespace Games::GameOver {

void UIView::OnCreate() {
  cam = engine::Ref<engine::Camera>(node()->Get<engine::Camera>());
  canvases.clear();
  for (auto* c : node()->GetAllInChildren<engine::ui::Canvas>(true)) canvases.emplace_back(c);
  engine::Platform::SetTargetFrameRate(60);
}

void UIView::SetDisplayed(bool on) {
  if (auto* c = cam.get()) c->SetEnabled(on);
  for (auto& ref : canvases)
    if (auto* c = ref.get()) c->SetEnabled(on);
}

void UIView::Show() {
  ViewWillAppear();
  if (engine::Node* content = node()->Find("UICanvas/ViewContent")) content->SetLocalPosition({0, 0, 0});
  SetDisplayed(true);
  engine::ui::Canvas::ForceUpdateCanvases();
}

void UIView::ShowAnimated(AnimationDirection /*sourceDirection*/) {
  SetDisplayed(true);
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::ValueAnimParams p;
  p.time = speed;
  // ViewWillAppear runs at the start, on completion and again in the scheduled Show, so an
  // override must tolerate repeated calls.
  p.oncomplete = [this] { ViewWillAppear(); };
  engine::ValueAnim::ValueTo(engine::Ref<engine::Object>(this), 0, 1, p, [this](float v) {
    engine::Vec3 s = node()->localScale();
    node()->SetLocalScale({v, v, s.z});
  });
  ViewWillAppear();
  Invoke("Show", speed);
}

void UIView::HideAnimated(AnimationDirection /*getAwayDirection*/) {
  // The canvases stay on during the shrink; the scheduled Hide switches them off.
  SetDisplayed(true);
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::ValueAnimParams p;
  p.time = speed;
  p.oncomplete = [this] { ViewWillDisappear(); };
  engine::ValueAnim::ValueTo(engine::Ref<engine::Object>(this), 1, 0, p, [this](float v) {
    engine::Vec3 s = node()->localScale();
    node()->SetLocalScale({v, v, s.z});
  });
  ViewWillDisappear();
  Invoke("Hide", speed);
}

void UIView::Hide() {
  SetDisplayed(false);
  engine::ui::Canvas::ForceUpdateCanvases();
}

}  // namespace Games::GameOver
