// The fast-food level played through its real components: the four customers in their order, the
// random orders of several seeds, the unlocks and the level-complete popup, the drag stations'
// rules, and the three mended faults.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace fastfood_test {
namespace {

using Games::GameName;

bool Near(engine::Vec3 a, engine::Vec3 b, float eps = 0.5f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

bool DragOn(const engine::Component* c) {
  auto* d = c->node()->Get<engine::ui::Draggable>();
  return d && d->enabled();
}

// Checks that the dish stands at rest, empty, opaque and full size.
void ExpectDishAtRest() {
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  Node* dish = Main()->dish.get();
  EXPECT_TRUE(Near(dish->position(), anchors->dishBasePos->position()));
  EXPECT_FLOAT_EQ(dish->localScale().x, 1);
  EXPECT_FLOAT_EQ(dish->Get<engine::ui::Group>()->alpha, 1);
  EXPECT_EQ(anchors->dishPos->childCount(), 0);
}

// The local y of each layer under the layer parent, first to last.
std::vector<float> StackYs() {
  std::vector<float> ys;
  for (const auto& c : FrenchFriesTargetManager::Instance->dishPos->children()) ys.push_back(c->localPosition().y);
  return ys;
}

class LevelSeeds : public ::testing::TestWithParam<unsigned> {};

TEST_P(LevelSeeds, FourCustomersServedInOrderThenUnlocksAndPopup) {
  const unsigned seed = GetParam();
  Harness h;
  engine::Random::Seed(seed);
  FillingSeed::source = [seed] { return seed * 2654435761u; };
  auto* store = MakeUnlockStore();
  h.Frame();
  ASSERT_FALSE(store->IsGameUnlocked(GameName::FastFoodMakerFun));
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);

  // 1: fries.
  ASSERT_NE(Customer(), nullptr);
  EXPECT_EQ(Customer()->type, MainItemType::FrechFries);
  PlayFries(h);
  ASSERT_TRUE(DragOn(CustomerServe::Instance.get()));
  ServeDish(h);
  EXPECT_EQ(Main()->modeCount, 1);
  WaitForNextCustomer(h);
  ExpectDishAtRest();

  // 2: hot dog, with the topping and sauce of the draw.
  EXPECT_EQ(Customer()->type, MainItemType::HotDog);
  PlayHotDog(h);
  {
    // Bread, sausage 5 above it, the topping 10 above, top bread 20 above, sauce 20 above (world).
    HotDogManager* hd = HotDogManager::Instance.get();
    const float b = hd->BreadDown->position().y;
    EXPECT_NEAR(hd->Bun->position().y - b, 5, 0.5f);
    EXPECT_NEAR(hd->Breadup->position().y - b, 20, 0.5f);
    Node* sauce = hd->randomSouce != 0 ? Main()->RedSouceObj.get() : Main()->GreenSouceObj.get();
    ASSERT_NE(sauce, nullptr);
    EXPECT_NEAR(sauce->position().y - b, 20, 0.5f);
    Node* topping = Main()->cabagestuff ? Main()->cabagestuff.get() : Main()->cheesestuff.get();
    if (topping) {
      EXPECT_NEAR(topping->position().y - b, 10, 0.5f);
    }
  }
  ServeDish(h);
  EXPECT_EQ(Main()->modeCount, 2);
  WaitForNextCustomer(h);
  ExpectDishAtRest();

  // 3: sandwich: bread, fillings 10 apart, top bread 10 above the last, sauce 15 above it.
  EXPECT_EQ(Customer()->type, MainItemType::Sandwich);
  const size_t sandwichFillings = SandwichManager::Instance->stuffIndexList.size();
  ASSERT_GE(sandwichFillings, 1u);
  ASSERT_LE(sandwichFillings, 3u);
  PlaySandwich(h);
  {
    const std::vector<float> ys = StackYs();
    ASSERT_EQ(ys.size(), sandwichFillings + 3);
    for (size_t i = 1; i <= sandwichFillings; ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 10, 0.01f);
    const float last = ys[sandwichFillings];
    EXPECT_NEAR(ys[sandwichFillings + 1] - last, 10, 0.01f);  // top bread
    EXPECT_NEAR(ys[sandwichFillings + 2] - last, 15, 0.01f);  // sauce, drawn above the top bread
  }
  ServeDish(h);
  WaitForNextCustomer(h);
  ExpectDishAtRest();

  // 4: burger: bun, fillings 10 apart, sauce 10 above the last, top bun 20 above it.
  EXPECT_EQ(Customer()->type, MainItemType::Burger);
  const size_t burgerFillings = BurgerManager::Instance->stuffIndexList.size();
  PlayBurger(h);
  {
    const std::vector<float> ys = StackYs();
    ASSERT_EQ(ys.size(), burgerFillings + 3);
    for (size_t i = 1; i <= burgerFillings; ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 10, 0.01f);
    const float last = ys[burgerFillings];
    EXPECT_NEAR(ys[burgerFillings + 1] - last, 10, 0.01f);  // sauce
    EXPECT_NEAR(ys[burgerFillings + 2] - last, 20, 0.01f);  // top bun
  }
  ASSERT_TRUE(DragOn(CustomerServe::Instance.get()));
  ServeDish(h);
  EXPECT_EQ(Main()->modeCount, 4);

  // The level end: 4 d + 2 s after the serve the end starts, d later the unlocks and the end
  // particles, 2.5 s after that the popup.
  h.Seconds(4 * 0.5 + 2 + 0.5 + 0.2);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::JuiceMaker));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::FastFoodMakerFun));
  EXPECT_EQ(engine::Log::Count("un lock"), 1);
  auto* popup = GameOverCleanUp::instance.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameOverPopup->isVisible);
  h.Seconds(2.6);
  EXPECT_TRUE(popup->gameOverPopup->isVisible);
  // No fifth customer: the burger customer is still the current one and nothing was made after it.
  EXPECT_EQ(Customer()->type, MainItemType::Burger);
  EXPECT_EQ(FrenchFriesTargetManager::Instance->customerBasePos->childCount(), 1);
  FillingSeed::source = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelSeeds, ::testing::Values(1u, 7u, 42u, 2024u, 99991u));

// ---- the faults this level mends

// The served tray is held at the customer's hands, below the face: lower than the middle of the
// customer's place, by as much as it takes for the food on it to stay under the chin.
TEST(FastFoodLevel, ServedTraySitsAtTheCustomersHands) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  PlayFries(h);
  ServeDish(h);
  Wait(h, 0.6);
  Node* dish = Main()->dish.get();
  ASSERT_NE(dish, nullptr);
  const auto* target = FrenchFriesTargetManager::Instance->cusomerTargetPos.get();
  const engine::ui::Rect customer = target->screenRect();
  // The top edge of the food (the dish's layer spot) on the screen, y down: under the chin, which
  // sits a little above the middle of the customer's figure.
  const engine::ui::Rect food = FrenchFriesTargetManager::Instance->hotdogItems->screenRect();
  const float chin = customer.center().y - customer.height * 0.05f;
  EXPECT_GT(food.yMin(), chin);
  EXPECT_GT(testing_support::ScreenPointOf(dish).y, customer.center().y);
}

// A shelf piece put to use leaves no picture on the shelf (nothing is shown that can no longer be
// taken); the pieces still waiting keep theirs.
TEST(FastFoodLevel, UsedShelfPieceLeavesNoPictureBehind) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  auto stockOf = [](engine::Component* piece) { return piece->node()->Find("Stock")->Get<engine::ui::Image>(); };
  engine::ui::Image* boxStock = stockOf(FriesBox::Instance.get());
  engine::ui::Image* friesStock = stockOf(Friesitem::Instance.get());
  EXPECT_TRUE(boxStock->enabled());
  EXPECT_TRUE(friesStock->enabled());
  DragTo(h, "FriesBox", "FriesBoxSpot");
  EXPECT_FALSE(boxStock->enabled());
  EXPECT_TRUE(friesStock->enabled());
  EXPECT_TRUE(friesStock->node()->activeInHierarchy());
  DragTo(h, "Friesitem", "FryerBasket");
  EXPECT_FALSE(friesStock->enabled());
  // Nothing is left on the shelf to drag.
  EXPECT_FALSE(DragOn(Friesitem::Instance.get()));
}

TEST(FastFoodLevel, FriesSauceBottleGoesHomeUprightAfterTheServe) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  PlayFries(h);
  auto* fries = FrechFriesManager::Instance.get();
  FriesSouce* used = fries->friesRandomSouce == 0 ? fries->friesgreenSouce.get() : fries->friesredSouce.get();
  // Tilted over the box while it pours.
  EXPECT_GT(std::fabs(engine::DeltaAngle(0, used->node()->eulerAngles().z)), 90);
  ServeDish(h);
  h.Seconds(2 * 0.5 + 1 + 0.1);
  auto* anchors = FrenchFriesTargetManager::Instance.get();
  Node* home = fries->friesRandomSouce == 0 ? anchors->friesGreenPos.get() : anchors->friesRedPos.get();
  EXPECT_EQ(used->node()->parent(), anchors->friesSouceParent.get());
  EXPECT_TRUE(Near(used->node()->position(), home->position()));
  EXPECT_NEAR(engine::DeltaAngle(0, used->node()->eulerAngles().z), 0, 0.01f);
}

TEST(FastFoodLevel, UsedTopBreadShelfIsGoneBeforeTheBurgerShelfIsMade) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  PlayFries(h);
  ServeDish(h);
  WaitForNextCustomer(h);
  PlayHotDog(h);
  ServeDish(h);
  WaitForNextCustomer(h);
  PlaySandwich(h);
  ServeDish(h);
  // Right after the sandwich's station reset the used top-bread shelf is gone...
  h.Seconds(2 * 0.5 + 1 + 0.1);
  Node* shelves = FrenchFriesTargetManager::Instance->frechFriesItemsParent.get();
  EXPECT_EQ(shelves->childCount(), 0);
  EXPECT_EQ(Live("SandWichBreadUpDrag"), nullptr);
  // ...and the burger customer's ingredient shelf stands alone in the shelf parent.
  h.Seconds(2 * 0.5 + 1 + 0.5 + 1.2 + 1.2);
  ASSERT_EQ(Customer()->type, MainItemType::Burger);
  ASSERT_EQ(shelves->childCount(), 1);
  EXPECT_NE(shelves->GetChild(0)->Get<FastFoodShlf>(), nullptr);
  EXPECT_NE(Live("BurgerBreadDown"), nullptr);
  EXPECT_EQ(Live("SandwichBreadDown"), nullptr);
}

TEST(FastFoodLevel, NoSauceBottleCanBeDraggedBeforeItsStep) {
  Harness h;
  LoadLevel(h);
  h.Frames(2);
  // From the scene's first frame on, before any customer: all four bottles are held.
  auto* fries = FrechFriesManager::Instance.get();
  auto* hotDog = HotDogManager::Instance.get();
  for (const engine::Component* b : {static_cast<const engine::Component*>(fries->friesgreenSouce.get()),
                                     static_cast<const engine::Component*>(fries->friesredSouce.get()),
                                     static_cast<const engine::Component*>(hotDog->greenSouce.get()),
                                     static_cast<const engine::Component*>(hotDog->redSouce.get())})
    EXPECT_FALSE(DragOn(b));
  // Dragging them onto their targets during the fries customer's first steps moves nothing.
  FinishIntroAndWaitForShelf(h);
  for (const std::string& name : {std::string("FriesGreenSouce"), std::string("FriesRedSouce")}) {
    const engine::Vec3 before = Live(name)->position();
    DragTo(h, name, "FriesSauceSpot");
    EXPECT_TRUE(Near(Live(name)->position(), before)) << name;
  }
  for (const std::string& name : {std::string("GreenSouce"), std::string("RedSouce")}) {
    const engine::Vec3 before = Live(name)->position();
    DragTo(h, name, "SauceSpot");
    EXPECT_TRUE(Near(Live(name)->position(), before)) << name;
  }
  EXPECT_EQ(FrenchFriesTargetManager::Instance->dishPos->childCount(), 0);
  EXPECT_FALSE(DragOn(CustomerServe::Instance.get()));
  // The fries steps still play as usual afterwards.
  PlayFries(h);
  EXPECT_TRUE(DragOn(CustomerServe::Instance.get()));
}

// ---- the drag stations

TEST(FastFoodLevel, WrongDropsGoHomeAndAPieceIsTakenTheMomentItTouchesItsTarget) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  Node* box = Live("FriesBox");
  ASSERT_NE(box, nullptr);
  const engine::Vec3 home = box->position();
  // Several wrong drops (grill, fryer, the customer): back home each time; no phase change.
  for (const char* wrong : {"GrillTop", "FryerBasket", "CustomerTarget"}) {
    testing_support::Drag(h, At("FriesBox"), testing_support::ScreenPointOf(Live(wrong)), 0.3, 2);
    EXPECT_TRUE(Near(box->position(), home)) << wrong;
  }
  EXPECT_EQ(FrechFriesManager::Instance->FrechFriesCurrentPhase, 0);
  // The raw fries are held until the box is placed.
  EXPECT_FALSE(DragOn(Friesitem::Instance.get()));
  // Touching the target during the drag is enough: the finger is still down.
  testing_support::Drag(h, At("FriesBox"), At("FriesBoxSpot"), 0.3, 2, /*release=*/false);
  EXPECT_EQ(FrechFriesManager::Instance->FrechFriesCurrentPhase, 1);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(FrechFriesManager::Instance->largeFriesBox->enabled());
  EXPECT_TRUE(DragOn(Friesitem::Instance.get()));
  testing_support::TouchUp(h, At("FriesBoxSpot"));
  h.Frame();
}

TEST(FastFoodLevel, FryerButtonWorksTwoSecondsAfterTheFriesGoIn) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  DragTo(h, "FriesBox", "FriesBoxSpot");
  DragTo(h, "Friesitem", "FryerBasket");
  auto* fries = FrechFriesManager::Instance.get();
  auto* hand = Main()->tutorial.get();
  EXPECT_FALSE(fries->friesBtn->interactable);
  EXPECT_FALSE(hand->enabled());
  h.Seconds(1.8);
  EXPECT_FALSE(fries->friesBtn->interactable);
  h.Seconds(0.3);
  EXPECT_TRUE(fries->friesBtn->interactable);
  EXPECT_TRUE(hand->enabled());  // the tap hint on the button
  EXPECT_TRUE(Near(hand->node()->position(), fries->friesBtn->node()->position(), 1));
  TapOn(h, "FriesButton");
  EXPECT_EQ(fries->FrechFriesCurrentPhase, 2);
  EXPECT_NE(Live("FriesScoop(Clone)"), nullptr);
}

TEST(FastFoodLevel, OnlyTheOrderedFriesSauceIsTakenAndTheDishFollowsHalfASecondLater) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  auto* fries = FrechFriesManager::Instance.get();
  DragTo(h, "FriesBox", "FriesBoxSpot");
  DragTo(h, "Friesitem", "FryerBasket");
  h.Seconds(2.1);
  TapOn(h, "FriesButton");
  h.Frames(2);
  DragTo(h, "FriesScoop(Clone)", "FriesScoopTarget");
  h.Seconds(0.6);
  const int ordered = fries->friesRandomSouce;
  const std::string wrong = FriesBottle(1 - ordered);
  const engine::Vec3 wrongHome = Live(wrong)->position();
  DragTo(h, wrong, "FriesSauceSpot");
  EXPECT_TRUE(Near(Live(wrong)->position(), wrongHome));
  EXPECT_FALSE(DragOn(CustomerServe::Instance.get()));
  DragTo(h, FriesBottle(ordered), "FriesSauceSpot");
  EXPECT_EQ(fries->largeFriesBox->node()->parent(), FrenchFriesTargetManager::Instance->dishPos.get());
  EXPECT_FALSE(DragOn(CustomerServe::Instance.get()));
  h.Seconds(0.45);
  EXPECT_TRUE(DragOn(CustomerServe::Instance.get()));
}

// ---- the customers and the end

TEST(FastFoodLevel, BubbleAfterTheWalkThenShelfAndFirstHintOneSecondLater) {
  Harness h;
  LoadLevel(h);
  h.Seconds(2.7);
  TapOn(h, "DoneButton");
  h.Seconds(0.5 + 0.05);  // the customer is made 0.5 s after the intro
  CustomerAnim* c = Customer();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, MainItemType::FrechFries);
  h.Seconds(1.1);  // still walking (1.2 s): the bubble is hidden, no shelf
  EXPECT_FLOAT_EQ(c->frechFriespopUpImg->color.a, 0);
  EXPECT_EQ(FrenchFriesTargetManager::Instance->frechFriesItemsParent->childCount(), 0);
  h.Seconds(0.1 + 0.45);  // arrived; the bubble and its pictures have faded in
  EXPECT_FLOAT_EQ(c->frechFriespopUpImg->color.a, 1);
  EXPECT_FLOAT_EQ(c->frechFriesSouce->color.a, 1);
  // The bubble shows the drawn sauce.
  const int sauce = FrechFriesManager::Instance->friesRandomSouce;
  EXPECT_EQ(c->frechFriesSouce->sprite, CustomerListManager::Instance->frechFriesSouce[sauce]);
  EXPECT_FALSE(Main()->tutorial->enabled());
  h.Seconds(0.6);  // 1 s after the bubble: the shelf with only the fries pieces, and the hand on the box
  EXPECT_EQ(FrenchFriesTargetManager::Instance->frechFriesItemsParent->childCount(), 1);
  EXPECT_NE(Live("FriesBox"), nullptr);
  EXPECT_NE(Live("Friesitem"), nullptr);
  for (const char* other : {"HotDogBreadDown", "HotDogBun", "SandwichBreadDown", "BurgerBreadDown"})
    EXPECT_EQ(Live(other), nullptr) << other;
  EXPECT_TRUE(Main()->tutorial->enabled());
}

// The grilled sausage's drop opens the ordered topping's button, or goes straight to the top bread.
struct ToppingCase {
  const char* name;
  bool cabbage, cheese;
};

class HotDogToppings : public ::testing::TestWithParam<ToppingCase> {};

TEST_P(HotDogToppings, OnlyTheOrderedToppingButtonOpens) {
  const ToppingCase t = GetParam();
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  PlayFries(h);
  ServeDish(h);
  WaitForNextCustomer(h);
  ASSERT_EQ(Customer()->type, MainItemType::HotDog);
  // The order as drawn for this case.
  Customer()->hotdogCabage->node()->SetActive(t.cabbage);
  Customer()->hotdogCheese->node()->SetActive(t.cheese);
  DragTo(h, "HotDogBreadDown", "DishSpot");
  DragTo(h, "HotDogBun", "GrillTop");
  h.Seconds(2.1);
  DragTo(h, "HotDogBunBurn(Clone)", "DishSpot");
  EXPECT_EQ(Main()->cabageBtn->interactable, t.cabbage);
  EXPECT_EQ(Main()->cheeseBtn->interactable, t.cheese);
  const bool topping = t.cabbage || t.cheese;
  // Without a topping the top-bread shelf comes at once; with one, after the cut popup.
  EXPECT_EQ(Live("HotDogBreadUpDrag") != nullptr, !topping);
  if (topping) {
    TapOn(h, t.cabbage ? "CabageButton" : "CheeseButton");
    EXPECT_FLOAT_EQ(Main()->canvasOverLay->alpha, 0);
    EXPECT_FLOAT_EQ(Main()->canvasAnimation->alpha, 1);
    h.Seconds(1.6);
    EXPECT_FLOAT_EQ(Main()->canvasOverLay->alpha, 1);
    EXPECT_NE((t.cabbage ? Main()->cabagestuff : Main()->cheesestuff).get(), nullptr);
    EXPECT_NE(Live("HotDogBreadUpDrag"), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Toppings, HotDogToppings,
                         ::testing::Values(ToppingCase{"None", false, false}, ToppingCase{"Cabbage", true, false},
                                           ToppingCase{"Cheese", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FastFoodLevel, ToppingButtonsAnswerOnlyTheHotDogCustomer) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  // A fries customer: a tap on the (forced) cheese button does nothing.
  Main()->cheeseBtn->interactable = true;
  TapOn(h, "CheeseButton");
  h.Seconds(2);
  EXPECT_FLOAT_EQ(Main()->canvasOverLay->alpha, 1);
  EXPECT_EQ(Main()->cheesestuff.get(), nullptr);
  EXPECT_TRUE(Main()->cheeseBtn->interactable);
}

TEST(FastFoodLevel, SecondFinishShowsThePopupButUnlocksNothing) {
  Harness h;
  auto* store = MakeUnlockStore();
  h.Frame();
  store->UnlockGame(GameName::FastFoodMakerFun);
  const bool juiceBefore = store->IsGameUnlocked(GameName::JuiceMaker);
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  engine::Log::Clear();
  Customer()->StartRoutine(Customer()->GameOver());
  h.Seconds(0.5 + 2.5 + 0.1);
  EXPECT_EQ(store->IsGameUnlocked(GameName::JuiceMaker), juiceBefore);
  EXPECT_EQ(engine::Log::Count("un lock"), 0);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

TEST(FastFoodLevel, WithoutTheLobbyTheEndButtonsDoNothing) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  Main()->ReStart();
  Main()->Lobby();
  Main()->NextButton();
  h.Seconds(3);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);  // the start scene and the level, nothing else
  EXPECT_NE(engine::SceneManager::GetSceneByName(SceneName()), nullptr);
}

}  // namespace
}  // namespace fastfood_test
