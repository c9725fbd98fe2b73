#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Group.h"
#include "engine/ui/InterfaceSystem.h"

namespace {
using namespace uitest;

// A popup over a play area: the play area's button lies under the popup's panel. Which of the two
// catches the touch depends on the groups around the popup.
struct PopupOverPlay {
  Node* canvas;
  Image* play;
  Group* outer;   // around the whole popup
  Group* inner;   // around the panel only
  Image* panel;
  PopupOverPlay() {
    canvas = MakeCanvas();
    play = MakeImage(canvas, "playButton", {0, 0}, {200, 200});
    Node* popup = MakeRect(canvas, "popup", {0, 0}, {600, 600});
    outer = popup->Add<Group>();
    Node* panelHolder = MakeRect(popup, "panelHolder", {0, 0}, {600, 600});
    inner = panelHolder->Add<Group>();
    panel = MakeImage(panelHolder, "panel", {0, 0}, {400, 400});
  }
};

TEST(Picking, NestedGroupsDecideWhoCatchesTheTouch) {
  struct Case {
    const char* name;
    float outerAlpha;
    bool outerCatches;
    float innerAlpha;
    bool innerCatches;
    bool innerIgnoresParents;
    const char* expected;
  } cases[] = {
      {"both open", 1, true, 1, true, false, "panel"},
      {"outer faded a little", 0.01f, true, 1, true, false, "panel"},
      {"outer alpha 0", 0, true, 1, true, false, "playButton"},
      {"inner alpha 0", 1, true, 0, true, false, "playButton"},
      {"outer does not catch", 1, false, 1, true, false, "playButton"},
      {"inner does not catch", 1, true, 1, false, false, "playButton"},
      {"outer off, inner ignores parents", 1, false, 1, true, true, "panel"},
      {"outer alpha 0, inner ignores parents", 0, true, 1, true, true, "panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::Harness h;
    PopupOverPlay s;
    s.outer->alpha = c.outerAlpha;
    s.outer->catchesTouches = c.outerCatches;
    s.inner->alpha = c.innerAlpha;
    s.inner->catchesTouches = c.innerCatches;
    s.inner->ignoreParentGroups = c.innerIgnoresParents;
    Node* hit = InterfaceSystem::Pick(Px(10, 10));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, c.expected);
  }
}

TEST(Picking, GroupValuesMultiplyAndStopAtIgnoreParents) {
  testing_support::Harness h;
  PopupOverPlay s;
  s.outer->alpha = 0.5f;
  s.inner->alpha = 0.5f;
  s.outer->interactable = false;
  EXPECT_FLOAT_EQ(Group::AlphaAt(s.panel->node()), 0.25f);
  EXPECT_FALSE(Group::InteractableAt(s.panel->node()));
  s.inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(Group::AlphaAt(s.panel->node()), 0.5f);
  EXPECT_TRUE(Group::InteractableAt(s.panel->node()));
  // A disabled group has no effect.
  s.inner->ignoreParentGroups = false;
  s.outer->SetEnabled(false);
  EXPECT_FLOAT_EQ(Group::AlphaAt(s.panel->node()), 0.5f);
}

TEST(Picking, TopmostFollowsHierarchyAndCanvasOrder) {
  testing_support::Harness h;
  Node* back = MakeCanvas("back", 0);
  Node* front = MakeCanvas("front", 5);
  MakeImage(front, "frontImage", {0, 0}, {100, 100});
  MakeImage(back, "backFirst", {0, 0}, {100, 100});
  MakeImage(back, "backLast", {0, 0}, {100, 100});
  // The canvas with the higher sorting order is on top even though it was made first.
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "frontImage");
  EXPECT_EQ(InterfaceSystem::PickAll(Px(0, 0)).size(), 3u);
  front->Get<Canvas>()->SetEnabled(false);
  // Inside one canvas, later siblings are drawn over earlier ones.
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "backLast");
  // A nested canvas overriding its sorting rises above its siblings' canvas...
  Node* raised = back->Find("backFirst");
  auto* nested = raised->Add<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 2;
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "backFirst");
  // ...and without the override it keeps its place in the hierarchy.
  nested->overrideSorting = false;
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "backLast");
}

TEST(Picking, HiddenInactiveAndNonCatchingElementsLetTouchesThrough) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  MakeImage(canvas, "under", {0, 0}, {300, 300});
  Image* over = MakeImage(canvas, "over", {0, 0}, {100, 100});
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "over");
  // Outside the smaller rectangle only the larger one is hit.
  EXPECT_EQ(InterfaceSystem::Pick(Px(120, 0))->name, "under");
  over->catchesTouches = false;
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "under");
  over->catchesTouches = true;
  over->SetEnabled(false);
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "under");
  over->SetEnabled(true);
  over->node()->SetActive(false);
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "under");
  // A transparent colour still catches: only groups decide visibility for touches.
  over->node()->SetActive(true);
  over->color.a = 0;
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 0))->name, "over");
}

TEST(Picking, ClipMaskCutsTouchesOutsideIt) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  Node* window = MakeRect(canvas, "window", {0, 0}, {200, 200});
  window->Add<ClipMask>();
  MakeImage(window, "wide", {0, 0}, {1000, 100});
  EXPECT_EQ(InterfaceSystem::Pick(Px(50, 0))->name, "wide");
  EXPECT_EQ(InterfaceSystem::Pick(Px(400, 0)), nullptr);
  window->Get<ClipMask>()->SetEnabled(false);
  EXPECT_EQ(InterfaceSystem::Pick(Px(400, 0))->name, "wide");
}

TEST(Picking, RotatedAndScaledElementsAreHitInTheirOwnSpace) {
  testing_support::Harness h;
  Node* canvas = MakeCanvas();
  Image* bar = MakeImage(canvas, "bar", {0, 0}, {400, 40});
  bar->node()->SetLocalEulerAngles({0, 0, 90});  // now upright: 40 wide, 400 tall
  EXPECT_EQ(InterfaceSystem::Pick(Px(0, 150))->name, "bar");
  EXPECT_EQ(InterfaceSystem::Pick(Px(150, 0)), nullptr);
  bar->node()->SetLocalScale({1, 2, 1});  // y of the bar's own space is now world -x, doubled
  EXPECT_EQ(InterfaceSystem::Pick(Px(30, 150)), bar->node());
}

}  // namespace
