#pragma once
// Small lobby fixtures for the view tests: view frames (camera, "UICanvas", "ViewContent") with a
// view component on them, and a clock helper that measures when something happens.
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "shell/views/Builders.h"
#include "support/Harness.h"

namespace views_test {

inline constexpr double kFrame = testing_support::Harness::kFrame;

template <class View>
View* MakeView(const std::string& name, engine::Node* parent = nullptr, float depth = 10) {
  Games::Lobby::ViewFrame f = Games::Lobby::MakeViewFrame(parent, name, depth);
  return f.root->Add<View>();
}

// A view is shown exactly while its camera and its canvas are on.
inline bool Displayed(const engine::Component* view) {
  auto* cam = view->node()->Get<engine::Camera>();
  auto* canvas = view->node()->Find("UICanvas")->Get<engine::ui::Canvas>();
  return cam->enabled() && canvas->enabled();
}

inline engine::Node* Content(const engine::Component* view) { return view->node()->Find("UICanvas/ViewContent"); }

// Steps frames until `done` holds (at most `limit` seconds); returns the seconds stepped, or -1.
inline double SecondsUntil(testing_support::Harness& h, const std::function<bool()>& done, double limit = 5) {
  const double start = engine::Time::time();
  while (!done()) {
    if (engine::Time::time() - start > limit) return -1;
    h.Frame();
  }
  return engine::Time::time() - start;
}

}  // namespace views_test
