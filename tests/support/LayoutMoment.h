#pragma once
// The layout check at a moment of a game's play: the kit's hint hands and the open popups and
// menu panels of the loaded scenes are gathered, and each problem found is a test failure.
// Header only; a test using it links the kit, the views and the menus (shell_kit, shell_views,
// shell_menus, or a module above them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "shell/kit/TutorialHand.h"
#include "shell/menus/MenuCore.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Layout.h"

namespace testing_support {

// The hands of the kit's hints, with the screen points their fingers press.
inline std::vector<HintPoint> KitHints() {
  std::vector<HintPoint> out;
  for (const Games::Kit::ShownHint& h : Games::Kit::ShownHints()) {
    auto* canvas = h.hand->node()->GetInParent<engine::ui::Canvas>(true);
    const engine::Vec2 at = canvas ? canvas->WorldToScreen(h.press.xy()) : engine::ui::DefaultWorldToScreen(h.press.xy());
    out.push_back({"the hint of the hand " + h.hand->node()->name, at});
  }
  return out;
}

// The popups open now: the lobby's and the games' popups while shown, and the open menu panels.
inline std::vector<const engine::Node*> OpenPopups() {
  std::vector<const engine::Node*> out;
  for (UIPopUPMenu* p : engine::FindObjectsOfType<UIPopUPMenu>(false))
    if (p->isVisible && p->node()->activeInHierarchy()) out.push_back(p->node());
  for (Games::Lobby::MenuPanel* p : engine::FindObjectsOfType<Games::Lobby::MenuPanel>(false))
    if (p->IsOpen() && p->node()->activeInHierarchy()) out.push_back(p->node());
  return out;
}

// Every layout problem of this moment fails the test, named with `moment`.
inline void ExpectGoodLayout(const std::string& moment) {
  LayoutCheck check;
  check.moment = moment;
  check.hints = KitHints();
  check.popups = OpenPopups();
  for (const std::string& p : LayoutProblems(check)) ADD_FAILURE() << p;
}

}  // namespace testing_support
