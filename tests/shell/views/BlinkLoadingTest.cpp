// The screen blink (black after 0.2 s, held to 0.4 s, clear at 0.6 s, with its events), the menu
// fades of the global state on the blink's tint, and the loading view's show and hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/catalogue/GameManager.h"
#include "shell/views/ViewBlink.h"
#include "shell/views/ViewLoading.h"
#include "shell/views/ViewSubMenu.h"

namespace {
using Games::Lobby::ViewBlink;
using Games::Lobby::ViewLoading;
using testing_support::Harness;
using namespace views_test;

// Steps the screen blink and the loading view through frames on a Harness and checks tint alpha,
// event times, flags and animators. Both fixtures build their views and run one frame in SetUp, so
// a test starts with the views already registered. The blink's events are subscribed on the class
// and not on the object, so BlinkTest removes its callbacks again in TearDown. Event and alpha
// times are measured from start, which a timing test has to set before it begins the fade.
struct BlinkTest : ::testing::Test {
  Harness h;
  ViewBlink* blink = nullptr;
  std::vector<std::pair<std::string, double>> events;  // name, seconds after FadeIn
  double start = 0;
  // Only its address is used, as the key under which the callbacks are subscribed and later
  // removed.
  int owner = 0;

  void SetUp() override {
    blink = Games::Lobby::BuildViewBlink(nullptr);
    blink->tint->alpha = 0.7f;  // the first frame clears it
    h.Frame();
    // Builds one callback per event. The time is worked out when the event fires, so start may be
    // set after subscribing; name is copied as a pointer to a literal and stays valid.
    auto note = [this](const char* name) {
      return [this, name] { events.emplace_back(name, engine::Time::time() - start); };
    };
    ViewBlink::SubscribeFadeInStarted(note("FadeInStarted"), &owner);
    ViewBlink::SubscribeFadeInEnded(note("FadeInEnded"), &owner);
    ViewBlink::SubscribeFadeOutStarted(note("FadeOutStarted"), &owner);
    ViewBlink::SubscribeFadeOutEnded(note("FadeOutEnded"), &owner);
  }
  // The callbacks hold this fixture's pointer, so they must go before the fixture does.
  void TearDown() override {
    ViewBlink::UnsubscribeFadeInStarted(&owner);
    ViewBlink::UnsubscribeFadeInEnded(&owner);
    ViewBlink::UnsubscribeFadeOutStarted(&owner);
    ViewBlink::UnsubscribeFadeOutEnded(&owner);
  }
  float alpha() const { return blink->tint->alpha; }
};

TEST_F(BlinkTest, FirstFrameRegistersAndClearsTheTint) {
  EXPECT_EQ(ViewBlink::instance.get(), blink);
  EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(BlinkTest, BlackAfterFadeInTimeHeldAsLongAgainAndClearAfterFadeOutTime) {
  // Set before FadeIn because FadeInStarted is raised inside that call: one event is expected with
  // no frame run in between.
  start = engine::Time::time();
  blink->FadeIn();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "FadeInStarted");
  std::vector<std::pair<double, float>> alphas;  // time, alpha
  while (engine::Time::time() - start < 0.7) {
    h.Frame();
    alphas.emplace_back(engine::Time::time() - start, alpha());
  }
  ASSERT_EQ(events.size(), 4u);
  const std::pair<const char*, double> expected[] = {
      {"FadeInStarted", 0.0}, {"FadeInEnded", 0.2}, {"FadeOutStarted", 0.4}, {"FadeOutEnded", 0.6}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i].first, expected[i].first);
    EXPECT_NEAR(events[i].second, expected[i].second, 2.5 * kFrame) << expected[i].first;
  }
  // Samples close to a change are left unjudged, since a change shows only on a frame. At t = 0.42
  // no check applies: the fade out has just begun and alpha may still be near 1.
  for (auto [t, a] : alphas) {
    if (t < 0.2 - 1.5 * kFrame) { EXPECT_LT(a, 1.0f) << "fading to black at " << t; }
    if (t > 0.2 + 1.5 * kFrame && t < 0.4) { EXPECT_EQ(a, 1.0f) << "black at " << t; }
    if (t > 0.45 && t < 0.6 - 1.5 * kFrame) { EXPECT_GT(a, 0.0f) << "clearing at " << t; }
    if (t > 0.6 + 2.5 * kFrame) { EXPECT_EQ(a, 0.0f) << "clear at " << t; }
  }
}

TEST_F(BlinkTest, TheGameFadesOfTheGlobalStateMoveTheBlinkTint) {
  auto* gm = engine::Node::Create("GameManager")->Add<Games::GameManager>();
  bool dark = false;
  // The flag turns true only if the callback runs and the tint is fully black at that moment, so
  // one check covers both.
  gm->ScreenFadeIn([&] { dark = alpha() == 1.0f; });
  h.Seconds(0.15 + 2 * kFrame);
  EXPECT_TRUE(dark);
  bool clear = false;
  gm->ScreenFadeOut([&] { clear = alpha() == 0.0f; });
  h.Seconds(0.3 + 2 * kFrame);
  EXPECT_TRUE(clear);
}

struct LoadingTest : ::testing::Test {
  Harness h;
  ViewLoading* loading = nullptr;
  ViewSubMenu* sub = nullptr;
  void SetUp() override {
    loading = Games::Lobby::BuildViewLoading(nullptr);
    sub = Games::Lobby::BuildViewSubMenu(nullptr);
    h.Frame();
  }
  // An empty list gives false for either argument, so a view without animators cannot pass as all
  // on or all off.
  bool AllAnimators(bool enabled) const {
    for (auto& a : loading->animatorList)
      if (a->enabled() != enabled) return false;
    return !loading->animatorList.empty();
  }
};

TEST_F(LoadingTest, ShowRaisesTheFlagDropsTheSubMenuContentAndStartsTheAnimationsAfresh) {
  EXPECT_EQ(ViewLoading::instance.get(), loading);
  sub->Show();
  ASSERT_TRUE(sub->obj);
  loading->Hide();
  EXPECT_FALSE(loading->isLoading);
  EXPECT_FALSE(Displayed(loading));
  EXPECT_TRUE(AllAnimators(false));

  // The sub-menu's Show logs the same word, so the log is emptied to leave only what the loading
  // view writes.
  engine::Log::Clear();
  loading->Show();
  EXPECT_TRUE(loading->isLoading);
  EXPECT_TRUE(Displayed(loading));
  EXPECT_TRUE(engine::Log::Contains("showing"));
  EXPECT_TRUE(AllAnimators(true));
  for (auto& a : loading->animatorList) {
    auto info = a->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Start");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
  }
  h.Frame();
  EXPECT_FALSE(sub->obj) << "the levels content is destroyed";

  h.Seconds(0.4);  // the animations run
  // Shows that the animations have left 0; otherwise the zero after the second Show would not
  // prove a restart.
  EXPECT_GT(loading->animatorList[0]->GetCurrentStateInfo().normalizedTime, 0.0f);
  loading->Hide();
  EXPECT_FALSE(loading->isLoading);
  EXPECT_TRUE(AllAnimators(false));
  loading->Show();
  for (auto& a : loading->animatorList) EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0) << "afresh";
}

TEST_F(LoadingTest, SlidesSwitchTheAnimationsAndEndWithShowOrHide) {
  loading->Hide();
  loading->ShowAnimated(Games::Lobby::AnimationDirection::left);
  EXPECT_TRUE(AllAnimators(true));
  EXPECT_FALSE(loading->isLoading) << "set by the Show that ends the slide";
  h.Seconds(0.5 + 2 * kFrame);
  EXPECT_TRUE(loading->isLoading);
  // The animators are off as soon as the slide out begins, while the flag and the view are checked
  // once its half second is over.
  loading->HideAnimated(Games::Lobby::AnimationDirection::left);
  EXPECT_TRUE(AllAnimators(false));
  h.Seconds(0.5 + 2 * kFrame);
  EXPECT_FALSE(loading->isLoading);
  EXPECT_FALSE(Displayed(loading));
}

}  // namespace
