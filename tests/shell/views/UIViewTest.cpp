// The lobby view base: instant show and hide, the sideways slides and the most derived Show or
// Hide that ends a slide; the games' dialog view with its scale pop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "engine/render/Platform.h"
#include "engine/render/Screen.h"
#include "shell/views/GameOverUIView.h"
#include "shell/views/UIView.h"

namespace {
using Games::Lobby::AnimationDirection;
using testing_support::Harness;
using namespace views_test;

// Counts the operations a slide ends with, to see that the delayed call reaches the derived view.
class CountingView : public Games::Lobby::UIView {
  ENGINE_COMPONENT(CountingView)
 public:
  int shows = 0, hides = 0;
  void Show() override {
    ++shows;
    UIView::Show();
  }
  void Hide() override {
    ++hides;
    UIView::Hide();
  }
};

// The same counting for the dialog base. Inside this class UIView names Games::GameOver::UIView,
// so the calls below reach a different base from the ones in CountingView although they read the
// same.
class CountingDialog : public Games::GameOver::UIView {
  ENGINE_COMPONENT(CountingDialog)
 public:
  int shows = 0, hides = 0;
  void Show() override {
    ++shows;
    UIView::Show();
  }
  void Hide() override {
    ++hides;
    UIView::Hide();
  }
};

// The screen size is global and outlives a test, so the destructor puts 1920 x 1080 back even when
// a failed assertion leaves the test early.
struct ScreenGuard {
  ~ScreenGuard() { engine::Screen::SetPixelSize(1920, 1080); }
};

TEST(UIViewTest, CreationCollectsCameraAndCanvasesAndAsksForSixtyFrames) {
  Harness h;
  // Starts from another rate, so the 60 checked at the end must have been set while the view was
  // built.
  engine::Platform::SetTargetFrameRate(30);
  Games::Lobby::ViewFrame f = Games::Lobby::MakeViewFrame(nullptr, "View", 10);
  // A second canvas deeper in the content is collected too.
  engine::Node* inner = engine::Node::Create("Inner", f.content);
  inner->Add<engine::ui::RectLayout>();
  inner->Add<engine::ui::Canvas>();
  // Added after both canvases exist: the checks follow with no frame between, so the collecting
  // has to happen during this call.
  auto* view = f.root->Add<Games::Lobby::UIView>();
  EXPECT_EQ(view->cam.get(), view->node()->Get<engine::Camera>());
  ASSERT_EQ(view->canvases.size(), 2u);
  EXPECT_EQ(engine::Platform::targetFrameRate(), 60);
}

TEST(UIViewTest, ShowPutsTheContentBackAndHideSwitchesCameraAndCanvasesOff) {
  Harness h;
  auto* view = MakeView<Games::Lobby::UIView>("View");
  h.Frame();
  view->Hide();
  EXPECT_FALSE(Displayed(view));
  // Off centre on both axes, so a Show that reset only the sliding axis would fail.
  Content(view)->SetLocalPosition({700, 30, 0});
  view->Show();
  EXPECT_TRUE(Displayed(view));
  EXPECT_EQ(Content(view)->localPosition(), (engine::Vec3{0, 0, 0}));
}

struct SlideCase {
  const char* name;
  bool show;
  AnimationDirection direction;
  // 0 is the centre, 1 a full width to the right and -1 a full width to the left: toSign -1 on a
  // 1920 wide screen ends at x = -1920.
  float fromSign, toSign;  // content x in widths of the canvas
  int screenWidth;
};

class UIViewSlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(UIViewSlideTest, ContentSlidesOverHalfASecondThenTheDerivedOperationRuns) {
  const SlideCase& c = GetParam();
  // Declared before the harness and so destroyed after it: the size changes back only once the
  // harness is gone.
  ScreenGuard guard;
  engine::Screen::SetPixelSize(c.screenWidth, 1080);
  Harness h;
  auto* view = MakeView<CountingView>("View");
  h.Frame();
  view->Hide();  // a slide shows the view while it runs, whatever it was
  const float w = static_cast<float>(c.screenWidth);  // the canvas spans the screen's units
  engine::Node* content = Content(view);
  // The Hide above went through the override and counted one, so both counters restart here.
  view->shows = view->hides = 0;
  if (c.show) {
    view->ShowAnimated(c.direction);
    EXPECT_FLOAT_EQ(content->localPosition().x, c.fromSign * w) << "starts off screen at once";
  } else {
    view->HideAnimated(c.direction);
    EXPECT_FLOAT_EQ(content->localPosition().x, 0);
  }
  EXPECT_TRUE(Displayed(view));
  h.Seconds(0.25);
  const float mid = content->localPosition().x;
  EXPECT_NE(mid, c.fromSign * w);
  EXPECT_NE(mid, c.toSign * w);
  // Positive when the content has moved from its start towards its end, whichever way that is.
  // From 1920 to 0 with mid at 700: (700 - 1920) * (0 - 1) = 1220.
  EXPECT_GT((mid - c.fromSign * w) * (c.toSign - c.fromSign), 0) << "moving the right way";
  // Stops two frames short of 0.5 s; the three frames below then step past it, so the check
  // doesn't depend on the exact frame that ends the slide.
  h.Seconds(0.5 - 0.25 - 2 * kFrame);
  EXPECT_EQ(view->shows + view->hides, 0) << "nothing ends the slide before 0.5 s";
  EXPECT_TRUE(Displayed(view));
  h.Frames(3);
  // A finished hide leaves the content a whole width away; it is not centred again until a show.
  EXPECT_FLOAT_EQ(content->localPosition().x, c.toSign * w);
  EXPECT_EQ(view->shows, c.show ? 1 : 0);
  EXPECT_EQ(view->hides, c.show ? 0 : 1);
  EXPECT_EQ(Displayed(view), c.show);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, UIViewSlideTest,
    ::testing::Values(SlideCase{"ShowFromRight", true, AnimationDirection::right, 1, 0, 1920},
                      SlideCase{"ShowFromLeft", true, AnimationDirection::left, -1, 0, 1920},
                      SlideCase{"HideToLeftWhenRight", false, AnimationDirection::right, 0, -1, 1920},
                      SlideCase{"HideToRightWhenLeft", false, AnimationDirection::left, 0, 1, 1920},
                      SlideCase{"ShowFromRightOnAWidePhone", true, AnimationDirection::right, 1, 0, 2340},
                      SlideCase{"HideToLeftOnAWidePhone", false, AnimationDirection::right, 0, -1, 2340}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameOverUIViewTest, ScalePopShowsThenCallsTheDerivedShowAfterItsSpeed) {
  Harness h;
  auto* view = MakeView<CountingDialog>("Dialog");
  h.Frame();
  view->Hide();
  view->hides = 0;
  view->ShowAnimated(Games::GameOver::AnimationDirection::left);
  EXPECT_TRUE(Displayed(view));
  h.Seconds(0.25);
  const float s = view->node()->localScale().x;
  // Already past half size at 0.25 s but not yet full, so the pop is still running.
  EXPECT_GT(s, 0.5f);
  EXPECT_LT(s, 1.0f);
  // Displayed since the call, yet the override has not run: ShowAnimated makes the view visible
  // without it and calls it only at the end.
  EXPECT_EQ(view->shows, 0);
  h.Seconds(0.25 + kFrame);
  EXPECT_EQ(view->node()->localScale().x, 1.0f);
  EXPECT_EQ(view->node()->localScale().y, 1.0f);
  EXPECT_EQ(view->shows, 1);

  // Starts from the full scale the show left. The view has to stay displayed while it shrinks, so
  // the derived Hide may come only after the last step.
  view->HideAnimated(Games::GameOver::AnimationDirection::right);
  h.Seconds(0.5 - 2 * kFrame);
  EXPECT_TRUE(Displayed(view));
  EXPECT_EQ(view->hides, 0);
  h.Frames(3);
  EXPECT_EQ(view->node()->localScale().x, 0.0f);
  EXPECT_EQ(view->hides, 1);
  EXPECT_FALSE(Displayed(view));
}

}  // namespace
