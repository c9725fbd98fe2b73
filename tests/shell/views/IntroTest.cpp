// The intro overlay of a level scene: its entrance timings, when the done button is accepted,
// the single IntroComplete, and the exit that switches the overlay off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ViewsFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "shell/views/Intro.h"
#include "support/Touch.h"

namespace {
using Games::Lobby::Intro;
using testing_support::Harness;
using namespace views_test;

bool SameSpot(const engine::Node* a, const engine::Node* b) {
  engine::Vec3 d = a->position() - b->position();
  return std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f;
}

struct IntroTest : ::testing::Test {
  Harness h;
  Intro* intro = nullptr;
  int completions = 0;
  int owner = 0;

  void Build(bool listen) {
    auto f = Games::Lobby::MakeViewFrame(nullptr, "GameView", 0);
    intro = Games::Lobby::BuildIntro(f.content);
    if (listen) Intro::SubscribeIntroComplete([this] { ++completions; }, &owner);
  }
  void TearDown() override { Intro::UnsubscribeIntroComplete(&owner); }
  // Seconds after the intro's first frame.
  void RunTo(double t) { h.Seconds(t - (engine::Time::time() - start)); }
  void FirstFrame() {
    h.Frame();
    start = engine::Time::time();
  }
  double start = 0;
};

TEST_F(IntroTest, EntranceAfterOneAndAHalfSecondsAndDoneAcceptedFromTwoPointFiftyFive) {
  Build(true);
  FirstFrame();
  engine::Node* character = intro->character.get();
  ASSERT_TRUE(SameSpot(character, intro->mainCharacterLeftPoint.get())) << "starts out of the screen";
  RunTo(1.5 - kFrame);
  EXPECT_EQ(intro->tint->color.a, 0.0f);
  EXPECT_TRUE(SameSpot(character, intro->mainCharacterLeftPoint.get()));
  RunTo(1.5 + 0.35 + 2 * kFrame);
  EXPECT_EQ(intro->tint->color.a, 1.0f);
  EXPECT_TRUE(SameSpot(character, intro->mainCharacterRightPoint.get()));
  EXPECT_GT(intro->bubble->localScale().x, 0.0f) << "the bubble grows once the character has arrived";
  RunTo(1.85 + 0.35 + 2 * kFrame);
  EXPECT_EQ(intro->bubble->localScale().x, 1.0f);
  EXPECT_EQ(intro->doneButton->localScale().x, 1.0f);

  // Pressed too early: only the click.
  RunTo(2.45);  // the tap is released two frames later, still before 2.55 s
  testing_support::Tap(h, "DoneButton");
  EXPECT_FALSE(intro->isClosable);
  EXPECT_FALSE(intro->buttonClicked);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(intro->doneButton->activeSelf());

  RunTo(2.55 + 2 * kFrame);  // one frame of slack: a timed step ends on a frame
  EXPECT_TRUE(intro->isClosable);
  testing_support::Tap(h, "DoneButton");
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(intro->buttonClicked);
  EXPECT_TRUE(engine::Log::Contains("Intro button clicked"));
  EXPECT_FALSE(intro->doneButton->activeSelf()) << "gone at once, so nothing else can press it";
  intro->IntroCompleteButtonClicked();
  EXPECT_EQ(completions, 1) << "raised once per intro";
}

TEST_F(IntroTest, ExitShrinksTheBubbleSendsTheCharacterAwayAndSwitchesTheOverlayOff) {
  Build(false);  // no level controller listens: the exit still plays
  FirstFrame();
  RunTo(2.6);
  intro->IntroCompleteButtonClicked();
  ASSERT_TRUE(intro->buttonClicked);
  h.Seconds(0.35 + 2 * kFrame);
  EXPECT_EQ(intro->bubble->localScale().x, 0.0f);
  EXPECT_EQ(intro->doneButton->localScale().x, 0.0f);
  EXPECT_TRUE(intro->node()->activeSelf()) << "the character is still leaving";
  h.Seconds(0.35 + 2 * kFrame);
  EXPECT_TRUE(SameSpot(intro->character.get(), intro->mainCharacterLeftPoint.get()));
  EXPECT_FALSE(intro->node()->activeSelf());
}

}  // namespace

namespace {

// Without its character, or without the place the character walks to, the intro keeps its
// timings: the done button comes in and is accepted from 2.55 s, and the level starts.
TEST_F(IntroTest, MissingCharacterOrPlaceStillLetsTheLevelStart) {
  for (const char* missing : {"character", "right point"}) {
    SCOPED_TRACE(missing);
    completions = 0;
    Build(true);
    if (std::string(missing) == "character")
      intro->character = nullptr;
    else
      intro->mainCharacterRightPoint = nullptr;
    FirstFrame();
    RunTo(2.5);
    intro->IntroCompleteButtonClicked();
    EXPECT_EQ(completions, 0) << "not yet closable";
    RunTo(2.6);
    EXPECT_EQ(intro->doneButton->localScale().x, 1.0f);
    intro->IntroCompleteButtonClicked();
    EXPECT_EQ(completions, 1);
    h.Seconds(1);
    EXPECT_FALSE(intro->node()->activeSelf());
    Intro::UnsubscribeIntroComplete(&owner);
  }
}

}  // namespace
