// The level-complete popup with its stars, the exit questions of the back key, and the levels
// sub-menu's content.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Platform.h"
#include "engine/ui/Group.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/GameOverStarAnimationUI.h"
#include "shell/views/ViewPopups.h"
#include "shell/views/ViewSubMenu.h"
#include "support/Touch.h"

namespace {
using testing_support::Harness;
using namespace views_test;

// Checks the level-complete popup, the two exit questions and the levels sub-menu by showing them
// on a Harness and letting frames pass. Each fixture builds its view and runs one frame first,
// which lets the view register itself. Opening and closing animations take time, so tests wait
// about 0.3 s where a popup must be fully open or closed. The exit questions are answered by
// simulated taps, and their effect is read from the platform's quit flag, which is shared between
// tests and reset around each one.
struct CleanUpTest : ::testing::Test {
  Harness h;
  GameOverCleanUp* dialog = nullptr;
  UIPopUPMenu* popup = nullptr;
  void SetUp() override {
    dialog = Games::Lobby::BuildGameOverCleanUp(nullptr);
    popup = dialog->gameOverPopup.get();
    h.Frame();
  }
  Games::Lobby::GameOverStarAnimationUI* stars() const { return popup->starAnimationUI.get(); }
  // Counts a star only when its own object is active and its component is enabled. Parents are not
  // looked at, so stars still count while the dialog is hidden, which the second round below
  // relies on.
  int StarsOut() const {
    int n = 0;
    for (auto* s : {&stars()->star1, &stars()->star2, &stars()->star3})
      if ((*s)->node()->activeSelf() && (*s)->enabled()) ++n;
    return n;
  }
};

TEST_F(CleanUpTest, RegistersOnCreationAndStaysHiddenUntilTheLevelShowsIt) {
  EXPECT_EQ(GameOverCleanUp::instance.get(), dialog);
  EXPECT_FALSE(Displayed(dialog));
  EXPECT_FALSE(popup->isVisible);
  EXPECT_EQ(StarsOut(), 0);
  ASSERT_TRUE(Games::Lobby::FindButton(popup->node(), "ReplayButton"));
  ASSERT_TRUE(Games::Lobby::FindButton(popup->node(), "HomeButton"));
  ASSERT_TRUE(Games::Lobby::FindButton(popup->node(), "NextButton"));
}

TEST_F(CleanUpTest, ShowOpensThePopupAnimatedAndHideClosesBoth) {
  dialog->Show();
  EXPECT_TRUE(Displayed(dialog));
  h.Frame();
  EXPECT_TRUE(popup->isVisible);
  // One frame after Show the opening animation is still running, so the scale has not yet reached
  // 1.
  EXPECT_LT(popup->node()->localScale().x, 1.0f) << "animated";
  h.Seconds(0.3);
  EXPECT_EQ(popup->node()->localScale().x, 1.0f);
  dialog->Hide();
  EXPECT_FALSE(Displayed(dialog));
  // The dialog's own display ends at once, but the popup needs its closing animation before
  // isVisible drops.
  h.Seconds(0.3);
  EXPECT_FALSE(popup->isVisible);
}

TEST_F(CleanUpTest, StarsComeAtOneOneAndAHalfAndTwoSecondsOnEveryShow) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first show" : "second show");
    if (round == 1) {
      EXPECT_EQ(StarsOut(), 3) << "the stars stay out after a hide";
      // Switched off here so that the second show's routine can be seen switching them on again.
      for (auto* s : {&stars()->star1, &stars()->star2, &stars()->star3}) (*s)->SetEnabled(false);
    }
    dialog->Show();
    // No frame runs between Show and this reading, so it is the moment of the show.
    const double shown = engine::Time::time();
    const double expected[] = {1.0, 1.5, 2.0};
    for (int i = 0; i < 3; ++i) {
      // Waits for more than i stars, so each pass needs one more than the last. If star 2 came
      // together with star 1 at 1.0 s, the second wait would end near 1.0 and miss the expected
      // 1.5. A negative result fails the test.
      ASSERT_GE(SecondsUntil(h, [&] { return StarsOut() > i; }, 3), 0);
      EXPECT_NEAR(engine::Time::time() - shown, expected[i], 1.5 * kFrame) << "star " << i + 1;
    }
    dialog->Hide();
    // Gives the popup time to finish closing before the next round shows it again.
    h.Seconds(0.5);
  }
}

struct ExitPopupsTest : ::testing::Test {
  Harness h;
  Games::Lobby::ViewPopups* view = nullptr;
  void SetUp() override {
    // The quit flag belongs to the platform and not to the view, so a quit requested by one test
    // would otherwise still be set in the next.
    engine::Platform::Reset();
    view = Games::Lobby::BuildViewPopups(nullptr);
    h.Frame();
  }
  void TearDown() override { engine::Platform::Reset(); }
  // Returns with the popup open and accepting input, which a tap needs in order to reach its
  // buttons.
  void Open(UIPopUPMenu* menu) {
    view->ShowCustom(menu);
    h.Seconds(0.3);
    ASSERT_TRUE(menu->isVisible);
    ASSERT_TRUE(menu->canvasGroup->interactable);
  }
  // Goes through a touch at the button's place on the screen instead of pressing it directly. The
  // search starts at the given menu because both questions have a YesButton and a NoButton.
  void TapIn(UIPopUPMenu* menu, const std::string& button) {
    testing_support::Tap(h, testing_support::ScreenPointOf(menu->node()->FindDeep(button)));
  }
};

TEST_F(ExitPopupsTest, RegistersAfterTheBaseAndBothQuestionsStartHidden) {
  EXPECT_EQ(Games::Lobby::ViewPopups::instance.get(), view);
  ASSERT_EQ(view->canvases.size(), 1u) << "the base creation hook ran";
  EXPECT_FALSE(view->ExitToHomePopUpMenu->isVisible);
  EXPECT_FALSE(view->ExitGamePopupMenu->isVisible);
}

TEST_F(ExitPopupsTest, NoButtonsCloseAtOnceAndLeaveEverythingElse) {
  UIPopUPMenu* home = view->ExitToHomePopUpMenu.get();
  Open(home);
  TapIn(home, "NoButton");
  EXPECT_FALSE(home->isVisible);
  EXPECT_TRUE(engine::Log::Contains("y"));
  UIPopUPMenu* quit = view->ExitGamePopupMenu.get();
  Open(quit);
  TapIn(quit, "NoButton");
  EXPECT_FALSE(quit->isVisible);
  EXPECT_FALSE(engine::Platform::quitRequested());
}

TEST_F(ExitPopupsTest, YesQuitsTheAppOrLeavesTheGame) {
  UIPopUPMenu* home = view->ExitToHomePopUpMenu.get();
  Open(home);
  TapIn(home, "YesButton");
  EXPECT_FALSE(home->isVisible);
  EXPECT_TRUE(engine::Log::Contains("x"));
  // Checked before the second question is answered: once that Yes sets the flag, it could no
  // longer show that leaving the game did not quit the app.
  EXPECT_FALSE(engine::Platform::quitRequested());
  UIPopUPMenu* quit = view->ExitGamePopupMenu.get();
  Open(quit);
  TapIn(quit, "YesButton");
  EXPECT_TRUE(engine::Platform::quitRequested());
}

TEST_F(ExitPopupsTest, HideCustomClosesThePopupAtOnceAndTheView) {
  UIPopUPMenu* quit = view->ExitGamePopupMenu.get();
  Open(quit);
  view->HideCustom(quit);
  // No frame has run since HideCustom, so this holds only if the popup closes without an
  // animation.
  EXPECT_FALSE(quit->isVisible);
  EXPECT_FALSE(Displayed(view));
  view->ShowCustom(quit);
  EXPECT_TRUE(Displayed(view));
}

struct SubMenuTest : ::testing::Test {
  Harness h;
  ViewSubMenu* view = nullptr;
  void SetUp() override {
    view = Games::Lobby::BuildViewSubMenu(nullptr);
    h.Frame();
  }
};

TEST_F(SubMenuTest, ShowMakesTheContentWithEveryEntryHiddenAndBackDropsIt) {
  EXPECT_EQ(ViewSubMenu::instance.get(), view);
  engine::Log::Clear();
  view->Show();
  EXPECT_TRUE(engine::Log::Contains("showing"));
  EXPECT_TRUE(view->backBtn->activeSelf());
  ASSERT_TRUE(view->obj);
  EXPECT_EQ(view->obj->parent(), view->transform.get());
  EXPECT_EQ(view->obj->localScale(), (engine::Vec3{1, 1, 1}));
  ASSERT_EQ(SubMenuLost::instance->node(), view->obj.get());
  const auto& entries = SubMenuLost::instance->levelSelect;
  ASSERT_EQ(entries.size(), 9u);
  for (auto& e : entries) {
    ASSERT_TRUE(e);
    // Entries that still pointed into the template would sit under a different root.
    EXPECT_EQ(e->node()->root(), view->obj->root()) << "the copy's entries, not the template's";
    auto* g = e->node()->Get<engine::ui::Group>();
    EXPECT_EQ(g->alpha, 0.0f);
    EXPECT_FALSE(g->interactable);
    EXPECT_FALSE(g->catchesTouches);
  }
  EXPECT_EQ(LevelSelect::instance.get(), entries.back().get()) << "the last entry made";
  EXPECT_TRUE(Displayed(view));

  // A second reference that follows the node independently of view->obj. It does not keep the node
  // alive and turns false on destruction, so it tells a destroyed node from one the view merely
  // let go.
  engine::Ref<engine::Node> content = view->obj;
  view->BackScreen();
  h.Frame();
  EXPECT_FALSE(content) << "destroyed";
  EXPECT_FALSE(view->backBtn->activeSelf());
  EXPECT_FALSE(Displayed(view));
}

TEST_F(SubMenuTest, MiniGameShowHasNoBackButtonAndNoContent) {
  view->MiniGameShow();
  EXPECT_TRUE(Displayed(view));
  EXPECT_FALSE(view->backBtn->activeSelf());
  EXPECT_FALSE(view->obj);
  // Show switches the back button on, so finding it off afterwards proves that Hide switched it
  // off.
  view->Show();
  view->Hide();
  EXPECT_FALSE(view->backBtn->activeSelf());
}

}  // namespace
