// The endless cotton-candy counter inside the real lobby: the tutorial customer and its guided
// panel, candies built part by part and served, a wrong candy, lives, the game over with the best
// score, and the revive by the lobby's local rewarded video.
#include <gtest/gtest.h>

#include "EndlessPlay.h"
#include "support/LayoutMoment.h"

namespace cotton_endless_test {
namespace {

TEST_F(CottonCounter, TheTutorialGuidesThePanelAndHandsOverToTheCustomers) {
  ASSERT_TRUE(Core()->_IsTutorial);
  ASSERT_EQ(Core()->leftCustomer.size(), 5u);
  EXPECT_EQ(Core()->leftCustomer[0], Core()->stickes[2]);
  EXPECT_EQ(Core()->leftCustomer[1], Core()->shapes[1]);
  EXPECT_EQ(Core()->leftCustomer[2], Core()->decorateCandy[2]);
  EXPECT_EQ(Core()->leftCustomer[3], Core()->decorateFruit[0]);
  EXPECT_EQ(Core()->leftCustomer[4], Core()->flower[3]);
  // The tutorial customer walks in and thinks; the ordered stick is tappable 1.8 s after its group opened.
  Wait(h, 1.5 + 0.9 + 2.0);
  testing_support::ExpectGoodLayout("cottonCandyFun, the tutorial's stick");
  const auto order = Core()->leftCustomer;
  // Each chosen part opens the next group by itself.
  Choose("StickButton", order[0], false);
  EXPECT_EQ(Core()->selectedGroup, 1);
  Choose("ShapeButton", order[1], false);
  EXPECT_EQ(Core()->selectedGroup, 3);
  Choose("FruitButton", order[3], false);
  Choose("CandyButton", order[2], false);
  Choose("FlowerButton", order[4], false);
  EXPECT_TRUE(Core()->tutorialHandObj->activeSelf());
  testing_support::ExpectGoodLayout("cottonCandyFun, the tutorial's candy made");
  ServeTo("LeftCharacterCandy");
  EXPECT_FALSE(Core()->tutorialHandObj->activeSelf());
  EXPECT_EQ(Core()->score, 0);
  // The tutorial customer leaves; the first customer comes at once, the right one 3 s later.
  Wait(h, 1 + 0.9 + 1.6);
  EXPECT_FALSE(Core()->_IsTutorial);
  EXPECT_NE(Core()->firstCaracterCandy.get(), nullptr);
  EXPECT_EQ(Core()->leftCustomer.size(), 5u);
  EXPECT_EQ(Core()->secondCaracterCandy.get(), nullptr);
  Wait(h, 3.2);
  EXPECT_NE(Core()->secondCaracterCandy.get(), nullptr);
  Wait(h, 1.5 + 0.9 + 1.2);
  testing_support::ExpectGoodLayout("cottonCandyFun, two customers waiting");
}

TEST_F(CottonCounter, RightCandiesScoreWrongOnesCostLivesTheLastEndsTheGameAndAVideoRevives) {
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);  // walked in, cloud shown, servable
  ASSERT_TRUE(Core()->_IsFirstCustomer);
  Build(Core()->leftCustomer);
  testing_support::ExpectGoodLayout("cottonCandyFun, a candy made");
  ServeTo("LeftCharacterCandy");
  EXPECT_EQ(Core()->score, 5);
  EXPECT_EQ(Core()->scorText->text, "5");
  EXPECT_TRUE(engine::Log::Contains("first correct  : "));
  Wait(h, 1.2);  // the counter is reset

  // A candy with one wrong part: a life, and the dustbin opens.
  Wait(h, 1.5);
  ASSERT_TRUE(Core()->_IsSecondCustomer);
  auto wrong = Core()->rightCustomer;
  wrong[4] = *std::find_if(Core()->flower.begin(), Core()->flower.end(),
                           [&](const auto& f) { return f != Core()->rightCustomer[4]; });
  Build(wrong);
  ServeTo("RightCharacterCandy");
  EXPECT_EQ(Core()->lives, 2);
  EXPECT_EQ(Core()->livesCount->text, "2");
  EXPECT_FALSE(Core()->heartList[2]->enabled());
  EXPECT_TRUE(Core()->leftDustBin->enabled());
  // 2 s later the candy is back home with its parts; into the dustbin with it.
  Wait(h, 2.6);
  testing_support::ExpectGoodLayout("cottonCandyFun, the dustbin open");
  testing_support::Drag(h, testing_support::ScreenPointOf(Core()->candyDoneObj.get()),
                        testing_support::ScreenPointOf("DustbinCandyTarget"), 0.5, 3);
  Wait(h, 3);
  EXPECT_FALSE(Core()->leftDustBin->enabled());
  EXPECT_EQ(Core()->lives, 2);
  EXPECT_EQ(Core()->score, 5);

  // Two more losses end the game; the dialog comes 3 s later with the best score.
  auto* serve = DragAndDropCandy::Instance.get();
  serve->LivesDrecreseText();
  serve->LivesDrecreseText();
  EXPECT_EQ(Core()->lives, -1);
  serve->LivesDrecreseText();
  EXPECT_EQ(Core()->lives, -1);
  EXPECT_TRUE(Core()->_IsGameOver);
  Wait(h, 3.2);
  ASSERT_TRUE(DialogShown());
  testing_support::ExpectGoodLayout("cottonCandyFun, the game-over dialog");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreCottonCandyMiniGame", 0), 5);
  EXPECT_EQ(Dialog()->currentText->text, "5");

  Wait(h, 2.0);
  Node* revive = testing_support::Live("ReviveButton", Counter());
  ASSERT_NE(revive, nullptr);
  testing_support::Tap(h, testing_support::ScreenPointOf(revive), 2);
  for (int i = 0; i < 200 && !ads->WaitIdle(); ++i) h.Frame();
  for (int i = 0; i < 300 && DialogShown(); ++i) h.Frame();
  h.Frame();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Core()->lives, 3);
  EXPECT_EQ(Core()->score, 5);
  for (auto& heart : Core()->heartList) EXPECT_TRUE(heart->enabled());
  Wait(h, 1.5 + 0.9 + 1.2);
  EXPECT_FALSE(Core()->_IsGameOver);  // the new left customer's first cloud
  EXPECT_TRUE(Core()->_IsFirstCustomer);
}

TEST_F(CottonCounter, AnUnfinishedCandyCostsALifeComesBackWithItsPartsAndCanBeFinished) {
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);
  ASSERT_TRUE(Core()->_IsFirstCustomer);
  const auto order = Core()->leftCustomer;
  Choose("StickButton", order[0]);
  Choose("ShapeButton", order[1]);
  ServeTo("LeftCharacterCandy");
  // Both parts are ordered: the customer is cross and a life goes, but the dustbin stays shut.
  EXPECT_EQ(Core()->lives, 2);
  EXPECT_FALSE(Core()->leftDustBin->enabled());
  EXPECT_EQ(Core()->score, 0);
  Wait(h, 2.6);
  const engine::Vec3 home = Core()->resetCandyPos->position();
  EXPECT_NEAR(Core()->candyDoneObj->position().x, home.x, 1);
  EXPECT_NEAR(Core()->candyDoneObj->position().y, home.y, 1);
  EXPECT_EQ(Core()->stickImg->sprite, order[0]);
  EXPECT_EQ(Core()->CottonBag->sprite, order[1]);
  // Finished, the same candy is served.
  Choose("FruitButton", order[3]);
  Choose("CandyButton", order[2]);
  Choose("FlowerButton", order[4]);
  ServeTo("LeftCharacterCandy");
  EXPECT_EQ(Core()->score, 5);
  EXPECT_EQ(Core()->lives, 2);
}

TEST_F(CottonCounter, ACustomerNobodyServesTimesOutOnceItsLastHeartDimsCostsOneLifeAndIsReplaced) {
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);
  CloudAnimBase* customer = LeftCustomer();
  ASSERT_NE(customer, nullptr);
  const engine::Ref<Node> timedOut = customer->node();
  const double first = UntilHeartDims(customer, 0);
  EXPECT_NEAR(UntilHeartDims(customer, 1) - first, customer->delayCustomerLives, 0.05);
  EXPECT_FLOAT_EQ(HeartAlpha(customer, 0), 0.5f);
  const double runOut = UntilHeartDims(customer, 2);
  EXPECT_NEAR(runOut - first, 2 * customer->delayCustomerLives, 0.05);
  EXPECT_TRUE(customer->_DoneCustomerProgess) << "timed out as the last heart's dimming starts";
  // The cloud closes (the order is gone 1.6 s on); the life goes 2 s after the time-out.
  WaitUntil(runOut + 1.7);
  EXPECT_FALSE(Core()->_IsFirstCustomer);
  EXPECT_TRUE(Core()->leftCustomer.empty());
  EXPECT_EQ(Core()->lives, 3);
  WaitUntil(runOut + 2.1);
  EXPECT_EQ(Core()->lives, 2);
  EXPECT_FALSE(Core()->heartList[2]->enabled());
  // Replaced a second later, and only once (the right customer's own time-out comes 3 s after this one's).
  WaitUntil(runOut + 3.1);
  EXPECT_FALSE(timedOut);
  const engine::Ref<Node> next = Core()->firstCaracterCandy;
  ASSERT_TRUE(next);
  WaitUntil(runOut + 4.8);
  EXPECT_EQ(Core()->firstCaracterCandy.get(), next.get());
  EXPECT_EQ(Core()->lives, 2);
}

// A finished candy whose customer ran out of patience is wanted by nobody: the dustbin opens for
// it, and into the dustbin it costs no life (the time-out's own life goes, no other).
TEST_F(CottonCounter, AFinishedCandyWhoseCustomerTimedOutGoesIntoTheDustbinWithoutALife) {
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);
  CloudAnimBase* customer = LeftCustomer();
  ASSERT_NE(customer, nullptr);
  Build(Core()->leftCustomer);
  ASSERT_FALSE(Core()->leftDustBin->enabled());
  const double runOut = UntilHeartDims(customer, 2);
  ASSERT_TRUE(customer->_DoneCustomerProgess);
  EXPECT_TRUE(Core()->leftDustBin->enabled()) << "open for the candy nobody wants";
  WaitUntil(runOut + 2.1);
  ASSERT_EQ(Core()->lives, 2);
  testing_support::Drag(h, testing_support::ScreenPointOf(Core()->candyDoneObj.get()),
                        testing_support::ScreenPointOf("DustbinCandyTarget"), 0.5, 3);
  // Before the right customer's own time-out costs its life (3 s after this one's).
  WaitUntil(runOut + 4.5);
  EXPECT_EQ(Core()->lives, 2);
  WaitUntil(runOut + 6);
  EXPECT_FALSE(Core()->leftDustBin->enabled());
  EXPECT_FALSE(Core()->stickImg->sprite) << "the counter takes a new candy";
  EXPECT_EQ(Core()->score, 0);
}

// A served customer walks back and is replaced once: its successor walks in, stays and is the one
// that can be served next (the candy's own replacement after the walk-back leaves it alone).
TEST_F(CottonCounter, AServedCustomerIsReplacedOnceAndItsSuccessorStays) {
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);
  Build(Core()->leftCustomer);
  const engine::Ref<Node> served = Core()->firstCaracterCandy;
  ServeTo("LeftCharacterCandy");
  ASSERT_EQ(Core()->score, 5);
  Wait(h, 4);
  EXPECT_FALSE(served);
  const engine::Ref<Node> next = Core()->firstCaracterCandy;
  ASSERT_TRUE(next);
  Wait(h, 4);
  EXPECT_TRUE(next);
  EXPECT_EQ(Core()->firstCaracterCandy.get(), next.get());
  EXPECT_TRUE(Core()->_IsFirstCustomer) << "the successor can be served";
}

// A right candy brought a moment before the customer's last heart dims is served: the customer
// waits no more and costs no life. Brought after that heart began to dim, it finds a customer that
// has timed out and is leaving: the candy is not taken, and the time-out costs its life.
struct LateCandy {
  double afterRunOut;  // when the candy reaches the customer, from the start of its last heart's dimming
  bool served;
};
void PrintTo(const LateCandy& c, std::ostream* os) {
  *os << c.afterRunOut << " s after the run-out, " << (c.served ? "served" : "not taken");
}
struct CottonCounterLateCandy : CottonCounter, ::testing::WithParamInterface<LateCandy> {};

TEST_P(CottonCounterLateCandy, AServedCustomerCostsNoLifeATimedOutOneTakesNoCandy) {
  const LateCandy c = GetParam();
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);
  CloudAnimBase* customer = LeftCustomer();
  ASSERT_NE(customer, nullptr);
  const auto order = Core()->leftCustomer;
  const double runOut = UntilHeartDims(customer, 1) + customer->delayCustomerLives;
  Build(order);
  WaitUntil(runOut + c.afterRunOut - 0.5);  // the candy's drag takes 0.5 s
  ServeTo("LeftCharacterCandy");
  EXPECT_EQ(Core()->score, c.served ? 5 : 0);
  // Past the time-out's life (2 s after the run-out), before the right customer's own (3 s later).
  WaitUntil(runOut + 4.5);
  EXPECT_EQ(Core()->lives, c.served ? 3 : 2);
  EXPECT_EQ(Core()->score, c.served ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheLastHeart, CottonCounterLateCandy,
                         ::testing::Values(LateCandy{-0.9, true}, LateCandy{1.2, false}));

// Pictures at 1280 x 720: the tutorial customer and its guided panel, a candy built for a
// customer, and the game-over dialog (cotton_counter_*.png).
struct CottonCounterScreens : CottonCounter {
  std::unique_ptr<engine::Display> display;
  void SetUp() override {
    display = std::make_unique<engine::Display>(testing_support::PictureScreen());
    h.engine().RemoveSystem("render.draw");
    CottonCounter::SetUp();
  }
  void Take(const std::string& name) { EXPECT_TRUE(testing_support::Screenshot("cotton_counter_" + name + ".png")); }
};

TEST_F(CottonCounterScreens, TutorialBuiltCandyAndGameOver) {
  ASSERT_TRUE(display->ok());
  Wait(h, 1.5 + 0.9 + 2.0);
  Take("01_tutorial");
  PlayTheTutorial();
  Wait(h, 1.5 + 0.9 + 1.2);
  const auto order = Core()->leftCustomer;
  Choose("StickButton", order[0]);
  Choose("ShapeButton", order[1]);
  Choose("FruitButton", order[3]);
  Choose("CandyButton", order[2]);
  Choose("FlowerButton", order[4]);
  EXPECT_EQ(Core()->flowerImg->sprite, order[4]);
  Take("02_built");
  for (int i = 0; i < 3; ++i) DragAndDropCandy::Instance->LivesDrecreseText();
  Wait(h, 3.4);
  ASSERT_TRUE(DialogShown());
  Take("03_game_over");
}

}  // namespace
}  // namespace cotton_endless_test
