/*
 * Couples the base view's display steps with the animators, which are switched on with a show and
 * off with a hide, animated or not.
 */
#include "shell/views/ViewLoading.h"

#include "engine/core/Log.h"
#include "shell/views/ViewSubMenu.h"

namespace Games::Lobby {

void ViewLoading::OnStart() { instance = engine::Ref<ViewLoading>(this); }

void ViewLoading::StartAnimators() {
  for (auto& ref : animatorList)
    if (auto* a = ref.get()) {
      a->SetEnabled(true);
      a->Play("Start", -1, 0);
    }
}

void ViewLoading::StopAnimators() {
  // Asked for while switched off, so the next show starts the animation afresh.
  for (auto& ref : animatorList)
    if (auto* a = ref.get()) {
      a->SetEnabled(false);
      a->Play("Start", -1, 0);
    }
}

void ViewLoading::Show() {
  isLoading = true;
  // The submenu's content is destroyed before the loading screen appears.
  if (auto* sub = ViewSubMenu::instance.get()) engine::Destroy(sub->obj);
  engine::Log::Write("showing");
  StartAnimators();
  UIView::Show();
}

void ViewLoading::Hide() {
  isLoading = false;
  StopAnimators();
  UIView::Hide();
}

// isLoading is not set here: the base slide ends by calling Show by name, which sets it and starts
// the animators again.
void ViewLoading::ShowAnimated(AnimationDirection sourceDirection) {
  StartAnimators();
  UIView::ShowAnimated(sourceDirection);
}

void ViewLoading::HideAnimated(AnimationDirection getAwayDirection) {
  StopAnimators();
  UIView::HideAnimated(getAwayDirection);
}

}  // namespace Games::Lobby
