// The fast-food counter played through its real components: the tutorial customer at every start,
// the two slots and their dish kinds, serves, wrong serves, the dustbin, time-outs, the game over
// with its dialog and best score, the revive, and the faults the counter mends.
#include <gtest/gtest.h>

#include <set>

#include "CounterPlay.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Group.h"
#include "shell/views/UIPopUPMenu.h"
#include "support/LayoutMoment.h"

namespace counter_test {
namespace {

bool DragOn(const engine::Component* c) {
  auto* d = c ? c->node()->Get<engine::ui::Draggable>() : nullptr;
  return d && d->enabled();
}

int Customers(bool left) {
  auto* a = MiniGameTargetManager::Instance.get();
  Node* base = left ? a->leftCustomerBasePos.get() : a->rightCusomerBasePos->node();
  int alive = 0;
  for (const auto& c : base->children())
    if (!c->destroyPending()) ++alive;
  return alive;
}

// ---- the tutorial and the start of play

// Seeds that give the tutorial customer each of its three dishes (never a hot dog).
struct TutorialCase {
  unsigned seed;
  MainItemType dish;
};

class TutorialSeeds : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialSeeds, TutorialCustomerIsServedThenTwoCustomersFollow) {
  Harness h;
  engine::Random::Seed(GetParam().seed);
  LoadCounter(h);
  Reveal(h);
  ASSERT_TRUE(Main()->isTutorial);
  auto* tutorial = LeftCustomerAnim::Instance.get();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->type, GetParam().dish);
  Wait(h, 1.3);
  // The order is up, without hearts; no slot takes serves and the right slot stays empty.
  EXPECT_FALSE(OrderOf(true).empty());
  EXPECT_FALSE(tutorial->healthPanel->activeSelf());
  Wait(h, 3);
  EXPECT_FALSE(Main()->_isFirstCustomer);
  EXPECT_EQ(RightCustomerAnim::Instance.get(), nullptr);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->score, 0);

  PlayOrder(h, OrderOf(true));
  ASSERT_TRUE(DragOn(Dish()));
  Serve(h, "TutorialCustomerTarget");
  EXPECT_EQ(Main()->score, 0);  // the tutorial scores nothing
  Wait(h, 2 * 0.5 + 1 + 0.5 + 1.0 + 1.5 + 0.1);
  // The tutorial is over: a new left customer walks in at once, the right one 3 s later.
  EXPECT_FALSE(Main()->isTutorial);
  EXPECT_NE(LeftCustomerAnim::Instance.get(), tutorial);
  EXPECT_EQ(RightCustomerAnim::Instance.get(), nullptr);
  Wait(h, 3.0);
  EXPECT_NE(RightCustomerAnim::Instance.get(), nullptr);
  EXPECT_EQ(Customers(true), 1);
  EXPECT_EQ(Customers(false), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialSeeds,
                         ::testing::Values(TutorialCase{1, MainItemType::Sandwich}, TutorialCase{2, MainItemType::Burger},
                                           TutorialCase{5, MainItemType::FrechFries}));

// A new kind never equals the other slot's last kind: a draw equal to it moves up by one, so a
// hot dog comes only from a burger drawn against a burger.
struct KindCase {
  MainItemType otherLast;
  std::set<MainItemType> possible;
};

class SlotKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(SlotKinds, LeftKindSkipsTheRightSlotsLastKind) {
  const KindCase k = GetParam();
  Harness h;
  engine::Random::Seed(3);
  LoadCounter(h);
  h.Frames(2);
  std::set<MainItemType> seen;
  for (int i = 0; i < 60; ++i) {
    Main()->secondPopcornIndex = static_cast<int>(k.otherLast);
    Main()->CreateLeftCustomer();
    seen.insert(LeftCustomerAnim::Instance->type);
    EXPECT_EQ(Main()->popcornIndex, static_cast<int>(LeftCustomerAnim::Instance->type));
    engine::Destroy(Main()->leftCustomer);
    h.Frame();
  }
  EXPECT_EQ(seen, k.possible);
}

using MT = MainItemType;
INSTANTIATE_TEST_SUITE_P(Kinds, SlotKinds,
                         ::testing::Values(KindCase{MT::FrechFries, {MT::Sandwich, MT::Burger}},
                                           KindCase{MT::Sandwich, {MT::FrechFries, MT::Burger}},
                                           KindCase{MT::Burger, {MT::FrechFries, MT::Sandwich, MT::HotDog}},
                                           KindCase{MT::HotDog, {MT::FrechFries, MT::Sandwich, MT::Burger}}));

// ---- serving

struct CounterPlay : ::testing::Test {
  Harness h;
  double made = 0;  // when the first left customer after the tutorial was made
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(7);
    Games::FastFood::FillingSeed::source = [] { return 777u; };
    LoadCounter(h);
    Reveal(h);
    made = PlayTutorial(h);
    ASSERT_FALSE(Main()->isTutorial);
    WaitUntilServable(h);
    ASSERT_TRUE(Main()->_isFirstCustomer);
  }
  void TearDown() override {
    Games::FastFood::FillingSeed::source = nullptr;
    engine::Log::SetEcho(true);
  }

  // A dish for the left order built and dropped on the right customer (not its order).
  void WrongServeToTheRight() {
    Wait(h, 3.0);
    ASSERT_TRUE(Main()->_IsSecondCustomer);
    PlayOrder(h, OrderOf(true));
    ASSERT_NE(Dish()->dishResult, DishResult::RightCustomer);
    Serve(h, TargetOf(false));
  }
};

TEST_F(CounterPlay, CorrectServeScoresFiveAndTheCustomerIsReplaced) {
  CustomerAnimBase* served = LeftCustomerAnim::Instance.get();
  PlayOrder(h, OrderOf(true));
  ASSERT_EQ(Dish()->dishResult, DishResult::LeftCustomer);
  Serve(h, TargetOf(true));
  EXPECT_EQ(Main()->score, 5);
  EXPECT_EQ(Main()->scorText->text, "5");
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_FALSE(DragOn(Dish()));
  // The slot stops taking serves d later; the next customer comes d + 1 s + 1.5 s after the serve.
  Wait(h, 0.6);
  EXPECT_FALSE(Main()->_isFirstCustomer);
  Wait(h, 2.5);
  EXPECT_NE(LeftCustomerAnim::Instance.get(), served);
  EXPECT_EQ(Customers(true), 1);
  // The dish is back at rest, empty, with a new start shelf.
  WaitForNextDish(h);
  EXPECT_EQ(MiniGameTargetManager::Instance->dishPos->childCount(), 0);
  EXPECT_FLOAT_EQ(Main()->dish->Get<engine::ui::Group>()->alpha, 1);
  EXPECT_NE(Live("FriesBox"), nullptr);
}

TEST_F(CounterPlay, WrongServeCostsALifeOpensTheBinAndTheDishComesBack) {
  WrongServeToTheRight();
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_FALSE(Main()->heartList[2]->enabled());
  EXPECT_TRUE(Main()->heartList[1]->enabled());
  EXPECT_TRUE(Main()->DustBin->enabled());
  EXPECT_EQ(Main()->score, 0);
  // The right customer does not leave.
  EXPECT_TRUE(Main()->_IsSecondCustomer);
  Wait(h, 2.1);
  auto* a = MiniGameTargetManager::Instance.get();
  EXPECT_NEAR(Main()->dish->position().x, a->dishBasePos->position().x, 1);
  EXPECT_TRUE(DragOn(Dish()));
  // Still the left customer's dish: served there it scores.
  Serve(h, TargetOf(true));
  EXPECT_EQ(Main()->score, 5);
}

TEST_F(CounterPlay, BinningClosesTheBinAndCostsNothing) {
  WrongServeToTheRight();
  Wait(h, 2.1 + 0.6);
  DragOnto(h, "Dish", "DustbinMouth");
  EXPECT_FALSE(DragOn(Dish()));
  Wait(h, 1.0 + 1.0 + 0.1);
  // Fallen below the screen (world height -50) and still open until 3 s after the drop.
  EXPECT_NEAR(Main()->dish->position().y, -50, 1);
  EXPECT_TRUE(Main()->DustBin->enabled());
  Wait(h, 1.0);
  EXPECT_FALSE(Main()->DustBin->enabled());
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_EQ(Main()->score, 0);
  WaitForNextDish(h);
  EXPECT_EQ(MiniGameTargetManager::Instance->dishPos->childCount(), 0);
  EXPECT_NE(Live("BurgerBreadDown"), nullptr);
}

// The time-out comes the walk, 0.5 s and the wait before each heart after the customer's first
// frame; it costs a life and the next customer comes once it has walked out.
TEST_F(CounterPlay, ACustomerWhosePatienceRunsOutCostsALife) {
  CustomerAnimBase* waiting = LeftCustomerAnim::Instance.get();
  const double timeOut = made + Patience();
  Wait(h, timeOut - engine::Time::time() - 0.2);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_TRUE(Main()->_isFirstCustomer);
  Wait(h, 0.4);
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_EQ(LeftCustomerAnim::Instance.get(), waiting);
  EXPECT_TRUE(waiting->_DoneCustomerProgess);
  Wait(h, LeaveToNext());
  EXPECT_NE(LeftCustomerAnim::Instance.get(), waiting);
  EXPECT_EQ(Customers(true), 1);
}

// A timed-out customer walks back out to where it came from, as a served one does, before the next
// one takes its place: it does not vanish where it stood.
TEST_F(CounterPlay, ATimedOutCustomerWalksOutBeforeTheNextComes) {
  CustomerAnimBase* waiting = LeftCustomerAnim::Instance.get();
  const double timeOut = made + Patience();
  Wait(h, timeOut + Main()->Delayanim + 1.0 + Main()->customerSwipAnim + 0.1 - engine::Time::time());
  ASSERT_EQ(Main()->lives, 2);
  ASSERT_EQ(LeftCustomerAnim::Instance.get(), waiting);
  EXPECT_FALSE(waiting->node()->destroyPending());
  EXPECT_NEAR(waiting->node()->position().x, MiniGameTargetManager::Instance->leftCustomerBasePos->position().x, 1);
  Wait(h, timeOut + LeaveToNext() + 0.1 - engine::Time::time());
  EXPECT_NE(LeftCustomerAnim::Instance.get(), waiting);
  EXPECT_EQ(Customers(true), 1);
}

// A dish is judged where it is served: the right customer's dish, finished while the left customer
// still waited, is a right serve after the left one has run out of patience and left.
TEST_F(CounterPlay, ARightDishScoresAfterTheOtherCustomerHasLeft) {
  Wait(h, 3.0);
  ASSERT_TRUE(Main()->_IsSecondCustomer);
  CustomerAnimBase* right = RightCustomerAnim::Instance.get();
  PlayOrder(h, OrderOf(false));
  ASSERT_EQ(Dish()->dishResult, DishResult::RightCustomer);
  Wait(h, made + Patience() + Main()->Delayanim + 0.1 - engine::Time::time());
  ASSERT_EQ(Main()->lives, 2) << "the left customer has timed out";
  ASSERT_EQ(RightCustomerAnim::Instance.get(), right);
  Serve(h, TargetOf(false));
  EXPECT_EQ(Main()->score, 5);
  EXPECT_EQ(Main()->lives, 2);
}

// A finished dish that nobody wants (its customer has left, or it was made wrong) can go into the
// dustbin at no cost; a dish a waiting customer ordered leaves the dustbin shut.
struct BinCase {
  const char* name;
  bool right;           // the dish of the right customer's order (else the left one's)
  bool customerLeaves;  // that customer times out once its dish is made (the left one 3 s before)
  bool otherSauce;      // the order made with the other sauce
  bool binOpens;
  int livesAfter;
};

class UnwantedDish : public CounterPlay, public ::testing::WithParamInterface<BinCase> {};

std::vector<StuffItemType> WithTheOtherSauce(std::vector<StuffItemType> order) {
  for (StuffItemType& k : order)
    if (k == StuffItemType::greenSouce || k == StuffItemType::redSouce)
      k = k == StuffItemType::greenSouce ? StuffItemType::redSouce : StuffItemType::greenSouce;
  return order;
}

TEST_P(UnwantedDish, GoesIntoTheDustbinAtNoCost) {
  const BinCase c = GetParam();
  Wait(h, Main()->callSecondCustomer);
  ASSERT_TRUE(Main()->_IsSecondCustomer);
  PlayOrder(h, c.otherSauce ? WithTheOtherSauce(OrderOf(!c.right)) : OrderOf(!c.right));
  ASSERT_TRUE(DragOn(Dish()));
  const double madeThere = made + (c.right ? Main()->callSecondCustomer : 0);
  if (c.customerLeaves) Wait(h, madeThere + Patience() + Main()->Delayanim + 0.1 - engine::Time::time());
  ASSERT_EQ(Main()->lives, c.livesAfter);
  EXPECT_EQ(Main()->DustBin->enabled(), c.binOpens);
  if (!c.binOpens) return;
  DragOnto(h, "Dish", "DustbinMouth");
  EXPECT_FALSE(DragOn(Dish()));
  Wait(h, 1.0 + 2.0 + 0.1);
  EXPECT_FALSE(Main()->DustBin->enabled());
  WaitForNextDish(h);
  EXPECT_EQ(Main()->lives, c.livesAfter);
  EXPECT_EQ(Main()->score, 0);
  EXPECT_EQ(MiniGameTargetManager::Instance->dishPos->childCount(), 0);
  EXPECT_NE(Live("BurgerBreadDown"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dishes, UnwantedDish,
                         ::testing::Values(BinCase{"ItsCustomerLeft", true, true, false, true, 1},
                                           BinCase{"MadeWrong", false, false, true, true, 3},
                                           BinCase{"OrderedByAWaitingCustomer", false, false, false, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A customer served just before its patience ends leaves happy: no life is lost, and only one
// customer takes its place (not one for the serve and one more for the time-out).
TEST_F(CounterPlay, AServedCustomerNoLongerTimesOut) {
  CustomerAnimBase* first = LeftCustomerAnim::Instance.get();
  // Close to the end of its patience: served a moment before it.
  const double timeOut = made + Patience();
  PlayOrder(h, OrderOf(true));
  ASSERT_EQ(Dish()->dishResult, DishResult::LeftCustomer);
  Wait(h, timeOut - engine::Time::time() - 0.5);
  ASSERT_EQ(LeftCustomerAnim::Instance.get(), first);
  Serve(h, TargetOf(true));
  ASSERT_EQ(Main()->score, 5);
  ASSERT_LT(engine::Time::time(), timeOut);
  // The leave and the replacement, 3 s after the serve (the right customer's own time-out follows
  // 3 s after the left one's).
  Wait(h, timeOut + 2.9 - engine::Time::time());
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Customers(true), 1);
}

// ---- building: what may go on a dish and where each layer lies

// The local heights of the dish's layers above the first one.
std::vector<float> StackHeights() {
  std::vector<float> ys;
  Node* layers = MiniGameTargetManager::Instance->dishPos.get();
  for (const auto& c : layers->children()) ys.push_back(c->localPosition().y - layers->GetChild(0)->localPosition().y);
  return ys;
}

TEST_F(CounterPlay, AHotDogTakesOneToppingAndItsLayersStackInOrder) {
  DragOnto(h, "HotDogBreadDown", "DishSpot");
  // Only the hot dog's own pieces stay on the start shelf; no filling can be dragged yet.
  EXPECT_EQ(Live("BurgerBreadDown"), nullptr);
  EXPECT_EQ(Live("FriesBox"), nullptr);
  EXPECT_EQ(Live("CheeseStuff(Clone)"), nullptr);
  DragOnto(h, "HotDogBun", "GrillTop");
  Wait(h, 2.1);
  DragOnto(h, "HotDogBunBurn(Clone)", "DishSpot");
  h.Frames(2);
  // The two toppings are offered, nothing else.
  EXPECT_NE(Live("CheeseStuff(Clone)"), nullptr);
  EXPECT_NE(Live("CabageStuff(Clone)"), nullptr);
  EXPECT_EQ(Live("EggStuff(Clone)"), nullptr);
  DragOnto(h, "CabageStuff(Clone)", "DishSpot");
  h.Frames(2);
  EXPECT_EQ(Live("CheeseStuff(Clone)"), nullptr);
  DragOnto(h, "HotDogBreadUpDrag", "DishSpot");
  DragOnto(h, "RedSouce", "SauceSpot");
  Wait(h, 1.0 + 0.5 + 0.1);
  EXPECT_EQ(DishKinds(), (std::vector<StuffItemType>{StuffItemType::hotdogBread, StuffItemType::hotdogBun,
                                                     StuffItemType::Cabage, StuffItemType::hotdogBread,
                                                     StuffItemType::redSouce}));
  // World heights above the bottom bread: sausage 5, top bread 20, sauce 20 (drawn above it); the
  // topping 10 local units (30 world) above the sausage.
  HotDogManager* hd = HotDogManager::Instance.get();
  const float b = hd->BreadDown->position().y;
  EXPECT_NEAR(hd->Bun->position().y - b, 5, 0.5f);
  EXPECT_NEAR(hd->Breadup->position().y - b, 20, 0.5f);
  EXPECT_NEAR(Main()->RedSouceObj->position().y - b, 20, 0.5f);
  EXPECT_NEAR(StackHeights()[2] - StackHeights()[1], 10, 0.01f);
  EXPECT_TRUE(DragOn(Dish()));
}

// Fillings go on in any order and number; each sits 10 above the one before. The sandwich's top
// bread sits 10 above the last filling and its sauce 15 above that filling, drawn on top; the
// burger's sauce sits 10 above the last filling and its top bun 20 above that filling, over it.
struct StackCase {
  const char* name;
  bool burger;
  std::vector<StuffItemType> fillings;
  std::vector<float> heights;
};

class Stacks : public CounterPlay, public ::testing::WithParamInterface<StackCase> {};

// The order of a case: its bread, its fillings, the green sauce and the top bread.
std::vector<StuffItemType> OrderFor(const StackCase& c) {
  std::vector<StuffItemType> order{c.burger ? StuffItemType::burgerBread : StuffItemType::sandwichBread};
  order.insert(order.end(), c.fillings.begin(), c.fillings.end());
  if (c.burger) {
    order.push_back(StuffItemType::greenSouce);
    order.push_back(StuffItemType::burgerBread);
  } else {
    order.push_back(StuffItemType::sandwichBread);
    order.push_back(StuffItemType::greenSouce);
  }
  return order;
}

TEST_P(Stacks, LayersLieWhereTheDishNeedsThem) {
  const StackCase c = GetParam();
  const std::vector<StuffItemType> order = OrderFor(c);
  PlayOrder(h, order);
  EXPECT_EQ(DishKinds(), order);
  const std::vector<float> ys = StackHeights();
  ASSERT_EQ(ys.size(), c.heights.size());
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], c.heights[i], 0.01f) << i;
  EXPECT_TRUE(DragOn(Dish()));
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, Stacks,
    ::testing::Values(StackCase{"SandwichTwo", false, {StuffItemType::Egg, StuffItemType::Tomato}, {0, 10, 20, 30, 35}},
                      StackCase{"SandwichPatty", false, {StuffItemType::Meat}, {0, 10, 20, 25}},
                      StackCase{"BurgerThree",
                                true,
                                {StuffItemType::AlooTikki, StuffItemType::Onion, StuffItemType::Cheese},
                                {0, 10, 20, 30, 40, 50}},
                      StackCase{"BurgerOne", true, {StuffItemType::Bit}, {0, 10, 20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every filling of a dish shows: the layers drawn after it (those above it) leave a band of it in
// sight, at least a third of its height. (A burger's top bun lying on its last filling hid it.) A
// sauce is a drizzle over the stack that lets most of it be seen: it covers nothing here.
TEST_P(Stacks, EveryFillingShowsUnderTheLayersAboveIt) {
  const StackCase c = GetParam();
  const std::vector<StuffItemType> order = OrderFor(c);
  PlayOrder(h, order);
  Node* layers = MiniGameTargetManager::Instance->dishPos.get();
  ASSERT_EQ(static_cast<size_t>(layers->childCount()), order.size());
  for (int i = 1; i <= static_cast<int>(c.fillings.size()); ++i) {
    const engine::ui::Rect own = layers->GetChild(i)->Get<engine::ui::RectLayout>()->screenRect();
    // What of its height no later layer covers (screen y grows downwards: the top is yMin).
    std::vector<std::pair<float, float>> covered;
    for (int j = i + 1; j < layers->childCount(); ++j) {
      const StuffItemType kind = KindOf(layers->GetChild(j))->model.type;
      if (kind == StuffItemType::redSouce || kind == StuffItemType::greenSouce) continue;
      const engine::ui::Rect r = layers->GetChild(j)->Get<engine::ui::RectLayout>()->screenRect();
      covered.push_back({r.yMin(), r.yMax()});
    }
    float shown = 0;
    const int kSteps = 100;
    for (int k = 0; k < kSteps; ++k) {
      const float y = own.yMin() + own.height * (k + 0.5f) / kSteps;
      bool hidden = false;
      for (const auto& [top, bottom] : covered) hidden = hidden || (y >= top && y <= bottom);
      if (!hidden) shown += 1.0f / kSteps;
    }
    EXPECT_GE(shown, 1.0f / 3) << "filling " << i << " of " << c.name;
  }
}

// Both patties of a burger grill side by side on the grill, each in sight and each taken by a
// touch on it; they do not lie one on the other.
TEST_F(CounterPlay, BothPattiesGrillSideBySide) {
  DragOnto(h, "BurgerBreadDown", "DishSpot");
  Wait(h, 0.3);
  DragOnto(h, FillingPiece(StuffItemType::AlooTikki), "GrillTop");
  DragOnto(h, FillingPiece(StuffItemType::Meat), "GrillTop");
  auto apart = [](const std::string& a, const std::string& b) {
    const engine::ui::Rect ra = Live(a)->Get<engine::ui::RectLayout>()->screenRect();
    const engine::ui::Rect rb = Live(b)->Get<engine::ui::RectLayout>()->screenRect();
    const engine::ui::Rect both = engine::ui::Rect::Intersect(ra, rb);
    return both.width * both.height <= 0.05f * std::min(ra.width * ra.height, rb.width * rb.height);
  };
  EXPECT_TRUE(apart(FillingPiece(StuffItemType::AlooTikki), FillingPiece(StuffItemType::Meat))) << "raw";
  Wait(h, 2.1);
  ASSERT_NE(Live("AlooTikkiBurn(Clone)"), nullptr);
  ASSERT_NE(Live("MeatBurn(Clone)"), nullptr);
  EXPECT_TRUE(apart("AlooTikkiBurn(Clone)", "MeatBurn(Clone)")) << "cooked";
  testing_support::ExpectGoodLayout("fast-food counter, both patties grilled");
  // Each goes on the dish from where it lies.
  DragOnto(h, "MeatBurn(Clone)", "DishSpot");
  DragOnto(h, "AlooTikkiBurn(Clone)", "DishSpot");
  h.Frames(2);
  EXPECT_EQ(DishKinds(),
            (std::vector<StuffItemType>{StuffItemType::burgerBread, StuffItemType::Meat, StuffItemType::AlooTikki}));
}

// A served dish is held at the customer's hands clear of the fries sauce bottles standing on the
// counter, and those bottles stand clear of the dish on its tray.
TEST_F(CounterPlay, TheServedDishLeavesTheFriesBottlesInSight) {
  auto rect = [](const char* name) {
    return testing_support::FindAnyNode(name)->Get<engine::ui::RectLayout>()->screenRect();
  };
  auto overlap = [](engine::ui::Rect a, engine::ui::Rect b) {
    const engine::ui::Rect both = engine::ui::Rect::Intersect(a, b);
    return both.width * both.height;
  };
  for (const char* bottle : {"FriesGreenSouce", "FriesRedSouce"})
    EXPECT_EQ(overlap(rect(bottle), rect("Dish")), 0) << bottle << " by the tray";
  PlayOrder(h, OrderOf(true));
  Serve(h, TargetOf(true));
  Wait(h, Main()->Delayanim + 0.1);
  ASSERT_EQ(Main()->score, 5);
  Node* layers = MiniGameTargetManager::Instance->dishPos.get();
  for (const char* bottle : {"FriesGreenSouce", "FriesRedSouce"}) {
    Node* b = testing_support::FindAnyNode(bottle);
    if (b->parent() == layers) continue;  // poured into the fries: it is served with them
    EXPECT_EQ(overlap(rect(bottle), rect("Dish")), 0) << bottle << " by the served dish";
  }
}

// ---- game over, best score and revive

TEST_F(CounterPlay, ThreeLostLivesEndPlayTheDialogKeepsTheBestScoreAndARevivePlaysOn) {
  engine::Preferences::SetInt("BestScoreFastFoodMiniGame", 3);
  PlayOrder(h, OrderOf(true));
  Serve(h, TargetOf(true));
  ASSERT_EQ(Main()->score, 5);
  // A sandwich is begun when play ends: its fillings wait on their buttons.
  WaitForNextDish(h);
  DragOnto(h, "SandwichBreadDown", "DishSpot");
  Wait(h, 0.3);
  ASSERT_NE(Live("EggStuff(Clone)"), nullptr);
  engine::Log::Clear();
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();
  Main()->LivesDrecreseText();  // a loss after the last changes nothing
  EXPECT_EQ(Main()->lives, -1);
  EXPECT_FALSE(Main()->heartList[0]->enabled());
  EXPECT_EQ(engine::Log::Count("game over"), 1);
  EXPECT_TRUE(Main()->_IsGameOver);
  Wait(h, 0.6);
  EXPECT_FLOAT_EQ(Main()->dish->Get<engine::ui::Group>()->alpha, 0);
  EXPECT_FALSE(Dialog()->gameOverPopup->isVisible);
  Wait(h, 2.6);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  EXPECT_EQ(Dialog()->currentText->text, "5");
  EXPECT_EQ(Dialog()->bestText->text, "5");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreFastFoodMiniGame", 0), 5);
  // Both customers stay at their bases: nobody new comes.
  Wait(h, 5);
  EXPECT_EQ(Customers(true), 1);
  EXPECT_EQ(Customers(false), 1);

  // The reward arrives (from the ad service's thread): applied on the dialog's next frame.
  Dialog()->GiveOneMoreChance();
  h.Frames(2);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->score, 5);
  for (const auto& heart : Main()->heartList) EXPECT_TRUE(heart->enabled());
  EXPECT_FALSE(Main()->isTutorial);
  EXPECT_TRUE(Lists()->rightCustomer.empty());
  // Nothing of the dish cut short stays: no fillings to drag, an empty dish that cannot be dragged.
  EXPECT_EQ(Live("EggStuff(Clone)"), nullptr);
  EXPECT_EQ(MiniGameTargetManager::Instance->dishPos->childCount(), 0);
  EXPECT_FALSE(DragOn(Dish()));
  EXPECT_FALSE(Main()->isSandwich);
  Wait(h, 1.3);
  EXPECT_FALSE(Dialog()->gameOverPopup->isVisible);
  EXPECT_FLOAT_EQ(Main()->dish->Get<engine::ui::Group>()->alpha, 1);
  EXPECT_NE(Live("FriesBox"), nullptr);
  EXPECT_FALSE(OrderOf(true).empty());
  Wait(h, 2.0);
  EXPECT_EQ(Customers(true), 1);
  EXPECT_EQ(Customers(false), 1);
  // Play goes on: the next correct serve adds to the kept score.
  WaitUntilServable(h);
  PlayOrder(h, OrderOf(true));
  Serve(h, TargetOf(true));
  EXPECT_EQ(Main()->score, 10);
}

// A burger begun while no customer takes serves yet (the first one is still walking in) gets its
// fillings as soon as one does: they no longer stay hidden for the whole dish.
TEST(Counter, FillingsOfADishBegunBeforeAnyCustomerWaitsAppearWhenOneDoes) {
  Harness h;
  engine::Random::Seed(7);
  LoadCounter(h);
  Reveal(h);
  PlayTutorial(h);
  ASSERT_FALSE(Main()->_isFirstCustomer);
  ASSERT_FALSE(Main()->_IsSecondCustomer);
  DragOnto(h, "BurgerBreadDown", "DishSpot");
  ASSERT_TRUE(Main()->isburger);
  Wait(h, 0.3);
  EXPECT_EQ(Live("EggStuff(Clone)"), nullptr);
  Wait(h, 1.6);
  ASSERT_TRUE(Main()->_isFirstCustomer);
  for (StuffItemType kind : {StuffItemType::Egg, StuffItemType::Cheese, StuffItemType::Meat})
    EXPECT_NE(Live(FillingPiece(kind)), nullptr) << static_cast<int>(kind);
  // The burger can be finished: a filling, the sauce, the top bun.
  PlayFilling(h, StuffItemType::Egg);
  DragOnto(h, "GreenSouce", "SauceSpot");
  Wait(h, 2.5);
  DragOnto(h, "BurgerBreadUpDrag", "DishSpot");
  EXPECT_TRUE(DragOn(Dish()));
  EXPECT_EQ(MiniGameTargetManager::Instance->dishPos->childCount(), 4);
}

TEST(Counter, AScoreOfZeroIsNeverStoredAsBest) {
  Harness h;
  LoadCounter(h);
  Reveal(h);
  for (int i = 0; i < 3; ++i) Main()->LivesDrecreseText();
  Wait(h, 3.2);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  EXPECT_FALSE(engine::Preferences::HasKey("BestScoreFastFoodMiniGame"));
  EXPECT_EQ(Dialog()->bestText->text, "0");
}

// The blink of the way home reveals the scene once more while it is still loaded: play does not
// start a second time (no second tutorial customer, no second start shelf).
TEST(Counter, ASecondRevealStartsNothing) {
  Harness h;
  LoadCounter(h);
  Reveal(h);
  Wait(h, 2);
  Reveal(h);
  Wait(h, 2);
  EXPECT_EQ(Customers(true), 1);
  EXPECT_EQ(MiniGameTargetManager::Instance->frechFriesItemsParent->childCount(), 1);
}

TEST(Counter, WithoutTheLobbyTheButtonsDoNothing) {
  Harness h;
  LoadCounter(h);
  Reveal(h);
  Main()->ReStart();
  Main()->HomeButton();
  Dialog()->HomeButton();
  Dialog()->ReplayButton();
  Wait(h, 3);
  EXPECT_NE(Counter(), nullptr);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

}  // namespace
}  // namespace counter_test
