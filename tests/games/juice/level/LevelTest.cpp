// The juice level played through its real components: three customers with three different
// recipes, the unlocks and the popup, the stations' drop rules, and the mended faults.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectLayout.h"
#include "games/juice/common/JuiceStage.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace juice_test {
namespace {

using Games::GameName;

bool DragOn(const engine::Component* c) {
  auto* d = c ? c->node()->Get<engine::ui::Draggable>() : nullptr;
  return d && d->enabled();
}

float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

JuiceMakerTargetManager& Anchors() { return *JuiceMakerTargetManager::instance; }

// A recipe of the table made the current one, whatever was drawn.
void UseRecipe(int fruitCount, int milkCount) {
  auto& list = JuiceMakerGameManager::instance->mainItemsModelList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].fruitCount == fruitCount && list[i].milkCount == milkCount) {
      Main()->randomfruit = static_cast<int>(i);
      return;
    }
  FAIL() << "no recipe with " << fruitCount << " fruits and " << milkCount << " cartons";
}

class LevelSeeds : public ::testing::TestWithParam<unsigned> {};

TEST_P(LevelSeeds, ThreeDifferentRecipesThenUnlocksAndPopup) {
  Harness h;
  engine::Random::Seed(GetParam());
  auto* store = MakeUnlockStore();
  h.Frame();
  LoadLevel(h);
  const size_t authored = JuiceMakerGameManager::instance->mainItemsModelList.size();
  ASSERT_GE(authored, 3u);
  FinishIntroAndWaitForShelf(h);

  std::set<std::string> served;
  for (int customer = 1; customer <= 3; ++customer) {
    ASSERT_NE(Live("FruitShelf(Clone)"), nullptr) << customer;
    EXPECT_EQ(Main()->customerCount, customer);
    served.insert(Recipe().fruitName1 + "+" + Recipe().fruitName2 + std::to_string(Recipe().milkCount));
    MakeJuice(h);
    ASSERT_FLOAT_EQ(Main()->glassJuice->fillAmount, 1) << customer;
    ASSERT_TRUE(DragOn(GlassDrag::instance.get()));
    Serve(h);
    Wait(h, 0.6);
    ExpectGoodLayout("a served glass");
    if (customer < 3) {
      WaitForNextCustomer(h);
      // The served recipe has left the pool; the stations stand as at the start.
      EXPECT_EQ(JuiceMakerGameManager::instance->mainItemsModelList.size(), authored - customer);
      EXPECT_FLOAT_EQ(Main()->panelFruitDone->fillAmount, 0);
      EXPECT_EQ(Anchors().bowlFruitItem1->parent(), Anchors().fruitBowlTargetParent.get());
      EXPECT_EQ(Anchors().bowlFruitItem1->childCount(), 0);
    }
  }
  EXPECT_EQ(served.size(), 3u);

  // The end: 2.6 s of clouds, 1 s, the recipe leaves the pool, 1 s later the unlocks and the
  // particles, 2.5 s after that the popup.
  Wait(h, 2.6 + 1 + 1 + 0.3);
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::JuiceMakerFun));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::CottonCandy));
  EXPECT_EQ(engine::Log::Count("un lock"), 1);
  ASSERT_NE(GameOverCleanUp::instance.get(), nullptr);
  EXPECT_FALSE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  Wait(h, 2.6);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  ExpectGoodLayout("the level-complete popup");
  // The last customer stays where it walked to and nobody follows it, also after a while.
  Wait(h, 6);
  EXPECT_EQ(Main()->customerCount, 3);
  EXPECT_EQ(Anchors().customerBasePos->childCount(), 1);
  EXPECT_EQ(engine::Log::Count("un lock"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelSeeds, ::testing::Values(3u, 11u));

// A new load of the scene starts again from the whole authored table.
TEST(JuiceLevel, EveryLoadStartsFromTheWholeRecipeTable) {
  Harness h;
  LoadLevel(h);
  const size_t authored = JuiceMakerGameManager::instance->mainItemsModelList.size();
  JuiceMakerGameManager::instance->mainItemsModelList.pop_back();
  engine::SceneManager::UnloadAsync(SceneName());
  h.Frames(3);
  LoadLevel(h);
  EXPECT_EQ(JuiceMakerGameManager::instance->mainItemsModelList.size(), authored);
}

// Finished again after the endless game is open: the popup, but nothing unlocked and no notice.
TEST(JuiceLevel, SecondFinishUnlocksNothing) {
  Harness h;
  auto* store = MakeUnlockStore();
  h.Frame();
  store->UnlockGame(GameName::JuiceMakerFun);
  LoadLevel(h);
  Main()->totalCustomer = 1;
  FinishIntroAndWaitForShelf(h);
  MakeJuice(h);
  Serve(h);
  Wait(h, 2.6 + 2 + 2.6 + 0.3);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  EXPECT_FALSE(store->IsGameUnlocked(GameName::CottonCandy));
  EXPECT_EQ(engine::Log::Count("un lock"), 0);
}

// Without the lobby's blink the scene's canvas is never hidden (nothing would reveal it).
TEST(JuiceLevel, WithoutTheLobbyTheCanvasStaysShown) {
  Harness h;
  LoadLevel(h);
  h.Frames(2);
  EXPECT_FLOAT_EQ(Main()->canvas->alpha, 1);
}

// ---- the stations' drop rules

TEST(JuiceStations, FruitsTheRecipeDoesNotAskForGoBackToTheShelf) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  UseRecipe(2, 1);
  const auto recipe = Recipe();
  std::string stranger;
  for (const auto& f : Games::Juice::kShelfFruits)
    if (f.name != recipe.fruitName1 && f.name != recipe.fruitName2) stranger = f.name;
  struct Case {
    std::string fruit;
    const char* why;
  };
  // The second fruit is called only once the first piece is in the bowl.
  for (const Case& c : {Case{stranger, "not in the recipe"}, Case{recipe.fruitName2, "second fruit too early"}}) {
    Node* fruit = Live(c.fruit);
    ASSERT_NE(fruit, nullptr) << c.why;
    const engine::Vec3 home = fruit->position();
    Carry(h, c.fruit, "FruitTable");
    EXPECT_LT(Distance(fruit->position(), home), 0.5f) << c.why;
    EXPECT_TRUE(DragOn(fruit->Get<FruitShalfPhase>())) << c.why;
    EXPECT_FLOAT_EQ(fruit->Get<FruitShalfPhase>()->fruitImg->color.a, 0) << c.why;
  }
  EXPECT_FLOAT_EQ(Main()->panelFruitDone->fillAmount, 0);
  // The asked fruit is taken, its done mark fills and its popup plays.
  Carry(h, recipe.fruitName1, "FruitTable");
  Wait(h, 0.6);
  EXPECT_FLOAT_EQ(Main()->panelFruitDone->fillAmount, 1);
  EXPECT_TRUE(FruitCuttingParent::instance->tint->enabled());
  Wait(h, 3.0);
  EXPECT_FALSE(FruitCuttingParent::instance->tint->enabled());
  EXPECT_NE(Live(recipe.fruitName1 + "Piece(Clone)"), nullptr);
  EXPECT_EQ(Live("FruitShelf(Clone)"), nullptr);
}

TEST(JuiceStations, PieceLetGoOutsideTheBowlGoesBackAtItsOwnSize) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  const std::string fruit = Recipe().fruitName1;
  Carry(h, fruit, "FruitTable");
  Wait(h, 3.6);
  Node* piece = Live(fruit + "Piece(Clone)");
  ASSERT_NE(piece, nullptr);
  auto* layout = piece->Get<engine::ui::RectLayout>();
  const engine::Vec3 home = piece->position();
  const engine::Vec2 size = layout->sizeDelta();
  // Carried towards the cartons and let go there: back on the board, its size again.
  const engine::Vec2 away = testing_support::At("CustomerTarget", Level());
  testing_support::Drag(h, testing_support::At(fruit + "Piece(Clone)", Level()), away, 0.3, 1, /*release=*/false);
  EXPECT_NEAR(layout->sizeDelta().x, size.x / 1.8f, 0.01f);
  EXPECT_NEAR(layout->sizeDelta().y, size.y / 1.5f, 0.01f);
  testing_support::TouchUp(h, away);
  EXPECT_LT(Distance(piece->position(), home), 0.5f);
  EXPECT_FLOAT_EQ(layout->sizeDelta().x, piece->Get<FruitCuttingDrag>()->width);
  EXPECT_FLOAT_EQ(layout->sizeDelta().y, piece->Get<FruitCuttingDrag>()->height);
  // Into the bowl it goes, and the blender shows once the bowl holds every piece.
  Carry(h, fruit + "Piece(Clone)", "BowlTarget");
  Wait(h, 1.7);
  EXPECT_EQ(piece->parent(), Anchors().bowlFruitItem1.get());
  EXPECT_FLOAT_EQ(Main()->mixer->alpha, Recipe().fruitCount == 1 ? 1.0f : 0.0f);
  EXPECT_TRUE(Main()->mixerTop->enabled());
}

// One milk recipe: the soya carton is never taken; the running blender locks both cartons, and its
// off button works only after the blending time.
TEST(JuiceStations, SoyaRefusedForMilkOnlyAndBlenderTimesItsOffButton) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  UseRecipe(2, 1);
  CutIntoTheBowl(h, Recipe().fruitName1);
  CutIntoTheBowl(h, Recipe().fruitName2);
  Press(h, "MixerTop");
  Wait(h, 1.1);
  Carry(h, "Bowl", "BowlOverBlender");
  Wait(h, 5.2);
  ASSERT_TRUE(DragOn(Main()->soyamilk.get()));
  Node* soya = Main()->soyamilk->node();
  const engine::Vec3 home = soya->position();
  Carry(h, "SoyaCarton", "CartonOverBlender");
  EXPECT_LT(Distance(soya->position(), home), 0.5f);
  EXPECT_FLOAT_EQ(soya->eulerAngles().z, 0);
  EXPECT_FLOAT_EQ(Main()->juiceMilk->fillAmount, 0);

  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  EXPECT_NEAR(Main()->juiceMilk->fillAmount, 0.4f, 0.001f);
  Wait(h, Main()->delayAnim);
  EXPECT_FLOAT_EQ(Main()->panelMilkDone->fillAmount, 1);
  Press(h, "TableTop");
  Wait(h, 1.1);
  Press(h, "PowerOn");
  Wait(h, 0.2);
  EXPECT_FALSE(DragOn(Main()->milkDrag.get()));
  EXPECT_FALSE(DragOn(Main()->soyamilk.get()));
  Press(h, "PowerOff");
  EXPECT_TRUE(Main()->machineBtnOff->node()->activeSelf()) << "the off button worked before the blending time";
  Wait(h, Main()->MixerAnim);
  Press(h, "PowerOff");
  EXPECT_FALSE(Main()->machineBtnOff->node()->activeSelf());
  EXPECT_TRUE(Main()->mixerTopBtnCrush->node()->activeSelf());
}

// Two cartons: the soya carton only after the milk has been poured and is back.
TEST(JuiceStations, SoyaWaitsForTheMilk) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  UseRecipe(1, 2);
  CutIntoTheBowl(h, Recipe().fruitName1);
  Press(h, "MixerTop");
  Wait(h, 1.1);
  Carry(h, "Bowl", "BowlOverBlender");
  Wait(h, 5.2);
  Node* soya = Main()->soyamilk->node();
  const engine::Vec3 home = soya->position();
  Carry(h, "SoyaCarton", "CartonOverBlender");
  EXPECT_LT(Distance(soya->position(), home), 0.5f);
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  EXPECT_FALSE(Main()->tableTopBtn->enabled());
  Carry(h, "SoyaCarton", "CartonOverBlender");
  Wait(h, 4.2);
  EXPECT_FLOAT_EQ(Main()->juiceMilk->fillAmount, 1);
  EXPECT_FLOAT_EQ(Main()->panelMilkDone->fillAmount, 1);
  EXPECT_TRUE(Main()->tableTopBtn->enabled());
}

// Every customer's two cartons go milk first: the milk poured for an earlier customer does not let
// the soya carton go first (the juice would go out without its milk).
TEST(JuiceStations, SoyaWaitsForTheMilkForEveryCustomer) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  for (int customer = 1; customer <= 2; ++customer) {
    UseRecipe(customer == 1 ? 2 : 1, customer == 1 ? 1 : 2);
    MakeJuice(h);
    Serve(h);
    WaitForNextCustomer(h);
  }
  UseRecipe(1, 2);
  CutIntoTheBowl(h, Recipe().fruitName1);
  Press(h, "MixerTop");
  Wait(h, 1.1);
  Carry(h, "Bowl", "BowlOverBlender");
  Wait(h, 5.2);
  Node* soya = Main()->soyamilk->node();
  const engine::Vec3 home = soya->position();
  Carry(h, "SoyaCarton", "CartonOverBlender");
  EXPECT_LT(Distance(soya->position(), home), 0.5f) << "the soya carton went first";
  Wait(h, 4.2);
  EXPECT_FLOAT_EQ(Main()->juiceMilk->fillAmount, 0);
  EXPECT_FALSE(Main()->tableTopBtn->enabled()) << "the lid before the milk";
  // The milk, then the soya: the juice is whole.
  Carry(h, "MilkCarton", "CartonOverBlender");
  Wait(h, 4.2);
  Carry(h, "SoyaCarton", "CartonOverBlender");
  Wait(h, 4.2);
  EXPECT_FLOAT_EQ(Main()->panelMilkDone->fillAmount, 1);
  EXPECT_TRUE(Main()->tableTopBtn->enabled());
}

// The glass let go anywhere but on the customer goes back to where it was picked up; the hand that
// shows the serve leads to the customer (not back to the jug's pouring spot).
TEST(JuiceStations, GlassGoesBackUnlessServedAndTheHandShowsTheCustomer) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  MakeJuice(h);
  ASSERT_TRUE(DragOn(GlassDrag::instance.get()));
  engine::ui::Image* hand = Main()->tutorial.get();
  ASSERT_TRUE(hand->enabled());
  // The hand slides from the glass for 1 s, again and again: within a slide it comes over the customer.
  Node* glass = Main()->glass.get();
  const engine::Vec3 home = glass->position();
  bool reachedCustomer = false;
  for (int i = 0; i < 90 && !reachedCustomer; ++i) {
    h.Frame();
    reachedCustomer = Anchors().customerServe->screenRect().Contains(testing_support::ScreenPointOf(hand->node()));
  }
  EXPECT_TRUE(reachedCustomer);

  Carry(h, "Glass", "Bowl");
  EXPECT_LT(Distance(glass->position(), home), 0.5f);
  EXPECT_TRUE(DragOn(GlassDrag::instance.get()));
  Serve(h);
  EXPECT_FALSE(DragOn(GlassDrag::instance.get()));
  Wait(h, 0.6);
  EXPECT_NEAR(glass->localScale().x, 0.6f, 0.001f);
}

// A served glass stands on the counter in front of the customer, below its face (the face is in the
// upper part of the figure: the glass keeps under its lower 40 %).
TEST(JuiceStations, AServedGlassStandsBelowTheCustomersFace) {
  Harness h;
  LoadLevel(h);
  FinishIntroAndWaitForShelf(h);
  MakeJuice(h);
  Serve(h);
  Wait(h, Main()->delayAnim + 0.1);
  ASSERT_FALSE(DragOn(GlassDrag::instance.get())) << "served";
  const engine::ui::Rect figure =
      CharacterAnim::Instance->characterImg->node()->Get<engine::ui::RectLayout>()->worldRect();
  const engine::ui::Rect glass = Main()->glass->Get<engine::ui::RectLayout>()->worldRect();
  EXPECT_LE(glass.yMax(), figure.yMin() + 0.4f * figure.height);
  EXPECT_GT(engine::ui::Rect::Intersect(glass, Anchors().customerServe->worldRect()).width, 0)
      << "in front of the customer";
}

// ---- scene data

TEST(JuiceLevel, SceneDataOfTheBuildIsComplete) {
  Harness h;
  LoadLevel(h);
  EXPECT_EQ(CheckSceneData(Main(), JuiceMakerGameManager::instance.get()), 0);
  for (const std::string& line : engine::Log::Lines()) EXPECT_EQ(line.rfind("JuiceMaker scene data", 0), std::string::npos) << line;
}

// Fewer recipes than customers is reported when the scene is built; should the pool run dry all
// the same, the level ends instead of bringing a customer who orders nothing.
TEST(JuiceLevel, RecipePoolRunningDryEndsTheLevel) {
  Harness h;
  auto* store = MakeUnlockStore();
  h.Frame();
  LoadLevel(h);
  auto& list = JuiceMakerGameManager::instance->mainItemsModelList;
  list.resize(1);
  EXPECT_EQ(CheckSceneData(Main(), JuiceMakerGameManager::instance.get()), 1);
  EXPECT_TRUE(engine::Log::Contains("JuiceMaker scene data: 1 recipes for 3 customers"));
  FinishIntroAndWaitForShelf(h);
  MakeJuice(h);
  Serve(h);
  WaitForNextCustomer(h);
  EXPECT_TRUE(engine::Log::Contains("JuiceMaker: no recipe left for a customer; the level ends"));
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::JuiceMakerFun));
  Wait(h, 2.6);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
}

}  // namespace
}  // namespace juice_test
