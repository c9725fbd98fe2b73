// The endless juice counter played through its real components: the guided dish, right and wrong
// serves, the dish check, patience, lives, the game over with its best score, the revive, the
// dustbin, and the mended faults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EndlessPlay.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "games/juice/common/JuiceStage.h"
#include "shell/views/UIPopUPMenu.h"
#include "shell/views/ViewBlink.h"

namespace juice_endless_test {
namespace {

using DishResult = MainManagerJuiceMiniGame::DishResult;
using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

bool DragOn(const engine::Component* c) {
  auto* d = c ? c->node()->Get<engine::ui::Draggable>() : nullptr;
  return d && d->enabled();
}

float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

int EnabledHearts() {
  int n = 0;
  for (const auto& heart : Main()->heartList) n += heart->enabled() ? 1 : 0;
  return n;
}

// Up to the first left customer who can be served (the right one still walking in).
void StartPlay(Harness& h) {
  LoadCounter(h);
  Reveal(h);
  PlayGuidedDish(h);
  ASSERT_FALSE(Main()->isTutorial);
  ASSERT_TRUE(Main()->_IsFirstCustomer);
}

TEST(JuiceCounter, GuidedDishThenCustomersOnBothSidesAndARightServeScores) {
  Harness h;
  engine::Random::Seed(4);
  LoadCounter(h);
  // Without the lobby's blink nothing starts.
  Wait(h, 3);
  EXPECT_EQ(TutorialCharacterAnim::Instance.get(), nullptr);
  Reveal(h);
  ASSERT_TRUE(Main()->isTutorial);
  auto* guest = TutorialCharacterAnim::Instance.get();
  ASSERT_NE(guest, nullptr);
  const auto recipe = *Main()->TutorialRecipe();
  MakeDish(h, recipe);
  // Every tick of the guided order is filled; the guided dish added nothing to the served list.
  EXPECT_FLOAT_EQ(guest->fruitDone->fillAmount, 1);
  EXPECT_FLOAT_EQ(guest->randomItemDone->fillAmount, 1);
  EXPECT_FLOAT_EQ(guest->milkDone->fillAmount, 1);
  EXPECT_TRUE(Book().serveCustomer.empty());
  EXPECT_EQ(Main()->glassJuice->color, Book().tutorialCustomerJuiceColor);
  Carry(h, "Glass", "LeftCustomerTarget");
  EXPECT_EQ(Main()->score, 0);
  Wait(h, 0.5 + 0.4 + 2 + 0.2);
  EXPECT_FALSE(Main()->isTutorial);
  ASSERT_NE(LeftCharacterAnim::instance.get(), nullptr);
  EXPECT_EQ(RightCharacterAnim::instance.get(), nullptr);
  Wait(h, 2 + 0.4 + 1.1);
  ASSERT_TRUE(Main()->_IsFirstCustomer);
  ASSERT_NE(RightCharacterAnim::instance.get(), nullptr);
  EXPECT_NE(Main()->popcornIndex, Main()->secondPopcornIndex);

  // The left order, made and served: +5, the coins fly, the customer leaves and another comes.
  LeftCharacterAnim* first = LeftCharacterAnim::instance.get();
  MakeDish(h, LeftOrder());
  EXPECT_EQ(Main()->dishResult, DishResult::LeftCustomer);
  EXPECT_EQ(Main()->glassJuice->color, Book().leftCustomerJuiceColor);
  ServeLeft(h);
  EXPECT_EQ(Main()->score, 5);
  EXPECT_EQ(Main()->scorText->text, "5");
  EXPECT_EQ(Main()->lives, 3);
  Wait(h, 0.6);
  EXPECT_TRUE(Main()->leftCustomerCoinImg->activeSelf());
  Wait(h, 0.5 + 0.4 + 0.5 + 4 + 2.5);
  ASSERT_NE(LeftCharacterAnim::instance.get(), nullptr);
  EXPECT_NE(LeftCharacterAnim::instance.get(), first);
  EXPECT_EQ(Book().leftCustomer.size(), 3u);
  EXPECT_TRUE(Book().serveCustomer.empty());
}

// The dish check on the blender's on button, by counting the served items against each order.
TEST(JuiceCounter, DishCheckTable) {
  Harness h;
  StartPlay(h);
  Wait(h, 3);
  ASSERT_TRUE(Main()->_IsSEcondCustomer);
  const auto& list = GameManagerJuiceMiniGame::instance->mainItemsModelList;
  const auto& a = list[0];
  const auto& b = list[1];
  const SpriteList orderA{a.fruit, a.randomItem, a.milk};
  const SpriteList orderB{b.fruit, b.randomItem, b.milk};
  struct Case {
    const char* name;
    SpriteList left, right, served;
    bool leftOn, rightOn;
    DishResult before, after;
  };
  const Case cases[] = {
      {"any order of dropping", orderA, orderB, {a.milk, a.fruit, a.randomItem}, true, true, DishResult::Wrong,
       DishResult::LeftCustomer},
      {"two items against three", orderA, orderB, {a.fruit, a.randomItem}, true, true, DishResult::Wrong,
       DishResult::Wrong},
      {"both orders the same: the right one", orderA, orderA, orderA, true, true, DishResult::Wrong,
       DishResult::RightCustomer},
      {"right after the left failed", orderA, orderB, orderB, true, true, DishResult::Wrong, DishResult::RightCustomer},
      {"four items match nobody", orderA, orderB, {a.fruit, a.randomItem, a.milk, b.milk}, true, true,
       DishResult::Wrong, DishResult::Wrong},
      {"nobody accepting keeps the result", orderA, orderB, orderA, false, false, DishResult::RightCustomer,
       DishResult::RightCustomer},
      {"only the right accepting", orderA, orderB, orderA, false, true, DishResult::Wrong, DishResult::Wrong},
  };
  for (const Case& c : cases) {
    Book().leftCustomer = c.left;
    Book().rightCustomer = c.right;
    Book().serveCustomer = c.served;
    Main()->_IsFirstCustomer = c.leftOn;
    Main()->_IsSEcondCustomer = c.rightOn;
    Main()->dishResult = c.before;
    Main()->MixerBtnOn();
    EXPECT_EQ(Main()->dishResult, c.after) << c.name;
    Main()->MixerBtnOff();
  }
}

// Each side's draw moves off the other side's last recipe.
TEST(JuiceCounter, ADrawEqualToTheOtherSidesRecipeMovesOff) {
  Harness h;
  StartPlay(h);
  const int last = static_cast<int>(GameManagerJuiceMiniGame::instance->mainItemsModelList.size()) - 1;
  for (int other : {0, last}) {
    for (int i = 0; i < 40; ++i) {
      Main()->secondPopcornIndex = other;
      Main()->CreateLeftCustomer();
      ASSERT_NE(Main()->popcornIndex, other);
      ASSERT_GE(Main()->popcornIndex, 0);
      ASSERT_LE(Main()->popcornIndex, last);
      engine::Destroy(Main()->leftCustomerObj);
      h.Frame();
    }
  }
}

TEST(JuiceCounter, WrongServeCostsALifeOpensTheDustbinAndTheGlassCanStillGoToItsCustomer) {
  Harness h;
  StartPlay(h);
  Wait(h, 3);
  ASSERT_TRUE(Main()->_IsSEcondCustomer);
  // The dustbin is closed at the start: a glass dragged onto it goes back.
  MakeDish(h, LeftOrder());
  ASSERT_EQ(Main()->dishResult, DishResult::LeftCustomer);
  Node* glass = Main()->glass.get();
  const engine::Vec3 home = glass->position();
  Carry(h, "Glass", "DustbinTarget");
  EXPECT_LT(Distance(glass->position(), home), 0.5f);
  // The left customer's juice, served to the right customer: a life lost, the dustbin opens.
  ServeRight(h);
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_EQ(Main()->livesCount->text, "2");
  EXPECT_FALSE(Main()->heartList[2]->enabled());
  EXPECT_EQ(EnabledHearts(), 2);
  EXPECT_TRUE(Main()->DustBin->enabled());
  EXPECT_EQ(Main()->score, 0);
  // Back at its place 2 s later, draggable again; the hand shows the way into the dustbin.
  Wait(h, 2.1);
  ExpectGoodLayout("the glass back after a wrong serve");
  engine::ui::Image* hand = Main()->tutorial.get();
  ASSERT_TRUE(hand->node()->activeInHierarchy());
  ASSERT_TRUE(hand->enabled());
  const engine::Vec3 bin = TargetManagerJuiceMiniGame::instance->dustbinTarget->position();
  const float startGap = Distance(hand->node()->position(), bin);
  Wait(h, 0.6);
  EXPECT_LT(Distance(hand->node()->position(), bin), startGap - 50);
  EXPECT_LT(Distance(glass->position(), home), 1.0f);
  ASSERT_TRUE(DragOn(GlassDragMiniGame::instance.get()));
  ServeLeft(h);
  EXPECT_EQ(Main()->score, 5);
  EXPECT_EQ(Main()->lives, 2);
}

TEST(JuiceCounter, AWrongGlassIsThrownIntoTheOpenDustbinAndTheStationsStartAgain) {
  Harness h;
  StartPlay(h);
  // A fruit neither customer asked for, and the milk: the dish matches nobody.
  Wait(h, 3);
  std::string stranger;
  for (const auto& f : Games::Juice::kShelfFruits) {
    bool ordered = false;
    for (const auto* r : {&LeftOrder(), &RightOrder()}) ordered = ordered || f.name == r->fruitName1 || f.name == r->fruitName2;
    if (!ordered) stranger = f.name;
  }
  Carry(h, stranger, "FruitTable");
  Wait(h, 1.1);
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  Press(h, "TableTop");
  Wait(h, 1.1);
  Press(h, "PowerOn");
  EXPECT_EQ(Main()->dishResult, DishResult::Wrong);
  EXPECT_EQ(Main()->mixerJuice->Get<engine::ui::Image>()->color, Book().wrongFruitColor);
  Wait(h, Main()->MixerAnim + 0.1);
  Press(h, "PowerOff");
  Wait(h, 0.1);
  Press(h, "MixerTopCrush");
  Wait(h, 1.1);
  Carry(h, "CupDrag", "JugOverGlass");
  Wait(h, 6.1);
  ServeLeft(h);
  EXPECT_EQ(Main()->lives, 2);
  Wait(h, 2.7);
  Carry(h, "Glass", "DustbinTarget");
  EXPECT_FALSE(DragOn(GlassDragMiniGame::instance.get()));
  Wait(h, 3.2);
  // The dustbin is closed, the glass is back empty at its place, a new shelf is up.
  EXPECT_FALSE(Main()->DustBin->enabled());
  EXPECT_FLOAT_EQ(Main()->glassJuice->fillAmount, 0);
  EXPECT_LT(Distance(Main()->glass->position(), TargetManagerJuiceMiniGame::instance->glassBasePos->position()), 0.5f);
  EXPECT_NE(Live("FruitShelf(Clone)"), nullptr);
  EXPECT_EQ(Main()->lives, 2);
}

// A right juice is a right serve whenever the counter looked at it: a customer who comes on the other
// side while the blender runs, or a customer who can be served only once the blender has started,
// changes nothing; the juice has its recipe's colour and the serve scores without a life lost.
TEST(JuiceCounter, ARightJuiceIsARightServeWhateverHappenedWhileItWasMade) {
  struct Case {
    const char* what;
    std::function<void()> before, whileBlending;
  };
  const Case cases[] = {
      {"a new customer on the right while blending", [] {},
       [] {
         // As a replacement does: the customer goes and a new one comes in the same frame.
         engine::Destroy(Main()->rightCustomerObj);
         Main()->CreateRightCustomer();
       }},
      {"the left customer can be served only once the blender runs", [] { Main()->_IsFirstCustomer = false; },
       [] { Main()->_IsFirstCustomer = true; }},
  };
  for (const Case& c : cases) {
    Harness h;
    engine::Random::Seed(3);
    StartPlay(h);
    Wait(h, 3);
    const auto order = LeftOrder();
    c.before();
    MakeDish(h, order, c.whileBlending);
    EXPECT_EQ(Main()->glassJuice->color, order.juiceColor) << c.what;
    ServeLeft(h);
    EXPECT_EQ(Main()->score, 5) << c.what;
    EXPECT_EQ(Main()->lives, 3) << c.what;
    EXPECT_FALSE(Main()->DustBin->enabled()) << c.what;
  }
}

// A finished juice that nobody at the counter wants (nobody ordered it, or its customer ran out of
// patience while it was made) goes into the dustbin, which opens for it, without a life lost.
TEST(JuiceCounter, AJuiceNobodyWantsGoesIntoTheDustbinWithoutALifeLost) {
  struct Case {
    const char* what;
    bool customerLeaves;
  };
  for (const Case& c : {Case{"a recipe nobody ordered", false}, Case{"its customer ran out of patience", true}}) {
    Harness h;
    engine::Random::Seed(5);
    StartPlay(h);
    Wait(h, 3);
    const auto& list = GameManagerJuiceMiniGame::instance->mainItemsModelList;
    int unordered = 0;
    while (unordered == Main()->popcornIndex || unordered == Main()->secondPopcornIndex) ++unordered;
    const CounterCustomer* left = LeftCharacterAnim::instance.get();
    MakeDish(h, c.customerLeaves ? LeftOrder() : list[static_cast<size_t>(unordered)]);
    if (c.customerLeaves) {
      EXPECT_FALSE(Main()->DustBin->enabled()) << "the left customer still wants it";
      for (int i = 0; i < 200 * 30 && !left->_DoneCustomerProgess; ++i) h.Frame();
      ASSERT_TRUE(left->_DoneCustomerProgess);
      Wait(h, Main()->delayAnim + 0.2);
    }
    ASSERT_TRUE(Main()->DustBin->enabled()) << c.what;
    const int lives = Main()->lives;
    Carry(h, "Glass", "DustbinTarget");
    EXPECT_FALSE(DragOn(GlassDragMiniGame::instance.get())) << c.what << ": the dustbin took it";
    EXPECT_EQ(Main()->lives, lives) << c.what;
    Wait(h, 3.2);
    EXPECT_FALSE(Main()->DustBin->enabled()) << c.what;
    EXPECT_FLOAT_EQ(Main()->glassJuice->fillAmount, 0) << c.what;
    EXPECT_NE(Live("FruitShelf(Clone)"), nullptr) << c.what;
  }
}

// ---- what a child sees

engine::ui::Rect WorldRect(const Node* n) { return n->Get<engine::ui::RectLayout>()->worldRect(); }
float Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  const engine::ui::Rect both = engine::ui::Rect::Intersect(a, b);
  return both.width * both.height;
}

// The top of the counter stands apart: each customer's order bubble keeps clear of the shelf's
// fruits, of the customer's hearts and of the lives and score panels.
TEST(JuiceCounter, OrderBubblesStandClearOfTheShelfTheHeartsAndTheScore) {
  Harness h;
  StartPlay(h);
  Wait(h, 3);
  Node* shelf = Live("FruitShelf(Clone)");
  ASSERT_NE(shelf, nullptr);
  for (const CounterCustomer* c : {static_cast<const CounterCustomer*>(LeftCharacterAnim::instance.get()),
                                   static_cast<const CounterCustomer*>(RightCharacterAnim::instance.get())}) {
    ASSERT_NE(c, nullptr);
    const engine::ui::Rect bubble = WorldRect(c->popupImg->node());
    std::vector<const Node*> others{c->healthPanel.get(), Live("LivesBack"), Live("ScoreBack")};
    for (const auto& fruit : FruitCupShalfParent::instance->fruitShalfPhases) others.push_back(fruit->node());
    for (const Node* other : others)
      EXPECT_EQ(Overlap(bubble, WorldRect(other)), 0) << c->node()->name << " over " << other->name;
  }
}

// The alpha of each picture of a customer's order bubble, the small glass of its juice included.
std::vector<float> OrderAlphas(const Node* customer) {
  std::vector<float> out;
  for (const char* name : {"Bubble", "OrderFruit", "OrderRandomItem", "OrderMilk", "OrderJuice", "OrderGlass"}) {
    const Node* n = customer->FindDeep(name);
    EXPECT_NE(n, nullptr) << name;
    if (n) out.push_back(n->Get<engine::ui::Image>()->color.a);
  }
  return out;
}

// A customer's order shows only with its bubble: nothing of it is seen while the customer walks in
// or walks off (the small glass of its juice does not float by itself).
TEST(JuiceCounter, TheOrderShowsOnlyWithItsBubble) {
  Harness h;
  LoadCounter(h);
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 0.5 + 1);
  ASSERT_NE(TutorialCharacterAnim::Instance.get(), nullptr);
  for (float a : OrderAlphas(TutorialCharacterAnim::Instance->node()))
    EXPECT_FLOAT_EQ(a, 0) << "the guided customer walking in";
  Wait(h, 1.5);
  PlayGuidedDish(h);
  // The right customer is on its way in, the left one shows its order.
  ASSERT_NE(RightCharacterAnim::instance.get(), nullptr);
  ASSERT_FALSE(Main()->_IsSEcondCustomer);
  for (float a : OrderAlphas(RightCharacterAnim::instance->node())) EXPECT_FLOAT_EQ(a, 0) << "walking in";
  for (float a : OrderAlphas(LeftCharacterAnim::instance->node())) EXPECT_FLOAT_EQ(a, 1) << "waiting";
  MakeDish(h, LeftOrder());
  const Node* served = LeftCharacterAnim::instance->node();
  ServeLeft(h);
  Wait(h, 2 * Main()->delayAnim + LeftCharacterAnim::instance->popupAnim + 0.2);
  for (float a : OrderAlphas(served)) EXPECT_FLOAT_EQ(a, 0) << "walking off";
}

// A served glass stands on the counter in front of its customer, below the customer's face (the
// face is in the upper part of the figure: the glass keeps under its lower 40 %).
TEST(JuiceCounter, AServedGlassStandsBelowTheCustomersFace) {
  for (bool left : {true, false}) {
    Harness h;
    StartPlay(h);
    Wait(h, 3);
    MakeDish(h, left ? LeftOrder() : RightOrder());
    const CounterCustomer* c = left ? static_cast<const CounterCustomer*>(LeftCharacterAnim::instance.get())
                                    : static_cast<const CounterCustomer*>(RightCharacterAnim::instance.get());
    if (left)
      ServeLeft(h);
    else
      ServeRight(h);
    ASSERT_EQ(Main()->score, 5);
    Wait(h, Main()->delayAnim + 0.1);
    const engine::ui::Rect figure = WorldRect(c->characterImg->node());
    const engine::ui::Rect glass = WorldRect(Main()->glass.get());
    EXPECT_LE(glass.yMax(), figure.yMin() + 0.4f * figure.height) << (left ? "left" : "right");
    EXPECT_GT(Overlap(glass, WorldRect(left ? TargetManagerJuiceMiniGame::instance->leftCustomerTargetPos->node()
                                            : TargetManagerJuiceMiniGame::instance->rightCustomerTargetPos->node())),
              0)
        << "in front of the customer";
  }
}

// A customer who runs out of patience costs one life and leaves; a served customer never costs one,
// however long its patience would have lasted.
TEST(JuiceCounter, PatienceRunningOutCostsOneLifeButAServedCustomerNone) {
  Harness h;
  StartPlay(h);
  // The left customer is served at once; the right one is left waiting.
  MakeDish(h, LeftOrder());
  ServeLeft(h);
  const int livesAfterServe = Main()->lives;
  ASSERT_EQ(livesAfterServe, 3);
  RightCharacterAnim* waiting = RightCharacterAnim::instance.get();
  ASSERT_NE(waiting, nullptr);
  // The right customer's bubble opened before the serve, so it runs out of patience within one
  // whole patience from now; the new left customer's bubble opens seconds after the serve, so it
  // does not.
  Wait(h, TimeOutAfterBubble());
  EXPECT_EQ(Main()->lives, 2) << "one life for the customer who waited, none for the served one";
  EXPECT_NE(RightCharacterAnim::instance.get(), waiting);
}

TEST(JuiceCounter, LastLifeEndsPlayOnceThenBestScoreAndRevive) {
  Harness h;
  engine::Preferences::SetInt("BestScoreJuiceMakerMiniGame", 20);
  StartPlay(h);
  Main()->score = 35;
  for (int i = 0; i < 3; ++i) Main()->LivesDrecreseText();
  EXPECT_EQ(Main()->lives, -1);
  EXPECT_EQ(EnabledHearts(), 0);
  EXPECT_TRUE(Main()->_IsGameOver);
  Main()->LivesDrecreseText();
  EXPECT_EQ(engine::Log::Count("game over"), 1);
  Wait(h, 0.5 + 2.5 + 0.5);
  ASSERT_TRUE(Dialog()->gameOverPopup->isVisible);
  ExpectGoodLayout("the game-over dialog");
  EXPECT_EQ(Dialog()->currentText->text, "35");
  EXPECT_EQ(Dialog()->bestText->text, "35");
  EXPECT_EQ(engine::Preferences::GetInt("BestScoreJuiceMakerMiniGame", 0), 35);
  // Nobody comes while the dialog is up.
  Wait(h, 10);
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_EQ(TargetManagerJuiceMiniGame::instance->leftCustomerBasePos->childCount(), 1);

  // The reward of the rewarded video: on the dialog's next frame, three lives and play again.
  Dialog()->GiveOneMoreChance();
  h.Frames(2);
  Wait(h, 0.3);
  EXPECT_FALSE(Dialog()->gameOverPopup->isVisible);
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->livesCount->text, "3");
  EXPECT_EQ(EnabledHearts(), 3);
  EXPECT_EQ(Main()->score, 35);
  EXPECT_FALSE(Main()->_IsGameOver);
  Wait(h, 2 + 0.4 + 0.8);
  EXPECT_TRUE(Main()->_IsFirstCustomer);
  EXPECT_EQ(Book().leftCustomer.size(), 3u);
}

TEST(JuiceCounter, BestScoreKeepsTheLargerOne) {
  struct Case {
    int score, stored, shownBest;
  };
  for (const Case& c : {Case{35, 20, 35}, Case{10, 20, 20}, Case{0, 0, 0}}) {
    Harness h;
    engine::Preferences::SetInt("BestScoreJuiceMakerMiniGame", c.stored);
    LoadCounter(h);
    Main()->score = c.score;
    Dialog()->SetText();
    EXPECT_EQ(Dialog()->currentText->text, std::to_string(c.score));
    EXPECT_EQ(Dialog()->bestText->text, std::to_string(c.shownBest));
    EXPECT_EQ(engine::Preferences::GetInt("BestScoreJuiceMakerMiniGame", 0), c.shownBest);
  }
}

// The blink also reaches black on the way home: the guided customer comes once.
TEST(JuiceCounter, ASecondBlinkDoesNotStartPlayAgain) {
  Harness h;
  LoadCounter(h);
  Reveal(h);
  auto* guest = TutorialCharacterAnim::Instance.get();
  ASSERT_NE(guest, nullptr);
  Games::Lobby::ViewBlink::FadeInEndedEvent.Raise();
  Wait(h, 3);
  EXPECT_EQ(TutorialCharacterAnim::Instance.get(), guest);
  EXPECT_EQ(TargetManagerJuiceMiniGame::instance->leftCustomerBasePos->childCount(), 1);
}

// A glass dropped on a customer whose bubble has not been up for a second is not taken.
TEST(JuiceCounter, GlassOnACustomerNotYetServableGoesBack) {
  Harness h;
  StartPlay(h);
  MakeDish(h, LeftOrder());
  Main()->_IsFirstCustomer = false;
  Node* glass = Main()->glass.get();
  const engine::Vec3 home = glass->position();
  ServeLeft(h);
  EXPECT_LT(Distance(glass->position(), home), 0.5f);
  EXPECT_EQ(Main()->score, 0);
  EXPECT_EQ(Main()->lives, 3);
}

// The next dish starts with a fruit: after a reset neither carton nor the jug can be taken first.
TEST(JuiceCounter, AfterAServeTheNextDishStartsFromTheShelf) {
  Harness h;
  StartPlay(h);
  // A left order with one carton: the other carton would still be free after it.
  const auto& list = GameManagerJuiceMiniGame::instance->mainItemsModelList;
  int oneCarton = -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].milkCount == 1 && static_cast<int>(i) != Main()->secondPopcornIndex) oneCarton = static_cast<int>(i);
  ASSERT_GE(oneCarton, 0);
  Main()->popcornIndex = oneCarton;
  Book().leftCustomer = {list[oneCarton].fruit, list[oneCarton].randomItem, list[oneCarton].milk};
  MakeDish(h, LeftOrder());
  // The blended fruits are gone from the jug, not only hidden.
  EXPECT_EQ(TargetManagerJuiceMiniGame::instance->cupDragObj->childCount(), 3);
  ServeLeft(h);
  WaitForStations(h);
  EXPECT_FALSE(DragOn(Main()->milkDrag.get()));
  EXPECT_FALSE(DragOn(Main()->soyamilk.get()));
  EXPECT_FALSE(DragOn(MixerCupDragMiniGame::instance.get()));
  EXPECT_NE(Live("FruitShelf(Clone)"), nullptr);
  EXPECT_EQ(Main()->Milkcount, 0);
  EXPECT_EQ(TargetManagerJuiceMiniGame::instance->cupDragObj->childCount(), 0);
}

TEST(JuiceCounter, SceneDataOfTheBuildIsComplete) {
  Harness h;
  LoadCounter(h);
  EXPECT_EQ(CheckSceneData(Main(), GameManagerJuiceMiniGame::instance.get()), 0);
  Main()->heartList.pop_back();
  EXPECT_EQ(CheckSceneData(Main(), GameManagerJuiceMiniGame::instance.get()), 1);
  EXPECT_TRUE(engine::Log::Contains("JuiceMakerFun scene data: 2 hearts for 3 lives"));
}

}  // namespace
}  // namespace juice_endless_test
