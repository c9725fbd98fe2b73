// The base popup: hidden on its first frame, the animated and instant show and hide with what the
// player can touch meanwhile, the Next button and revive pulse 1.5 s after a show, and the mended
// instant show after an animated hide.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "shell/views/GameOverStarAnimationUI.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/Touch.h"

namespace {
using testing_support::Harness;
using namespace views_test;

struct PopupTest : ::testing::Test {
  Harness h;
  UIPopUPMenu* popup = nullptr;
  engine::ui::Group* group = nullptr;
  int behindClicks = 0;
  engine::Node* next = nullptr;

  void SetUp() override {
    auto f = Games::Lobby::MakeViewFrame(nullptr, "Layer", 10);
    // A button of the view below, under the middle of the popup.
    auto* behind = Games::Lobby::MakePillButton(f.content, "Behind", "blue", "star", "", {0, -250}, {900, 0});
    behind->onClick.AddListener([this] { ++behindClicks; });
    popup = Games::Lobby::BuildMessagePopup(f.content, "Message", "Hi", "star", "Hello there");
    group = popup->canvasGroup.get();
    // Authored visible: the first frame hides it all the same.
    group->alpha = 1;
    group->catchesTouches = true;
    next = engine::Node::Create("Next", popup->node());
    next->Add<engine::anim::Animator>()->SetEnabled(false);
    popup->NextBtn = engine::Ref<engine::Node>(next);
    h.Frame();
  }
  engine::Node* ok() { return testing_support::FindAnyNode("OkButton"); }
  float scale() const { return popup->node()->localScale().x; }
  bool nextAnimatorOn() const { return next->Get<engine::anim::Animator>()->enabled(); }
};

TEST_F(PopupTest, FirstFrameHidesItUntouchable) {
  ASSERT_TRUE(group);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->catchesTouches);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(popup->tint->enabled());
  testing_support::Tap(h, "Behind");
  EXPECT_EQ(behindClicks, 1);
}

TEST_F(PopupTest, AnimatedShowIsOpaqueAndBlocksAtOnceButAcceptsItsButtonsOnlyAtTheEnd) {
  popup->Show(true);
  h.Frame();
  EXPECT_TRUE(popup->isVisible);
  EXPECT_EQ(group->alpha, 1.0f) << "content opaque from the first update";
  EXPECT_TRUE(group->catchesTouches);
  EXPECT_FALSE(group->interactable);
  EXPECT_GT(scale(), 0.0f);
  EXPECT_LT(scale(), 1.0f);
  EXPECT_GT(popup->tint->color.a, 0.0f);
  EXPECT_LT(popup->tint->color.a, 1.0f);
  EXPECT_TRUE(popup->tint->enabled());
  testing_support::Tap(h, testing_support::ScreenPointOf(ok()));  // during the show
  EXPECT_EQ(behindClicks, 0);
  h.Seconds(0.2);
  EXPECT_TRUE(popup->isVisible) << "its OK button did not react during the show";
  EXPECT_TRUE(group->interactable);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(popup->tint->color.a, 1.0f);

  testing_support::Tap(h, testing_support::ScreenPointOf(ok()));  // closes animated
  h.Seconds(0.2 + kFrame);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_FALSE(popup->tint->enabled());
  testing_support::Tap(h, "Behind");
  EXPECT_EQ(behindClicks, 1);
}

TEST_F(PopupTest, InstantShowAndHideLeaveTheScaleAndJumpToTheirEnd) {
  popup->node()->SetLocalScale({0.8f, 0.8f, 1});
  popup->Show(false);
  EXPECT_TRUE(popup->isVisible);
  EXPECT_TRUE(group->interactable);
  EXPECT_EQ(popup->tint->color.a, 1.0f);
  popup->Hide(false);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_FALSE(group->catchesTouches);
  EXPECT_EQ(scale(), 1.0f) << "shown at full size";
}

// Fixed: after an animated hide the popup has scale 0; an instant show used to keep it, leaving an
// invisible panel over a dark tint that swallowed every touch.
TEST_F(PopupTest, InstantShowAfterAnAnimatedHideIsVisibleAndItsButtonsWork) {
  popup->Show(true);
  h.Seconds(0.3);
  popup->Hide(true);
  h.Seconds(0.3);
  ASSERT_EQ(scale(), 0.0f);
  popup->Show(false);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(popup->node()->localScale().y, 1.0f);
  h.Frame();
  testing_support::Tap(h, testing_support::ScreenPointOf(ok()));
  h.Seconds(0.3);
  EXPECT_FALSE(popup->isVisible) << "the OK button was reached";
}

// Fixed: an instant hide during an animated show used to be undone by the rest of the show.
TEST_F(PopupTest, InstantHideDuringAnAnimatedShowStaysHidden) {
  popup->Show(true);
  h.Frames(3);
  popup->Hide(false);
  h.Seconds(0.4);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->catchesTouches);
}

TEST_F(PopupTest, NextButtonAnimatorWakesOneAndAHalfSecondsAfterAShowEvenWhenHiddenSince) {
  popup->Show(false);
  h.Seconds(0.5);
  popup->Hide(false);
  h.Seconds(1.0 - 2 * kFrame);
  EXPECT_FALSE(nextAnimatorOn());
  h.Frames(3);
  EXPECT_TRUE(nextAnimatorOn());
}

struct PulseCase {
  const char* name;
  bool withPulseDriver;
};
class RevivePulseTest : public PopupTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(RevivePulseTest, FailedShowPulsesTheReviveButtonWhenThereIsAPulseDriver) {
  if (GetParam().withPulseDriver) Games::Lobby::BuildCommonTween(nullptr);
  engine::Node* revive = ok();
  popup->reviveButton = engine::Ref<engine::ui::Button>(revive->Get<engine::ui::Button>());
  popup->ShowFailed(false);
  h.Seconds(1.5 + 0.9);  // the pulse starts with a 1 s delay
  EXPECT_EQ(revive->localScale().x, 1.0f);
  h.Seconds(0.1 + 0.2);
  if (GetParam().withPulseDriver)
    EXPECT_GT(revive->localScale().x, 1.1f);
  else
    EXPECT_EQ(revive->localScale().x, 1.0f);
  EXPECT_FALSE(nextAnimatorOn()) << "a failed show does not wake the Next button";
  Games::Lobby::CommonTween::scaleSequence.Kill();
}

INSTANTIATE_TEST_SUITE_P(Driver, RevivePulseTest,
                         ::testing::Values(PulseCase{"WithCommonTween", true}, PulseCase{"WithoutIt", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommonTweenTest, OnePulseAtATimeAndTheOldOneEndsAtItsEndState) {
  Harness h;
  auto* driver = Games::Lobby::BuildCommonTween(nullptr);
  EXPECT_EQ(Games::Lobby::CommonTween::ins.get(), driver);
  engine::Node* a = engine::Node::Create("A");
  engine::Node* b = engine::Node::Create("B");
  driver->ScaleButtonAnim(a);
  h.Seconds(1.1);
  ASSERT_GT(a->localScale().x, 1.0f);
  driver->ScaleButtonAnim(b);
  EXPECT_EQ(a->localScale().x, 1.0f) << "completed: at the end of its loop";
  h.Seconds(1.3);
  EXPECT_EQ(a->localScale().x, 1.0f);
  EXPECT_GT(b->localScale().x, 1.0f);
  h.Seconds(1.5);  // loops on: grows again in its second round
  EXPECT_TRUE(Games::Lobby::CommonTween::scaleSequence.IsActive());
  Games::Lobby::CommonTween::scaleSequence.Kill();
}

}  // namespace
