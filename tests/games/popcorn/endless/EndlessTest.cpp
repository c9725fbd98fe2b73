// The endless popcorn counter played through its real components: the tutorial customer, correct
// and wrong serves with the coins, the lives and the dustbin, the patience of a customer, the order
// rule of the two counters, the game over with its dialog and the revive, and the mended faults
// (a served customer whose patience then runs out, a customer out of patience taking a box, a
// second reveal, the counter's pieces out of their row).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EndlessPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/views/UIPopUPMenu.h"

namespace popcorn_endless_test {
namespace {

bool Near(engine::Vec3 a, engine::Vec3 b, float eps = 1) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

struct PopcornCounter : ::testing::Test {
  Harness h;

  void SetUp() override {
    engine::Random::Seed(7);
    engine::Log::SetEcho(false);
    LoadCounter(h);
    h.Frame();
  }
  void TearDown() override { engine::Log::SetEcho(true); }

  // Sets the patience of the customers still to come, per heart.
  void Patience(float leftSeconds, float rightSeconds) {
    Main()->leftCustomer->Get<LeftCharacterAnim>()->delayCustomerLives = leftSeconds;
    Main()->rightCustomer->Get<RightCharacterAnim>()->delayCustomerLives = rightSeconds;
  }

  // Makes the box the side ordered (its size and topping).
  void MakeOrdered(bool left) {
    const Order o = OrderOf(left);
    ASSERT_GE(o.box, 0);
    MakeBox(h, o.box, o.topping);
  }
};

TEST_F(PopcornCounter, WithoutTheBlinkNoCustomerComes) {
  Wait(h, 5);
  EXPECT_EQ(TutorialCharacterAnim::Instance.get(), nullptr);
  EXPECT_EQ(Main()->TutorialObject.get(), nullptr);
}

TEST_F(PopcornCounter, TheTutorialCustomerOrdersCheeseAndThenTheCountersScoreACorrectServe) {
  Reveal(h);
  ASSERT_NE(Main()->TutorialObject.get(), nullptr);
  EXPECT_TRUE(Main()->_IsTutorialCustomer);
  EXPECT_EQ(Main()->popcornItemsIndex, 1);
  // In the tutorial another size over the stand does nothing.
  const int other = (Main()->popcornIndex + 1) % 3;
  Node* otherBox = Live(BoxName(other));
  const engine::Vec3 home = otherBox->position();
  Put(h, BoxName(other), "BoxStand");
  EXPECT_EQ(Main()->currentPhase, 0);
  EXPECT_TRUE(Near(otherBox->position(), home));
  PlayTutorial(h);
  EXPECT_EQ(Main()->score, 0);
  EXPECT_FALSE(Main()->_IsTutorialCustomer);
  ASSERT_NE(Main()->LeftCustomerObject.get(), nullptr);
  EXPECT_TRUE(Main()->_IsFirstCustomer);
  // The first left customer never orders the large box: the right side's latest code starts at 0.
  EXPECT_NE(OrderOf(true).box, 0);

  MakeOrdered(true);
  EXPECT_EQ(Main()->currentPhase, 7);
  ServeTo(h, true);
  EXPECT_EQ(Main()->score, 5);
  EXPECT_EQ(Main()->scorText->text, "5");
  EXPECT_TRUE(engine::Log::Contains("first left ans : "));
  Wait(h, 0.4);
  EXPECT_TRUE(Main()->leftCustomerCoinImg->activeSelf());
  // The box is gone a second after the serve and a new row of boxes is there.
  Wait(h, 0.8);
  EXPECT_FLOAT_EQ(Main()->customerPopcornBox->Get<engine::ui::Group>()->alpha, 0);
  EXPECT_EQ(Main()->currentPhase, 0);
  EXPECT_NE(Live("Large"), nullptr);
}

TEST_F(PopcornCounter, AWrongServeCostsALifeAndTheBoxComesBackToBeThrownAway) {
  Reveal(h);
  PlayTutorial(h);
  const Order o = OrderOf(true);
  // The ordered size with the other topping.
  MakeBox(h, o.box, 1 - o.topping);
  ServeTo(h, true);
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_EQ(Main()->livesCount->text, "2");
  EXPECT_FALSE(Main()->heartList[2]->enabled());
  EXPECT_TRUE(Main()->heartList[1]->enabled());
  EXPECT_TRUE(Main()->DustbinShown());
  EXPECT_TRUE(engine::Log::Contains("open dustbin : "));
  // Back on the stand and draggable again two seconds after the wrong serve.
  Wait(h, 2.3);
  Node* box = Main()->customerPopcornBox.get();
  EXPECT_TRUE(Near(box->position(), TargetObjects::Instance->popcornBoxTargetPos->node()->position()));
  EXPECT_TRUE(box->Get<engine::ui::Draggable>()->enabled());
  // Thrown away: no life, the dustbin goes, the stations start over.
  Put(h, "ServeBox(Clone)", "DustbinOpening");
  Wait(h, 1 + 1 + 1 + 0.2);
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_FALSE(Main()->DustbinShown());
  EXPECT_EQ(Main()->currentPhase, 0);
  EXPECT_NE(Live("Medium"), nullptr);
}

// A ready box whose customer has gone is wanted by nobody: the dustbin comes out for it and takes
// it at no cost (it used to come out only after a wrong serve, so such a box cost a life).
TEST_F(PopcornCounter, ABoxWhoseCustomerHasGoneGoesIntoTheDustbinAtNoCost) {
  Reveal(h);
  Patience(4, 60);
  PlayTutorial(h);
  MakeOrdered(true);
  ASSERT_EQ(Main()->currentPhase, 7);
  Wait(h, Main()->scoopAnim);
  EXPECT_FALSE(Main()->DustbinShown()) << "the box is wanted";
  // The left customer's patience runs out; its life goes 2 s later.
  for (int i = 0; i < 30 * 20 && Main()->lives == 3; ++i) Wait(h, 1.0 / 30);
  ASSERT_EQ(Main()->lives, 2);
  EXPECT_TRUE(Main()->DustbinShown());
  Put(h, "ServeBox(Clone)", "DustbinOpening");
  Wait(h, 1 + 1 + 1 + 0.2);
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_FALSE(Main()->DustbinShown());
  EXPECT_EQ(Main()->currentPhase, 0);
}

// A box refused by one customer comes back and the dustbin opens; carried past the open bin to the
// customer who ordered it, it is served (the bin took any box passing over it).
TEST_F(PopcornCounter, ARefusedBoxCarriedPastTheOpenDustbinReachesItsCustomer) {
  Reveal(h);
  PlayTutorial(h);
  Wait(h, Main()->callSecondChar);
  MakeOrdered(false);
  ServeTo(h, true);
  ASSERT_EQ(Main()->lives, 2);
  ASSERT_TRUE(Main()->DustbinShown());
  Wait(h, 2.3);  // back on the stand
  ServeTo(h, false);
  EXPECT_EQ(Main()->score, 5);
  Wait(h, 1.2);
  EXPECT_FALSE(Main()->DustbinShown()) << "the bin goes with the served box";
}

TEST_F(PopcornCounter, APatienceEndCostsOneLifeAndBringsExactlyOneNewCustomer) {
  Reveal(h);
  Patience(0.4f, 30);
  PlayTutorial(h);
  Node* first = Main()->LeftCustomerObject.get();
  ASSERT_NE(first, nullptr);
  // The patience runs from the end of the walk: 0.5 s, then five hearts at 0.4 s each; a life goes
  // 2 s after it ends (5.7 s after the customer was made, about 2.7 s before now).
  Wait(h, 2.0);
  EXPECT_EQ(Main()->lives, 3);
  Wait(h, 1.3);
  EXPECT_EQ(Main()->lives, 2);
  Wait(h, 2.5);
  EXPECT_EQ(engine::Log::Count("child:"), 1);
  EXPECT_NE(Main()->LeftCustomerObject.get(), nullptr);
  EXPECT_NE(Main()->LeftCustomerObject.get(), first);
}

// A customer served just before the last heart dims leaves happy and costs nothing (its patience
// used to run on and take a life 2 s after the serve).
TEST_F(PopcornCounter, ACustomerServedJustBeforeThePatienceEndsCostsNoLife) {
  Reveal(h);
  Patience(6, 60);
  PlayTutorial(h);
  auto* left = LeftCharacterAnim::Instance.get();
  ASSERT_NE(left, nullptr);
  MakeOrdered(true);
  // The fourth heart begins to dim; the fifth follows 6 s later, and the patience ends with it.
  engine::ui::Image* fourth = left->healthPanel->GetChild(3)->Get<engine::ui::Image>();
  for (int i = 0; i < 1200 && fourth->color.a >= 1; ++i) h.Frame();
  ASSERT_LT(fourth->color.a, 1);
  Wait(h, 5.3);
  ServeTo(h, true);
  ASSERT_EQ(Main()->score, 5);
  Wait(h, 3.0);
  EXPECT_EQ(Main()->lives, 3);
}

// A customer whose patience has just run out takes no box, even one it ordered, during the moment
// before its bubble closes: it used to score the serve and then cost a life all the same.
TEST_F(PopcornCounter, ACustomerOutOfPatienceTakesNoBoxAndCostsOneLife) {
  Reveal(h);
  Patience(6, 60);
  PlayTutorial(h);
  auto* left = LeftCharacterAnim::Instance.get();
  ASSERT_NE(left, nullptr);
  MakeOrdered(true);
  engine::ui::Image* last = left->healthPanel->GetChild(4)->Get<engine::ui::Image>();
  for (int i = 0; i < 1800 && last->color.a >= 1; ++i) h.Frame();
  ASSERT_LT(last->color.a, 1) << "the last heart has begun to dim: the patience has run out";
  ASSERT_TRUE(Main()->_IsFirstCustomer) << "its bubble is still open";
  ServeTo(h, true);
  EXPECT_EQ(Main()->score, 0);
  EXPECT_EQ(Main()->currentPhase, 7) << "the box is still there";
  Wait(h, 3.0);
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_EQ(Main()->score, 0);
}

TEST_F(PopcornCounter, TheThirdLostLifeEndsTheGameOnceAndTheReviveRestoresThreeLives) {
  engine::Preferences::SetInt("BestScorePopcornMakerMiniGame", 0);
  Reveal(h);
  PlayTutorial(h);
  MakeOrdered(true);
  ServeTo(h, true);
  ASSERT_EQ(Main()->score, 5);
  Patience(0.3f, 0.3f);
  // The customers still there wait their full patience; the next ones lose it at once.
  // Patience waits are long: a coarser step shows the same.
  for (int i = 0; i < 200 && Main()->lives >= 0; ++i) h.Seconds(0.5, 1.0 / 15);
  ASSERT_EQ(Main()->lives, -1);
  EXPECT_EQ(Main()->livesCount->text, "0");
  EXPECT_FALSE(Main()->heartList[0]->enabled());
  EXPECT_EQ(engine::Log::Count("game over"), 1);
  EXPECT_TRUE(Main()->_IsGameOver);
  Wait(h, 3.2);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->gameOverPopup->isVisible);
  EXPECT_EQ(Dialog()->currentText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScorePopcornMakerMiniGame", 0), 5);
  // No customer comes while the game is over.
  const int made = engine::Log::Count("child:");
  Wait(h, 6);
  EXPECT_EQ(engine::Log::Count("child:"), made);
  EXPECT_EQ(engine::Log::Count("game over"), 1);

  // The reward of the video: on the next frame three lives, the score kept, a left customer at once
  // and a right one after its delay.
  Patience(30, 30);
  Node* button = Live("ReviveButton");
  ASSERT_NE(button, nullptr);
  Dialog()->Revive(button);
  Dialog()->GiveOneMoreChance();
  h.Frame();
  h.Frame();
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->livesCount->text, "3");
  for (const auto& heart : Main()->heartList) EXPECT_TRUE(heart->enabled());
  EXPECT_EQ(Main()->score, 5);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_NE(Main()->LeftCustomerObject.get(), nullptr);
  EXPECT_EQ(Main()->RightCustomerObject.get(), nullptr);
  Wait(h, Main()->callSecondChar + 0.2);
  EXPECT_NE(Main()->RightCustomerObject.get(), nullptr);
  // The left customer's bubble ends the game over.
  Wait(h, 0.5);
  EXPECT_FALSE(Main()->_IsGameOver);
}

// The counter is one row of pieces from edge to edge on every screen shape: each piece as high as
// the others at the same place, each just meeting the one before (a shorter piece at the right edge
// used to stand over the last one).
TEST_F(PopcornCounter, TheCounterIsOneRowOfPiecesAcrossTheScreen) {
  struct BackToWide {
    ~BackToWide() { engine::Screen::SetPixelSize(1920, 1080); }
  } back;
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1920, 1080}, Shape{2340, 1080}, Shape{1440, 1080}}) {
    SCOPED_TRACE(shape.width);
    engine::Screen::SetPixelSize(shape.width, shape.height);
    h.Frame();
    std::vector<engine::ui::Rect> pieces;
    for (Node* root : Counter()->rootNodes())
      for (engine::ui::Image* img : root->GetAllInChildren<engine::ui::Image>(false))
        if (img->node()->name.rfind("Counter", 0) == 0)
          pieces.push_back(img->node()->Get<engine::ui::RectLayout>()->screenRect());
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_LE(pieces.front().xMin(), 0);
    EXPECT_GE(pieces.back().xMax(), static_cast<float>(shape.width));
    for (size_t i = 1; i < pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(pieces[i].yMin(), pieces[0].yMin(), 1);
      EXPECT_NEAR(pieces[i].yMax(), pieces[0].yMax(), 1);
      const float overlap = pieces[i - 1].xMax() - pieces[i].xMin();
      EXPECT_GE(overlap, 0) << "no gap";
      EXPECT_LE(overlap, 0.02f * pieces[i].width) << "no piece over the one before";
    }
  }
}

// The two counters never ask for the same box size at once, whatever the draws.
class PopcornCounterOrders : public ::testing::TestWithParam<unsigned> {};

TEST_P(PopcornCounterOrders, TheTwoCountersNeverShowTheSameSize) {
  Harness h;
  engine::Random::Seed(GetParam());
  engine::Log::SetEcho(false);
  LoadCounter(h);
  h.Frame();
  Main()->leftCustomer->Get<LeftCharacterAnim>()->delayCustomerLives = 0.2f;
  Main()->rightCustomer->Get<RightCharacterAnim>()->delayCustomerLives = 0.2f;
  Reveal(h);
  PlayTutorial(h);
  // Customers come and go on both sides as their patience ends.
  for (int i = 0; i < 40 && Main()->lives >= 0; ++i) {
    Wait(h, 0.25);
    const Order l = OrderOf(true);
    const Order r = OrderOf(false);
    if (l.box >= 0 && r.box >= 0) {
      EXPECT_NE(l.box, r.box) << "at step " << i;
    }
  }
  engine::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PopcornCounterOrders, ::testing::Values(1u, 2u, 3u));

// The blink of the way home reaches black while the scene is still there: it brings no second
// tutorial customer.
TEST_F(PopcornCounter, ASecondRevealBringsNoSecondTutorialCustomer) {
  Reveal(h);
  Node* first = Main()->TutorialObject.get();
  ASSERT_NE(first, nullptr);
  Reveal(h);
  EXPECT_EQ(Main()->TutorialObject.get(), first);
  int tutorials = 0;
  for (Node* root : Counter()->rootNodes())
    tutorials += static_cast<int>(root->GetAllInChildren<TutorialCharacterAnim>(false).size());
  EXPECT_EQ(tutorials, 1);
}

}  // namespace
}  // namespace popcorn_endless_test
