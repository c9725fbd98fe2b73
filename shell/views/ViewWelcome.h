#pragma once
// Two lobby views that stay hidden: the welcome view and the lobby's game-over view.
#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewWelcome : public UIView {
  ENGINE_COMPONENT(ViewWelcome)
 public:
  inline static engine::Ref<ViewWelcome> instance;
  engine::Ref<engine::ui::Group> tint;  // not used

 protected:
  void OnStart() override { instance = engine::Ref<ViewWelcome>(this); }
};

class ViewGameOver : public UIView {
  ENGINE_COMPONENT(ViewGameOver)
 public:
  inline static engine::Ref<ViewGameOver> instance;

 protected:
  void OnStart() override { instance = engine::Ref<ViewGameOver>(this); }
};

}  // namespace Games::Lobby
