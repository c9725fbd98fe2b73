/*
 * Shows a lobby view by enabling its camera and canvases, at once or with its content sliding
 * sideways. The animated calls move UICanvas/ViewContent by one canvas width and schedule the
 * plain Show or Hide by name for the end of the slide. When those nodes are absent the slide is
 * skipped, but the scheduled call still comes.
 */
#include "shell/views/UIView.h"

#include "engine/render/Platform.h"
#include "engine/tween/ValueAnim.h"
#include "engine/ui/RectLayout.h"

namespace Games::Lobby {

void UIView::OnCreate() {
  cam = engine::Ref<engine::Camera>(node()->Get<engine::Camera>());
  canvases.clear();
  for (auto* c : node()->GetAllInChildren<engine::ui::Canvas>(true)) canvases.emplace_back(c);
  engine::Platform::SetTargetFrameRate(60);
}

engine::Node* UIView::uiCanvas() const { return node() ? node()->Find("UICanvas") : nullptr; }

engine::Node* UIView::viewContent() const {
  engine::Node* c = uiCanvas();
  return c ? c->Find("ViewContent") : nullptr;
}

void UIView::SetDisplayed(bool on) {
  if (auto* c = cam.get()) c->SetEnabled(on);
  for (auto& ref : canvases)
    if (auto* c = ref.get()) c->SetEnabled(on);
}

float UIView::CanvasWidth() const {
  engine::Node* c = uiCanvas();
  // A width of 0 makes the slide start and end at the same x.
  if (!c) return 0;
  auto* layout = c->Get<engine::ui::RectLayout>();
  return layout ? layout->rect().width : 0;
}

void UIView::Show() {
  ViewWillAppear();
  if (auto* content = viewContent()) content->SetLocalPosition({0, 0, 0});
  SetDisplayed(true);
  engine::ui::Canvas::ForceUpdateCanvases();
}

void UIView::ShowAnimated(AnimationDirection sourceDirection) {
  SetDisplayed(true);
  const float w = CanvasWidth();
  if (engine::Node* content = viewContent()) {
    engine::Vec3 canvasPos = uiCanvas()->localPosition();
    // On a canvas 1080 wide, right starts the content at 1080 and left at -1080; both slide to 0.
    const float x = sourceDirection == AnimationDirection::right ? w : -w;
    content->SetLocalPosition({x, canvasPos.y, canvasPos.z});
    ViewWillAppear();
    engine::ValueAnimParams p;
    p.x = 0;
    p.islocal = true;
    p.time = kSlideTime;
    engine::ValueAnim::MoveTo(content, p);
  } else {
    ViewWillAppear();
  }
  // Show sets the content to the origin and calls ViewWillAppear a second time.
  Invoke("Show", kSlideTime);
}

void UIView::HideAnimated(AnimationDirection getAwayDirection) {
  SetDisplayed(true);
  engine::ui::Canvas::ForceUpdateCanvases();
  const float w = CanvasWidth();
  if (engine::Node* content = viewContent()) {
    engine::ValueAnimParams p;
    // The sign is the reverse of ShowAnimated's: right leaves towards -w, so a show and a hide
    // given the same direction move the same way.
    p.x = getAwayDirection == AnimationDirection::right ? -w : w;
    p.islocal = true;
    p.time = kSlideTime;
    engine::ValueAnim::MoveTo(content, p);
  }
  ViewWillDisappear();
  Invoke("Hide", kSlideTime);
}

void UIView::Hide() {
  SetDisplayed(false);
  engine::ui::Canvas::ForceUpdateCanvases();
}

}  // namespace Games::Lobby
