// The popcorn level played through its real components: the three customers with their orders, the
// unlocks and the level-complete popup, the stations' rules (only the ordered piece is taken, a
// piece let go elsewhere goes home, the machine answers only in its phase and is emptied by the
// scoop), the toppings and the one cheese hand, and how each box size shows in the bubble and takes
// its topping.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Particles.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace popcorn_test {
namespace {

using Games::GameName;

bool Near(engine::Vec3 a, engine::Vec3 b, float eps = 0.5f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

engine::Vec2 SizeOf(const Node* n) { return n->Get<engine::ui::RectLayout>()->sizeDelta(); }

struct PopcornLevel : ::testing::Test {
  Harness h;
  Games::Lobby::GameHandler* store = nullptr;

  void SetUp() override {
    engine::Random::Seed(11);
    engine::Log::SetEcho(false);
    store = MakeUnlockStore();
    h.Frame();
    LoadLevel(h);
    FinishIntro(h);
  }
  void TearDown() override { engine::Log::SetEcho(true); }

  // Plays the current order up to the topping phase.
  void ToToppings() {
    MakePopcorn(h);
    Wait(h, 0.6);
    ASSERT_EQ(Main()->currentPhase, 6);
  }
};

TEST_F(PopcornLevel, ThreeCustomersOrderTheirBoxesAndToppingsThenTheLevelUnlocksAndShowsItsPopup) {
  struct Order {
    int box, topping;
    bool cheesePicture;
  };
  const Order orders[] = {{0, 1, true}, {1, 0, false}, {2, 1, true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    PopcornCustomer* c = i == 0   ? static_cast<PopcornCustomer*>(CharacterAnim::Instance.get())
                         : i == 1 ? static_cast<PopcornCustomer*>(SecondCharacterAnim::Instance.get())
                                  : static_cast<PopcornCustomer*>(::ThirdCharacterAnim::Instance.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Main()->popcornIndex, orders[i].box);
    EXPECT_EQ(Main()->popcornItemsIndex, orders[i].topping);
    // The bubble shows the order, opaque once it stands at the counter.
    EXPECT_EQ(c->popcornBoxImg->sprite, Main()->popcornBox[orders[i].box]);
    EXPECT_EQ(c->popcornItemImg->sprite, Main()->popcornItemsList[orders[i].topping]);
    EXPECT_EQ(c->cheeseImg->enabled(), orders[i].cheesePicture);
    ASSERT_FALSE(store->IsGameUnlocked(GameName::CoffeeMaker));
    PlayOrder(h);
    EXPECT_FLOAT_EQ(c->popUpImg->color.a, 1);
    // The served customer's own figure is happy.
    auto playing = c->characterImg->tracks()->GetCurrent(0);
    EXPECT_EQ(playing ? playing->name() : std::string(), "Happy");
    if (i < 2) {
      WaitForNextCustomer(h);
      EXPECT_EQ(Main()->currentPhase, 0);
    }
  }
  EXPECT_FALSE(store->IsGameUnlocked(GameName::CoffeeMaker));
  // The walk-out begins 2 s after the serve: the unlocks at once, the popup 2.5 s later.
  for (int step = 0; step < 180 && !store->IsGameUnlocked(GameName::CoffeeMaker); ++step) h.Frame();
  EXPECT_TRUE(store->IsGameUnlocked(GameName::CoffeeMaker));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::popcornMakerFun));
  EXPECT_TRUE(engine::Log::Contains("un lock"));
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  Wait(h, 2.3);
  EXPECT_FALSE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Wait(h, 0.4);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  // Nothing starts play again.
  EXPECT_EQ(Live("Large"), nullptr);
}

TEST_F(PopcornLevel, TheOrderedBoxAloneStaysOnTheStandAndAnyOtherGoesBackToTheRowLook) {
  // The first customer orders the large box.
  Node* medium = Live("Medium");
  ASSERT_NE(medium, nullptr);
  const engine::Vec3 home = medium->position();
  Put(h, "Medium", "BoxStand");
  EXPECT_EQ(Main()->currentPhase, 0);
  EXPECT_TRUE(Near(medium->position(), home));
  EXPECT_EQ(SizeOf(medium), engine::Vec2(static_cast<float>(Main()->popcronBoxbaseWidth),
                                         static_cast<float>(Main()->popcornBoxbaseHeight)));
  EXPECT_EQ(medium->Get<BoxDrag>()->largeBox->sprite, medium->Get<BoxDrag>()->originalImg);

  // Pressed and let go without a move: it stays and looks as in the row.
  Node* small = Live("Small");
  testing_support::Tap(h, testing_support::ScreenPointOf(small), 3);
  h.Frames(2);
  EXPECT_EQ(SizeOf(small), engine::Vec2(static_cast<float>(Main()->popcronBoxbaseWidth),
                                        static_cast<float>(Main()->popcornBoxbaseHeight)));

  Put(h, "Large", "BoxStand");
  EXPECT_EQ(Main()->currentPhase, 1);
  Node* large = Live("Large");
  EXPECT_TRUE(Near(large->position(), TargetObjects::Instance->popcornBoxTargetPos->node()->position()));
  EXPECT_EQ(SizeOf(large), engine::Vec2(200, 232));
  // The row can no longer be dragged.
  EXPECT_FALSE(medium->Get<engine::ui::Draggable>()->enabled());
}

TEST(PopcornLevelStart, BoxesWaitForTheCustomerAndTheMachineAnswersOnlyInItsPhase) {
  Harness h;
  engine::Log::SetEcho(false);
  LoadLevel(h);
  Wait(h, 2.7);
  Press(h, "DoneButton");
  Wait(h, 0.5 + 0.3);
  // The row is there, but its boxes wait for the customer's walk.
  ASSERT_NE(Live("Large"), nullptr);
  Put(h, "Large", "BoxStand");
  EXPECT_EQ(Main()->currentPhase, 0);
  Press(h, "PopcornButton");
  Wait(h, 2.0);
  EXPECT_EQ(Main()->currentPhase, 0);
  Put(h, "Large", "BoxStand");
  EXPECT_EQ(Main()->currentPhase, 1);
  engine::Log::SetEcho(true);
}

TEST_F(PopcornLevel, TheMachineRunsOnceFromItsButtonAndLetsTheSecondScoopFillAtItsOutlet) {
  Put(h, "Large", "BoxStand");
  Wait(h, 0.6);
  Put(h, "ScoopPhaseOne(Clone)", "CornTubTarget");
  Wait(h, 1.1);
  // The corn scoop let go beside the inlet goes back to the tub.
  Node* corn = Live("ScoopPhaseTwo(Clone)");
  ASSERT_NE(corn, nullptr);
  const engine::Vec3 tub = corn->position();
  testing_support::DragTo(h, "ScoopPhaseTwo(Clone)", "Counter0", 0.4, Level());
  EXPECT_TRUE(Near(corn->position(), tub));
  Put(h, "ScoopPhaseTwo(Clone)", "MachineInlet");
  Wait(h, 1.6);
  ASSERT_EQ(Main()->currentPhase, 3);
  EXPECT_FLOAT_EQ(Main()->tapTutorial->alpha, 1);
  Press(h, "PopcornButton");
  h.Frames(2);
  Press(h, "PopcornButton");
  EXPECT_FLOAT_EQ(Main()->tapTutorial->alpha, 0);
  Wait(h, 2.5);
  EXPECT_EQ(Main()->currentPhase, 4);
  Put(h, "ScoopPhaseFour(Clone)", "MachineOutlet");
  EXPECT_EQ(Main()->currentPhase, 5);
}

// Which effect the pour into the box plays follows the ordered size.
TEST_F(PopcornLevel, TheLargeBoxGetsTheRedStarsAndTheMediumThePlainPour) {
  for (int order = 0; order < 2; ++order) {
    SCOPED_TRACE(order);
    ToPour(h);
    Put(h, "ScoopPhaseFive(Clone)", "BoxOnStand");
    const bool large = order == 0;
    EXPECT_EQ(Main()->RedPopcornBoxParrticle->particleCount() > 0, large);
    EXPECT_EQ(Main()->cornPhaseFive->particleCount() > 0, !large);
    Wait(h, 1.6 + 0.6);
    AddTopping(h);
    Serve(h);
    WaitForNextCustomer(h);
  }
}

TEST_F(PopcornLevel, CheeseNeedsTheGraterFirstAndTheShakerGoesBack) {
  ToToppings();
  auto* set = PopcornItemsParent::Instance.get();
  ASSERT_NE(set, nullptr);
  Node* cheese = set->cheese.get();
  const engine::Vec3 cheeseHome = cheese->position();
  Put(h, "Cheese", "ToppingSpot");
  EXPECT_TRUE(Near(cheese->position(), cheeseHome));
  Node* shaker = set->chatBottle.get();
  const engine::Vec3 shakerHome = shaker->position();
  Put(h, "Chat", "ToppingSpot");
  EXPECT_TRUE(Near(shaker->position(), shakerHome));
  EXPECT_EQ(Main()->currentPhase, 6);
  Put(h, "Grater", "ToppingSpot");
  EXPECT_EQ(Main()->currentPhase, 6);
  Put(h, "Cheese", "ToppingSpot");
  EXPECT_TRUE(engine::Log::Contains("kill tutoril"));
  Wait(h, 2.1);
  EXPECT_EQ(Main()->currentPhase, 7);
  // The grated cheese lies on the served box.
  EXPECT_TRUE(Main()->cheeseMasala->enabled());
  EXPECT_EQ(Main()->cheeseMasala->node()->parent(), Main()->customerPopcornBox.get());
}

TEST_F(PopcornLevel, ChatMasalaOrderLetsTheCheeseItemsMoveButTakesOnlyTheShaker) {
  PlayOrder(h);
  WaitForNextCustomer(h);
  ASSERT_EQ(Main()->popcornItemsIndex, 0);
  ToToppings();
  auto* set = PopcornItemsParent::Instance.get();
  for (const char* item : {"Grater", "Cheese"}) {
    SCOPED_TRACE(item);
    Node* n = Live(item);
    ASSERT_NE(n, nullptr);
    const engine::Vec3 home = n->position();
    Put(h, item, "ToppingSpot");
    EXPECT_TRUE(Near(n->position(), home));
    EXPECT_EQ(Main()->currentPhase, 6);
  }
  Put(h, "Chat", "ToppingSpot");
  EXPECT_FALSE(set->chatBottle->activeSelf());
  Wait(h, 2.1);
  EXPECT_EQ(Main()->currentPhase, 7);
  EXPECT_TRUE(Main()->chatMasala->enabled());
  EXPECT_FALSE(Main()->cheeseMasala->enabled());
}

// The cheese hand shows one way at a time: first the grater's, then, once the grater is placed,
// the cheese's (two items driving one hand made it jump between them).
TEST_F(PopcornLevel, TheCheeseHandShowsTheGraterThenTheCheese) {
  ToToppings();
  Wait(h, 2.1);
  auto* set = PopcornItemsParent::Instance.get();
  auto* grater = set->cheeseGrater->Get<PopcornItemsDrag>();
  auto* cheese = set->cheese->Get<PopcornItemsDrag>();
  EXPECT_TRUE(grater->mySequence.IsActive());
  EXPECT_FALSE(cheese->mySequence.IsActive());
  Node* hand = Main()->cheeseTutorialHand.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->Get<engine::ui::Image>()->enabled());
  Put(h, "Grater", "ToppingSpot");
  EXPECT_FALSE(grater->mySequence.IsActive());
  EXPECT_TRUE(cheese->mySequence.IsActive());
  Put(h, "Cheese", "ToppingSpot");
  h.Frame();
  EXPECT_EQ(Main()->cheeseTutorialHand.get(), nullptr);
}

// Every step turns the shared hand a little more: after a cheese order's hints, +10 degrees.
TEST_F(PopcornLevel, TheHandsTurnAddsUpOverACheeseOrder) {
  const float before = Main()->tutorial->node()->localEulerAngles().z;
  PlayOrder(h);
  EXPECT_NEAR(Main()->tutorial->node()->localEulerAngles().z - before, 10, 0.01);
}

// The rows of a box drawing of size `code` shown in the screen rectangle `r` where its popcorn is:
// from the top of the heap down to the box's rim. The drawings share a 200 x 280 frame that fills
// the rectangle's height; a box stands on row 276 of it, 200 rows high at its scale, with a heap of
// about 70 rows at that scale over its rim.
struct PopcornRows {
  float top, rim;
  float boxWidth;  // the width of the box at its rim
};
PopcornRows PopcornOf(const engine::ui::Rect& r, int code) {
  const float s = Games::Popcorn::kBoxDrawnScale[code];
  const float f = r.height / 280;
  const float rim = r.y + f * (276 - 200 * s);
  return {rim - f * 70 * s, rim, f * 170 * s};
}

engine::ui::Rect ScreenRect(const Node* n) { return n->Get<engine::ui::RectLayout>()->screenRect(); }

// Each box size reads apart in the bubble (a medium box looked like a large one), and the extra cheese
// in the bubble and the topping on the served box lie on the popcorn of the box ordered, as wide as
// that box (they stood where the large box's popcorn is, floating over the smaller ones).
TEST_F(PopcornLevel, EachBoxSizeShowsInTheBubbleAndItsToppingLiesOnItsPopcorn) {
  float largerBox = 0;  // the drawn height of the bubble's box of the size before
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    PopcornCustomer* c = i == 0   ? static_cast<PopcornCustomer*>(CharacterAnim::Instance.get())
                         : i == 1 ? static_cast<PopcornCustomer*>(SecondCharacterAnim::Instance.get())
                                  : static_cast<PopcornCustomer*>(::ThirdCharacterAnim::Instance.get());
    ASSERT_NE(c, nullptr);
    const int code = Main()->popcornIndex;
    ASSERT_EQ(code, i) << "the level orders large, medium, small";
    const engine::ui::Rect bubbleBox = ScreenRect(c->popcornBoxImg->node());
    const float drawn = bubbleBox.height / 280 * 200 * Games::Popcorn::kBoxDrawnScale[code];
    if (i > 0) {
      EXPECT_GT(largerBox, 1.3f * drawn) << "the bigger box of the order before is clearly bigger";
    }
    largerBox = drawn;
    if (c->cheeseImg->enabled()) {
      const PopcornRows rows = PopcornOf(bubbleBox, code);
      const engine::ui::Rect cheese = ScreenRect(c->cheeseImg->node());
      EXPECT_GE(cheese.center().y, rows.top) << "the bubble's cheese is on the popcorn";
      EXPECT_LE(cheese.center().y, rows.rim);
      EXPECT_LE(cheese.width, 1.05f * rows.boxWidth);
    }

    MakePopcorn(h);
    AddTopping(h);
    ASSERT_EQ(Main()->currentPhase, 7);
    const PopcornRows rows = PopcornOf(ScreenRect(Main()->FilledBox(code)), code);
    engine::ui::Image* topping = Main()->popcornItemsIndex == 1 ? Main()->cheeseMasala.get() : Main()->chatMasala.get();
    ASSERT_TRUE(topping->enabled());
    const engine::ui::Rect on = ScreenRect(topping->node());
    EXPECT_GE(on.center().y, rows.top) << "the topping is on the popcorn";
    EXPECT_LE(on.center().y, rows.rim);
    EXPECT_LE(on.width, 1.05f * rows.boxWidth);
    Serve(h);
    if (i < 2) WaitForNextCustomer(h);
  }
}

// The popcorn scooped out at the outlet leaves the machine's dome empty (it stayed there until the
// next box).
TEST_F(PopcornLevel, ThePopcornScoopedOutLeavesTheMachineEmpty) {
  ToPour(h);
  Node* popped = Main()->machineAnim->node()->Find("Body/Popped");
  ASSERT_NE(popped, nullptr);
  ASSERT_EQ(Main()->currentPhase, 5);
  Wait(h, 0.5);
  EXPECT_FLOAT_EQ(popped->localScale().x, 0);
  popcorn_play::Pour(h, Level());
  EXPECT_FLOAT_EQ(popped->localScale().x, 0);
}

TEST(PopcornLevelAlone, WithoutTheLobbyTheLevelStillCompletesWithoutUnlocking) {
  Harness h;
  engine::Log::SetEcho(false);
  LoadLevel(h);
  FinishIntro(h);
  for (int i = 0; i < 3; ++i) {
    PlayOrder(h);
    if (i < 2) WaitForNextCustomer(h);
  }
  Wait(h, 1 + 0.5 + 0.5 + 2.5 + 0.3);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  EXPECT_FALSE(engine::Log::Contains("un lock"));
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace popcorn_test
