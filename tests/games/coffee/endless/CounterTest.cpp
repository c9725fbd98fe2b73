// The coffee counter played through its real components without the lobby: the tutorial with its
// hand and its rules, correct and wrong serves with the dustbin, the order check, the cup draws of
// the two sides, the patience of the customers, the game over with its best score, the revive and
// the pause menu.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CounterPlay.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "shell/views/EndlessGameOver.h"
#include "shell/views/UIPopUPMenu.h"

namespace coffee_counter_test {
namespace {

bool Near(engine::Vec2 a, engine::Vec2 b, float eps = 1.0f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}
engine::Vec2 WorldOf(const std::string& name) {
  Node* n = Live(name);
  return n ? n->position().xy() : engine::Vec2{};
}
bool HandShown() { return Main()->tutorial && Main()->tutorial->enabled(); }
engine::Vec2 HandAt() { return Main()->tutorial->node()->position().xy(); }

// The patience of the customers made from now on: seconds between two heart fades.
void SetPatience(float left, float right) {
  Main()->leftCustomerObj->Get<LeftCustomer>()->delayCustomerLives = left;
  Main()->rightCustomerObj->Get<RightCustomer>()->delayCustomerLives = right;
}

// ---- the tutorial

TEST(CoffeeCounter, TutorialGuidesEveryStepAndNeedsTheIceCream) {
  Harness h;
  engine::Random::Seed(4);
  LoadCounter(h);
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  EXPECT_TRUE(Main()->_IsTutorial);
  // One customer, without hearts; its order is a cup of the first two kinds and a decoration.
  ASSERT_NE(TutorialCharacterAnim::Instance.get(), nullptr);
  EXPECT_EQ(Main()->Leftcustomer.get(), nullptr);
  EXPECT_EQ(Main()->Rightcustomer.get(), nullptr);
  ASSERT_EQ(Main()->leftCustomer.size(), 2u);
  Order o = OrderOf(Main()->leftCustomer);
  EXPECT_LT(o.cup, 2);
  EXPECT_GE(o.decoration, 0);
  const std::string cup = CupName(o.cup);
  // The hand shows the ordered shelf cup; another cup does not go onto the machine.
  h.Frame();
  EXPECT_TRUE(HandShown());
  const std::string other = "Shelf_" + CupName(1 - o.cup);
  const engine::Vec2 otherHome = WorldOf(other);
  Carry(h, other, "MachineCupSpot");
  EXPECT_TRUE(Near(WorldOf(other), otherHome));
  EXPECT_FALSE(Tappable(Main()->machineBtn.get()));

  Carry(h, "Shelf_" + cup, "MachineCupSpot");
  EXPECT_EQ(Main()->Cupshalf.get(), nullptr) << "the shelf goes once a cup is on the machine";
  ASSERT_NE(Live(cup), nullptr);
  EXPECT_FALSE(Draggable(cup));
  ASSERT_TRUE(Tappable(Main()->machineBtn.get()));
  EXPECT_TRUE(Near(HandAt(), WorldOf("MachineButton"), 40));
  Press(h, "MachineButton");
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  EXPECT_FLOAT_EQ(Live(cup)->Get<FillCupPhase>()->coffee->fillAmount, 1);
  EXPECT_TRUE(HandShown());

  Carry(h, cup, "Carpet");
  EXPECT_TRUE(Near(WorldOf(cup), WorldOf("Carpet")));
  // Only the ordered decoration can be tapped.
  for (int i = 0; i < static_cast<int>(Main()->decorationItemsList.size()); ++i)
    EXPECT_EQ(Tappable(Main()->DecorationButton(i)), i == o.decoration) << i;
  Press(h, "Decoration" + std::to_string(o.decoration));
  EXPECT_FALSE(Draggable(cup)) << "in the tutorial the ice cream comes first";
  ASSERT_TRUE(Draggable("IceCreamBottle"));
  Carry(h, "IceCreamBottle", "IceCreamTarget");
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }));
  EXPECT_FLOAT_EQ(Live(cup)->Get<FillCupPhase>()->IceCream->fillAmount, 1);

  Carry(h, cup, "LeftCustomerTarget");
  EXPECT_FALSE(Draggable(cup));
  // The tutorial scores nothing and costs nothing; then regular play begins, without it again.
  ASSERT_TRUE(WaitFor(h, [] { return !Main()->_IsTutorial && Main()->Leftcustomer.get(); }));
  EXPECT_EQ(Main()->score, 0);
  EXPECT_EQ(Main()->lives, 3);
  ASSERT_TRUE(WaitFor(h, [] { return TutorialCharacterAnim::Instance.get() == nullptr; }, 6));
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Rightcustomer.get() != nullptr; }));
  EXPECT_NE(Main()->Cupshalf.get(), nullptr);
  EXPECT_FALSE(Main()->_IsTutorial);
}

// Every blink reveals the scene, the one of the way home too: only the first starts play.
TEST(CoffeeCounter, OnlyTheFirstRevealStartsPlay) {
  Harness h;
  LoadCounter(h);
  ASSERT_TRUE(WaitFor(h, [] { return TutorialCharacterAnim::Instance.get() != nullptr; }, 2));
  engine::Ref<Node> tutorial = Main()->Tutorialcustomer;
  Main()->AppearCanvas();
  Wait(h, 1);
  EXPECT_EQ(Main()->Tutorialcustomer.get(), tutorial.get());
  EXPECT_EQ(TargetObjects::Instance->leftCustomerBasePos->childCount(), 1);
}

// ---- the order check

struct MatchCase {
  const char* name;
  std::vector<int> order;   // 0 cup, 1 decoration, 2 ice cream, 3 another decoration
  std::vector<int> served;
  bool matches;
};

class OrderCheck : public ::testing::TestWithParam<MatchCase> {};

TEST_P(OrderCheck, ServedSpritesAgainstTheOrder) {
  const std::vector<std::shared_ptr<engine::Sprite>> sprites = {
      engine::Sprite::Circle(4, engine::Color::White()), engine::Sprite::Circle(4, engine::Color::White()),
      engine::Sprite::Circle(4, engine::Color::White()), engine::Sprite::Circle(4, engine::Color::White())};
  std::vector<std::shared_ptr<engine::Sprite>> order, served;
  for (int i : GetParam().order) order.push_back(sprites[i]);
  for (int i : GetParam().served) served.push_back(sprites[i]);
  EXPECT_EQ(OrderMatches(order, served), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderCheck,
    ::testing::Values(MatchCase{"CupAndDecoration", {0, 1}, {0, 1}, true},
                      MatchCase{"WithIceCream", {0, 1, 2}, {0, 1, 2}, true},
                      MatchCase{"InAnyOrder", {0, 1, 2}, {2, 0, 1}, true},
                      MatchCase{"IceCreamMissing", {0, 1, 2}, {0, 1}, false},
                      MatchCase{"IceCreamNotOrdered", {0, 1}, {0, 1, 2}, false},
                      MatchCase{"OtherDecoration", {0, 1}, {0, 3}, false},
                      MatchCase{"CarriedTwice", {0, 1}, {0, 1, 0, 1}, false},
                      MatchCase{"NothingCarried", {0, 1}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- serving

// A cup made for the left customer and carried to the right one is a wrong serve: a life, the
// dustbin opens and the cup comes back to the carpet; taken to the left customer it is then a
// correct serve.
TEST(CoffeeCounter, WrongServeCostsALifeAndTheCupCanStillGoToWhoOrderedIt) {
  Harness h;
  engine::Random::Seed(9);
  LoadCounter(h);
  PlayTutorial(h);
  ASSERT_TRUE(WaitServable(h, true));
  ASSERT_TRUE(WaitServable(h, false));
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  const Order left = OrderOf(Main()->leftCustomer);
  ASSERT_NE(left.cup, OrderOf(Main()->rightCustomer).cup) << "the two sides never order the same cup";
  const std::string cup = MakeCup(h, left);

  Carry(h, cup, "RightCustomerTarget");
  EXPECT_EQ(Main()->lives, 2);
  EXPECT_FALSE(Main()->heartList[2]->enabled());
  EXPECT_TRUE(Main()->heartList[1]->enabled());
  EXPECT_TRUE(Main()->DustBin->enabled());
  EXPECT_EQ(Main()->score, 0);
  // Back on the carpet 2 s later, and can be carried again 1 s after that.
  Wait(h, 2.2);
  EXPECT_TRUE(Near(WorldOf(cup), WorldOf("Carpet"), 2));
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }, 2));

  ASSERT_TRUE(Main()->_IsFirstCustomer);
  Carry(h, cup, "LeftCustomerTarget");
  EXPECT_EQ(Main()->score, 5);
  EXPECT_EQ(Main()->scorText->text, "5");
  EXPECT_EQ(Main()->lives, 2);
  // The coins fly, the customer leaves and a new shelf comes for the next cup.
  Wait(h, 0.6);
  EXPECT_TRUE(Main()->leftCustomerCoinImg->activeSelf());
  Wait(h, 0.6);
  EXPECT_NE(Main()->Cupshalf.get(), nullptr);
  EXPECT_FALSE(Live(cup)) << "the served cup is put away";
  Wait(h, 0.6);
  EXPECT_FALSE(Main()->_IsFirstCustomer) << "the served customer takes no further cup";
}

// The dustbin takes a cup only while it is open (after a wrong serve); a binned cup is gone and
// the stations start again.
TEST(CoffeeCounter, DustbinTakesACupOnlyWhileOpen) {
  Harness h;
  engine::Random::Seed(21);
  LoadCounter(h);
  PlayTutorial(h);
  ASSERT_TRUE(WaitServable(h, false));
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  const std::string cup = MakeCup(h, OrderOf(Main()->leftCustomer));
  ASSERT_FALSE(Main()->DustBin->enabled());
  Carry(h, cup, "DustbinSpot");
  EXPECT_TRUE(Near(WorldOf(cup), WorldOf("Carpet"), 2)) << "a closed dustbin is not there";
  Carry(h, cup, "RightCustomerTarget");
  ASSERT_TRUE(Main()->DustBin->enabled());
  ASSERT_TRUE(WaitFor(h, [cup] { return Draggable(cup); }, 4));
  Carry(h, cup, "DustbinSpot");
  EXPECT_FALSE(Draggable(cup));
  Wait(h, 3.2);
  EXPECT_FALSE(Main()->DustBin->enabled());
  EXPECT_FALSE(Live(cup));
  EXPECT_NE(Main()->Cupshalf.get(), nullptr);
  EXPECT_EQ(Main()->lives, 2);
}

// ---- the two sides' cups

// Whatever it draws, a new left customer never orders the cup the right one ordered: a clash moves
// the draw one up, or one down from the last kind.
class CupDraw : public ::testing::TestWithParam<int> {};

TEST_P(CupDraw, LeftNeverOrdersTheRightCustomersCup) {
  Harness h;
  engine::Random::Seed(77);
  LoadCounter(h);
  h.Frame();
  Main()->popupCup.resize(4);
  Main()->RightRandomCupGenerate = GetParam();
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    Main()->CreateFirstCustomer();
    EXPECT_NE(Main()->RandomCupGenerate, GetParam());
    seen.insert(Main()->RandomCupGenerate);
    engine::Destroy(Main()->Leftcustomer.get());
    Main()->leftCustomer.clear();
    h.Frame();
  }
  // The moved draw lands next to the clash.
  EXPECT_TRUE(seen.count(GetParam() == 3 ? 2 : GetParam() + 1));
}

INSTANTIATE_TEST_SUITE_P(RightIndex, CupDraw, ::testing::Values(0, 1, 3));

// ---- patience

// A customer who runs out of patience costs one life as it leaves, and another takes its place.
TEST(CoffeeCounter, CustomerOutOfPatienceCostsOneLife) {
  Harness h;
  LoadCounter(h);
  h.Frame();
  SetPatience(0.4f, 60);
  PlayTutorial(h);
  engine::Ref<Node> first = Main()->Leftcustomer;
  // W + 2C + 0.5 + 5 D after its creation the patience is over; a life goes 2 s later.
  ASSERT_TRUE(WaitFor(h, [] { return Main()->lives < 3; }, 8));
  EXPECT_EQ(Main()->lives, 2);
  Wait(h, 0.5);
  EXPECT_EQ(Main()->lives, 2) << "one life, once";
  ASSERT_TRUE(WaitFor(h, [first] { return Main()->Leftcustomer.get() != first.get(); }, 4));
}

// A served customer is content: its patience, still running when it was served, costs no life.
TEST(CoffeeCounter, ServedCustomerCostsNoLifeWhenItsPatienceWouldHaveRunOut) {
  Harness h;
  engine::Random::Seed(5);
  LoadCounter(h);
  h.Frame();
  SetPatience(2.6f, 60);
  // Still there when its patience would end.
  Main()->leftCustomerObj->Get<LeftCustomer>()->delayRegenaratetime = 6;
  PlayTutorial(h);
  ServeCorrectly(h, true);
  ASSERT_EQ(Main()->score, 5);
  Wait(h, 10);
  EXPECT_EQ(Main()->lives, 3);
}

// A customer out of patience has left, even while its bubble is still closing: its cup, right as it
// is, is not taken (no points), the life is lost once all the same, and the cup stays for the next.
TEST(CoffeeCounter, CustomerOutOfPatienceTakesNoCupWhileItsBubbleCloses) {
  Harness h;
  engine::Random::Seed(5);
  LoadCounter(h);
  h.Frame();
  SetPatience(3, 60);
  PlayTutorial(h);
  ASSERT_TRUE(WaitServable(h, true));
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  const std::string cup = MakeCup(h, OrderOf(Main()->leftCustomer));
  ASSERT_TRUE(WaitFor(h, [] { return LeftCustomer::Instance->slot.Leaving(); }, 20));
  ASSERT_TRUE(Main()->_IsFirstCustomer) << "the bubble is still closing";
  Carry(h, cup, "LeftCustomerTarget");
  EXPECT_EQ(Main()->score, 0);
  EXPECT_TRUE(Near(WorldOf(cup), WorldOf("Carpet"), 2)) << "the cup goes back to the carpet";
  Wait(h, 3);
  EXPECT_EQ(Main()->lives, 2);
}

// A cup whose customer ran out of patience is nobody's: once it is finished, before or after the
// customer left, the dustbin opens for it, and throwing it away costs no further life.
class UnwantedCup : public ::testing::TestWithParam<bool> {};  // finished before the time-out

TEST_P(UnwantedCup, GoesIntoTheDustbinWithoutALifeLost) {
  Harness h;
  engine::Random::Seed(5);
  LoadCounter(h);
  h.Frame();
  SetPatience(3, 60);
  PlayTutorial(h);
  ASSERT_TRUE(WaitServable(h, true));
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  const Order o = OrderOf(Main()->leftCustomer);
  const std::string cup = CupOnCarpet(h, o);
  if (GetParam()) FinishCup(h, o, cup);
  EXPECT_FALSE(Main()->DustBin->enabled()) << "its customer still waits for it";
  ASSERT_TRUE(WaitFor(h, [] { return LeftCustomer::Instance->slot.Leaving(); }, 20));
  if (!GetParam()) FinishCup(h, o, cup);
  ASSERT_TRUE(WaitFor(h, [] { return Main()->DustBin->enabled(); }, 1)) << "the dustbin opens for the cup";
  Carry(h, cup, "DustbinSpot");
  EXPECT_FALSE(Draggable(cup));
  Wait(h, 3.2);
  EXPECT_FALSE(Live(cup));
  EXPECT_FALSE(Main()->DustBin->enabled());
  EXPECT_NE(Main()->Cupshalf.get(), nullptr);
  EXPECT_EQ(Main()->lives, 2) << "the time-out's life only";
}

INSTANTIATE_TEST_SUITE_P(FinishedBeforeTheTimeOut, UnwantedCup, ::testing::Bool());

// ---- game over, best score and revive

struct EndCase {
  const char* name;
  int storedBest;
  bool serveFirst;  // one correct serve (5 points) before the lives go
  int bestAfter;
};

class GameOverBest : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameOverBest, LastLifeEndsTheGameAndOnlyABetterScoreIsStored) {
  Harness h;
  engine::Random::Seed(13);
  const std::string key = Games::GameOver::BestScoreKey(Games::GameName::CoffeeMakerFun);
  ASSERT_EQ(key, "BestScoreCoffeeMakerMiniGame");
  engine::Preferences::SetInt(key, GetParam().storedBest);
  LoadCounter(h);
  h.Frame();
  SetPatience(GetParam().serveFirst ? 2.4f : 0.3f, 0.3f);
  PlayTutorial(h);
  if (GetParam().serveFirst) {
    ServeCorrectly(h, true);
    ASSERT_EQ(Main()->score, 5);
    SetPatience(0.3f, 0.3f);
  }
  ASSERT_TRUE(WaitFor(h, [] { return Main()->lives < 0; }, 40));
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_EQ(Main()->livesCount->text, "0");
  EXPECT_EQ(engine::Log::Count("game over"), 1);
  // Further losses change nothing.
  Main()->LivesDrecreseText();
  EXPECT_EQ(Main()->lives, -1);
  auto* dialog = GameOverMiniGameCoffee::instance.get();
  ASSERT_NE(dialog, nullptr);
  Wait(h, 0.5 + 2.5 + 0.3);
  EXPECT_TRUE(dialog->gameOverPopup->isVisible);
  EXPECT_EQ(engine::Preferences::GetInt(key, -1), GetParam().bestAfter);
  EXPECT_EQ(dialog->bestText->text, std::to_string(GetParam().bestAfter));
  // The customers leave and none comes while the dialog is up.
  engine::Ref<Node> left = Main()->Leftcustomer;
  Wait(h, 6);
  EXPECT_EQ(Main()->Leftcustomer.get(), left.get());
  EXPECT_EQ(engine::Log::Count("game over"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameOverBest,
                         ::testing::Values(EndCase{"HigherScoreIsStored", 0, true, 5},
                                           EndCase{"LowerScoreLeavesTheBest", 10, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A customer still walking in when the last life goes does not bring the game back when its
// bubble opens: the counter stays over, and nobody new comes.
TEST(CoffeeCounter, CustomerWalkingInAtTheLastLifeKeepsTheGameOver) {
  Harness h;
  LoadCounter(h);
  PlayTutorial(h);
  // The first left customer has just been made and walks in.
  Main()->lives = 1;
  Main()->LivesDrecreseText();
  ASSERT_TRUE(Main()->_IsGameOver);
  const int made = engine::Log::Count("child:");
  engine::Ref<Node> left = Main()->Leftcustomer;
  Wait(h, 8);
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_EQ(Main()->Leftcustomer.get(), left.get());
  EXPECT_EQ(engine::Log::Count("child:"), made);
  EXPECT_FALSE(Main()->_IsFirstCustomer);
}

TEST(CoffeeCounter, ReviveGivesThreeLivesAndNewCustomersAndKeepsTheScore) {
  Harness h;
  engine::Random::Seed(17);
  LoadCounter(h);
  h.Frame();
  SetPatience(0.3f, 0.3f);
  PlayTutorial(h);
  Main()->score = 15;
  ASSERT_TRUE(WaitFor(h, [] { return Main()->lives < 0; }, 30));
  Wait(h, 0.5 + 2.5 + 0.3);
  auto* dialog = GameOverMiniGameCoffee::instance.get();
  ASSERT_TRUE(dialog->gameOverPopup->isVisible);
  engine::Ref<Node> oldLeft = Main()->Leftcustomer;
  SetPatience(60, 60);
  // The rewarded video's reward; the revive runs on the dialog's next frame.
  dialog->GiveOneMoreChance();
  h.Frame();
  h.Frame();
  EXPECT_EQ(Main()->lives, 3);
  EXPECT_EQ(Main()->livesCount->text, "3");
  for (const auto& heart : Main()->heartList) EXPECT_TRUE(heart->enabled());
  EXPECT_EQ(Main()->score, 15);
  EXPECT_NE(Main()->Leftcustomer.get(), oldLeft.get());
  EXPECT_FALSE(Main()->_IsTutorial);
  EXPECT_EQ(TutorialCharacterAnim::Instance.get(), nullptr);
  // Play goes on: both places take serves again.
  ASSERT_TRUE(WaitServable(h, true));
  EXPECT_FALSE(Main()->_IsGameOver);
  ASSERT_TRUE(WaitServable(h, false));
  ServeCorrectly(h, false);
  EXPECT_EQ(Main()->score, 20);
}

// ---- the pause menu

TEST(CoffeeCounter, PauseFreezesTheCounterAndTheBackKeyResumesIt) {
  Harness h;
  LoadCounter(h);
  PlayTutorial(h);
  Press(h, "PauseButton");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(MenuManager::gamePaused);
  ASSERT_NE(Live("PausePopUp"), nullptr);
  const float walked = Main()->Leftcustomer->position().x;
  h.Frames(30);
  EXPECT_FLOAT_EQ(Main()->Leftcustomer->position().x, walked);
  engine::Input::FeedBack();
  h.Frame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(MenuManager::gamePaused);
  Wait(h, 1.5);
  EXPECT_EQ(Live("PausePopUp"), nullptr);
  // And from the popup's Play button.
  Press(h, "PauseButton");
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
  Press(h, "ResumeButton");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// ---- what the child sees

// The cups on the shelf stand clear of the decoration buttons above them, and the buttons clear of
// the pause button above them: a finger going for one never lands on the other.
TEST(CoffeeCounter, ShelfCupsAndPauseStandClearOfTheDecorationButtons) {
  Harness h;
  LoadCounter(h);
  ASSERT_TRUE(WaitFor(h, [] { return Main()->Cupshalf.get() != nullptr; }));
  auto rectOf = [](const Node* n) { return n->Get<engine::ui::RectLayout>()->worldRect(); };
  // Whether two rectangles are at least `gap` reference units apart.
  auto apart = [](const engine::ui::Rect& a, const engine::ui::Rect& b, float gap) {
    return a.xMax() + gap <= b.xMin() || b.xMax() + gap <= a.xMin() || a.yMax() + gap <= b.yMin() ||
           b.yMax() + gap <= a.yMin();
  };
  std::vector<std::pair<const Node*, float>> neighbours;  // with the gap each keeps at least
  for (const auto& child : Main()->Cupshalf->children())
    if (child->Get<CupShalfPhase>()) neighbours.emplace_back(child.get(), 16.0f);
  ASSERT_EQ(neighbours.size(), 7u);
  neighbours.emplace_back(Live("PauseButton"), 0.0f);
  ASSERT_NE(neighbours.back().first, nullptr);
  for (int i = 0; i < static_cast<int>(Main()->decorationItemsList.size()); ++i) {
    const engine::ui::Rect button = rectOf(Main()->DecorationButton(i)->node());
    for (const auto& [n, gap] : neighbours)
      EXPECT_TRUE(apart(rectOf(n), button, gap))
          << n->name << " and decoration " << i << ": its rectangle " << rectOf(n).yMin() << " to " << rectOf(n).yMax()
          << ", the button's " << button.yMin() << " to " << button.yMax();
  }
}

// ---- the scene's data

TEST(CoffeeCounter, BuiltSceneHoldsWhatItsPlayNeeds) {
  Harness h;
  LoadCounter(h);
  EXPECT_TRUE(Main()->CheckSceneData());
  EXPECT_EQ(engine::Log::Count("CoffeeMakerFun scene:"), 0);
  Main()->heartList.pop_back();
  EXPECT_FALSE(Main()->CheckSceneData());
  EXPECT_TRUE(engine::Log::Contains("CoffeeMakerFun scene: fewer than three hearts"));
}

}  // namespace
}  // namespace coffee_counter_test
