#pragma once
// Starts the lobby: keeps the screen awake, then on the first frame hides every view in a fixed
// order and shows the first one (the map, or a debug view when one is set).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/views/UIView.h"

namespace Games::Lobby {

class ViewController : public engine::Component {
  ENGINE_COMPONENT(ViewController)

 public:
  // The map's first frame (its islands, its instance) must come before this one, which shows it.
  static constexpr int kFirstFrameOrder = 100;
  ViewController() { executionOrder = kFirstFrameOrder; }
  ViewController(const ViewController&) = default;

  inline static engine::Ref<ViewController> instance;

  engine::Ref<UIView> viewLoading;
  engine::Ref<UIView> viewWelcome;
  engine::Ref<UIView> viewMainMenu;
  engine::Ref<UIView> viewMap;
  engine::Ref<UIView> viewGameOver;
  engine::Ref<UIView> debugView;  // shown first instead of the map when set
  engine::Ref<UIView> blinkView;  // not used
  engine::Ref<UIView> viweSubmenu;
  engine::Ref<UIView> currentView;

  void ChangeView(UIView* targetView);

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Games::Lobby
