// Start-up of the lobby: the view controller hides every view in its order on the first frame,
// after the map's own first-frame set-up, and shows the map (or a debug view) first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "engine/core/Input.h"
#include "engine/render/Platform.h"
#include "shell/views/ViewController.h"

namespace {
using Games::Lobby::UIView;
using Games::Lobby::ViewController;
using testing_support::Harness;
using namespace views_test;

// Shared by every view in this file and alive across tests, so each test clears it before its own
// run.
std::vector<std::string> journal;

class JournalView : public UIView {
  ENGINE_COMPONENT(JournalView)
 public:
  std::string label;
  void Show() override {
    // The entry is written before the base call, so the journal keeps the order in which calls
    // arrive, whatever the base then does.
    journal.push_back("Show " + label);
    UIView::Show();
  }
  void Hide() override {
    journal.push_back("Hide " + label);
    UIView::Hide();
  }
};

// Stands in for the map, whose first frame must come before the controller's.
class FirstFrameMap : public JournalView {
  ENGINE_COMPONENT(FirstFrameMap)
 protected:
  void OnStart() override { journal.push_back("map first frame"); }
};

template <class V = JournalView>
V* Journaled(const std::string& label) {
  // The same string names the frame and labels the entries, so a test can compare both with one
  // name. The label is set only after the component is added; a Show or Hide during the adding
  // would be logged without it.
  auto* v = MakeView<V>(label);
  v->label = label;
  return v;
}

struct StartCase {
  const char* name;
  bool withDebugView;
  const char* firstShown;
};

class ViewControllerTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ViewControllerTest, FirstFrameHidesTheViewsInOrderAfterTheMapThenShowsTheFirstView) {
  Harness h;
  journal.clear();
  engine::Platform::Reset();
  // Turned on first, so that the check for false at the end proves the controller's start turned
  // it off.
  engine::Input::SetMultiTouchEnabled(true);
  // The controller is made before the map, so only its own first-frame order puts it after.
  ViewController* controller = Games::Lobby::BuildViewController(nullptr);
  EXPECT_EQ(ViewController::instance.get(), controller);
  // Read before any frame is stepped, so creating the controller must be enough.
  EXPECT_TRUE(engine::Platform::screenKeptAwake()) << "on creation";
  controller->viewLoading = engine::Ref<UIView>(Journaled("loading"));
  controller->viewWelcome = engine::Ref<UIView>(Journaled("welcome"));
  controller->viewMainMenu = engine::Ref<UIView>(Journaled("menu"));
  controller->viewMap = engine::Ref<UIView>(Journaled<FirstFrameMap>("map"));
  controller->viewGameOver = engine::Ref<UIView>(Journaled("gameover"));
  controller->viweSubmenu = engine::Ref<UIView>(Journaled("submenu"));
  if (GetParam().withDebugView) controller->debugView = engine::Ref<UIView>(Journaled("debug"));
  h.Frame();

  // Comparing the whole list checks the order and also that nothing else was logged. With the
  // debug view the list ends in "Show debug": the map is hidden but not shown, and the debug view
  // gets no Hide.
  const std::vector<std::string> expected = {"map first frame", "Hide loading", "Hide welcome",  "Hide menu",
                                             "Hide map",        "Hide gameover", "Hide submenu",
                                             std::string("Show ") + GetParam().firstShown};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(controller->currentView->node()->name, GetParam().firstShown);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  engine::Platform::Reset();
}

INSTANTIATE_TEST_SUITE_P(Start, ViewControllerTest,
                         ::testing::Values(StartCase{"MapFirst", false, "map"},
                                           StartCase{"DebugViewInstead", true, "debug"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewControllerChangeTest, ChangeViewHidesTheCurrentViewAndShowsTheTarget) {
  Harness h;
  journal.clear();
  ViewController* controller = Games::Lobby::BuildViewController(nullptr);
  auto* a = Journaled("a");
  auto* b = Journaled("b");
  // The first frame runs before the journal is cleared, so entries from the start-up cannot mix
  // with those of the changes.
  h.Frame();
  journal.clear();
  controller->ChangeView(a);
  controller->ChangeView(b);
  // "Show a" has no Hide before it, because neither view was given to the controller and none was
  // current.
  EXPECT_EQ(journal, (std::vector<std::string>{"Show a", "Hide a", "Show b"}));
  EXPECT_TRUE(Displayed(b));
  EXPECT_FALSE(Displayed(a));
}

}  // namespace
