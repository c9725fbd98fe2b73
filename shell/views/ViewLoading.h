#pragma once
// The loading screen shown while a game scene loads. Its animators each have a state "Start"
// that runs from the beginning on every show.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewLoading : public UIView {
  ENGINE_COMPONENT(ViewLoading)

 public:
  // Set on the lobby's first frame.
  inline static engine::Ref<ViewLoading> instance;

  std::vector<engine::Ref<engine::anim::Animator>> animatorList;
  // True while the view is shown; the back key is ignored meanwhile.
  bool isLoading = false;

  void Show() override;
  void Hide() override;
  void ShowAnimated(AnimationDirection sourceDirection) override;
  void HideAnimated(AnimationDirection getAwayDirection) override;
  void SetProgress(float) {}
  void AnimateScreen(bool) {}

 protected:
  void OnStart() override;

 private:
  void StartAnimators();
  void StopAnimators();
};

}  // namespace Games::Lobby
