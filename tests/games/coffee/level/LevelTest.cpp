// The coffee level played through its real components without the lobby: the customers of several
// seeds to the level-complete popup with their unlocks, the order of the ten actions and the hand
// on each, the drop rules of the stations and the cups, the coffee stream per cup kind, and the
// level's data checks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "LevelPlay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/RectLayout.h"
#include "shell/views/GameOverCleanUp.h"
#include "shell/views/UIPopUPMenu.h"

namespace coffee_test {
namespace {

using Games::GameName;

bool Near(engine::Vec2 a, engine::Vec2 b, float eps = 1.0f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

engine::Vec2 WorldOf(const std::string& name) {
  Node* n = Live(name);
  return n ? n->position().xy() : engine::Vec2{};
}

bool HandShown() { return Main()->tutorial && Main()->tutorial->enabled(); }

CoffeeFillCupPhase* OrderedCupObject() {
  Node* n = Live(OrderedCup());
  return n ? n->Get<CoffeeFillCupPhase>() : nullptr;
}

// ---- the whole level

class LevelSeeds : public ::testing::TestWithParam<unsigned> {};

TEST_P(LevelSeeds, CustomersServedOneByOneThenUnlocksAndPopup) {
  Harness h;
  engine::Random::Seed(GetParam());
  auto* store = MakeUnlockStore();
  h.Frame();
  ASSERT_FALSE(store->IsGameUnlocked(GameName::CoffeeMakerFun));
  LoadLevel(h);
  FinishIntro(h);
  const int total = Main()->totalCustomer;
  ASSERT_GE(total, 2);
  const size_t kinds = Main()->popupCup.size();

  std::set<std::string> ordered;
  for (int i = 0; i < total; ++i) {
    ASSERT_TRUE(WaitForOrder(h)) << "customer " << i;
    // Each customer orders a kind no earlier customer of the level had.
    EXPECT_TRUE(ordered.insert(OrderedCup()).second) << OrderedCup();
    MakeCoffeeUpToTheMachine(h);
    FillTheCup(h);
    DecorateAndServe(h);
    EXPECT_EQ(Main()->customerCount, i + 1);
  }
  EXPECT_EQ(Main()->popupCup.size() + 0, kinds - (total - 1)) << "the last kind leaves 1 s after the clouds close";

  // The level ends 2 s after the last customer's clouds have closed.
  ASSERT_TRUE(WaitFor(h, [] { return Customer()->cloud1->localScale().x == 0; }));
  Wait(h, 1.9);
  EXPECT_FALSE(Main()->_IsGameOver);
  EXPECT_FALSE(store->IsGameUnlocked(GameName::FastFoodMaker));
  Wait(h, 0.2);
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::FastFoodMaker));
  EXPECT_TRUE(store->IsGameUnlocked(GameName::CoffeeMakerFun));
  EXPECT_EQ(engine::Log::Count("un lock"), 1);
  auto* popup = GameOverCleanUp::instance.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameOverPopup->isVisible);
  Wait(h, 2.5 + 0.1);
  EXPECT_TRUE(popup->gameOverPopup->isVisible);
  // No further customer: the last one stays at the base, long after its regeneration was due.
  Wait(h, 4);
  EXPECT_EQ(TargetObjects::Instance->customerBasePosition->childCount(), 1);
  EXPECT_EQ(Main()->customerCount, total);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelSeeds, ::testing::Values(1u, 42u, 2024u));

// A replay after the first win unlocks nothing again and does not announce the endless mode.
TEST(CoffeeLevel, FinishedAgainUnlocksNothing) {
  Harness h;
  auto* store = MakeUnlockStore();
  h.Frame();
  store->UnlockGame(GameName::CoffeeMakerFun);
  LoadLevel(h);
  Main()->totalCustomer = 1;
  FinishIntro(h);
  ServeOneCustomer(h);
  Wait(h, 1 + 0.9 + 2 + 2.5 + 0.2);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  EXPECT_FALSE(store->IsGameUnlocked(GameName::FastFoodMaker));
  EXPECT_EQ(engine::Log::Count("un lock"), 0);
}

// ---- the ten actions in their only order, with the hand on each

TEST(CoffeeLevel, EachActionOpensOnlyTheNextAndTheHandShowsIt) {
  Harness h;
  engine::Random::Seed(3);
  LoadLevel(h);
  FinishIntro(h);
  // While the customer walks in nothing can be done.
  Wait(h, 0.8);
  EXPECT_FALSE(Tappable(Main()->mixerGlassTop.get()));
  ASSERT_TRUE(WaitForOrder(h));
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(Near(Main()->tutorial->node()->position().xy(), WorldOf("MixerGlassTopHint"), 40));
  for (int i = 0; i < static_cast<int>(Main()->decorationItemsList.size()); ++i)
    EXPECT_FALSE(Tappable(Main()->DecorationsButtonsHolder->GetChild(i)->Get<engine::ui::Button>())) << i;

  // The beans bowl waits for the lid; dragged before, it goes back where it stood.
  const engine::Vec2 bowlHome = WorldOf("CoffeeBeansBowl(Clone)");
  Carry(h, "CoffeeBeansBowl(Clone)", "BeansTarget");
  EXPECT_TRUE(Near(WorldOf("CoffeeBeansBowl(Clone)"), bowlHome));
  EXPECT_FALSE(Tappable(Main()->mixerBtnImg.get()));

  Press(h, "MixerGlassTop");
  EXPECT_EQ(Main()->customerCount, 1);
  EXPECT_FALSE(Tappable(Main()->mixerGlassTop.get()));
  // A second tap on the lid counts nothing.
  Press(h, "MixerGlassTop");
  EXPECT_EQ(Main()->customerCount, 1);
  EXPECT_TRUE(Draggable("CoffeeBeansBowl(Clone)"));
  EXPECT_TRUE(HandShown());

  Carry(h, "CoffeeBeansBowl(Clone)", "BeansTarget");
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(Tappable(Main()->mixerBtnImg.get()));
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->mixerBtnImg.get()); }));
  EXPECT_EQ(Live("CoffeeBeansBowl(Clone)"), nullptr) << "the emptied bowl is gone";
  EXPECT_TRUE(HandShown());
  EXPECT_FALSE(Draggable("CrushCoffeeBowl(Clone)"));

  Press(h, "MixerButton");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CrushCoffeeBowl(Clone)"); }));
  EXPECT_FLOAT_EQ(CrushCoffeeBowl::Instance->crushCoffeeImg->fillAmount, 1);
  EXPECT_EQ(Live("SugerSpoon(Clone)"), nullptr) << "the spoon comes with the end of the ground coffee";
  EXPECT_FALSE(Draggable("DragMilk(Clone)"));

  Carry(h, "CrushCoffeeBowl(Clone)", "GroundCoffeeTarget");
  // The spoon can be dragged the moment it is there; the milk still waits.
  ASSERT_TRUE(WaitFor(h, [] { return Live("SugerSpoon(Clone)") != nullptr; }));
  h.Frame();
  EXPECT_TRUE(Draggable("SugerSpoon(Clone)"));
  EXPECT_FALSE(Draggable("DragMilk(Clone)"));
  EXPECT_TRUE(HandShown());

  Carry(h, "SugerSpoon(Clone)", "SugarTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("DragMilk(Clone)"); }));
  EXPECT_EQ(Live(OrderedCup()), nullptr) << "no cup before the milk";

  Carry(h, "DragMilk(Clone)", "MilkTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Live(OrderedCup()) != nullptr; }));
  // Only the ordered kind comes out, and it cannot be moved yet.
  int active = 0;
  for (const auto& c : Main()->parent->largeCupParent) active += c->node()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);
  EXPECT_FALSE(Draggable(OrderedCup()));
  EXPECT_FALSE(Tappable(Main()->machineBtnImg.get()));
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->machineBtnImg.get()); }));

  FillTheCup(h);
  EXPECT_FLOAT_EQ(OrderedCupObject()->coffee->fillAmount, 1);
  EXPECT_TRUE(Main()->isDecoration);
  // Still no decoration before the cup is on its spot.
  for (int i = 0; i < static_cast<int>(Main()->decorationItemsList.size()); ++i)
    EXPECT_FALSE(Tappable(Main()->DecorationsButtonsHolder->GetChild(i)->Get<engine::ui::Button>())) << i;

  const std::string cup = OrderedCup();
  Carry(h, cup, "DecorationSpot");
  EXPECT_FALSE(Main()->isDecoration);
  // Only the ordered decoration can be tapped; the others are grey.
  for (int i = 0; i < static_cast<int>(Main()->decorationItemsList.size()); ++i) {
    auto* b = Main()->DecorationsButtonsHolder->GetChild(i)->Get<engine::ui::Button>();
    const bool ordered = i == Main()->randomDecoration;
    EXPECT_EQ(Tappable(b), ordered) << i;
    if (!ordered) {
      EXPECT_FLOAT_EQ(b->node()->Get<engine::ui::Image>()->color.r, 0.5f) << i;
    }
  }
  Press(h, "Decoration" + std::to_string(Main()->randomDecoration));
  EXPECT_TRUE(Main()->isCoffeReady);
  Wait(h, 0.6);
  EXPECT_EQ(OrderedCupObject()->decorationImg->sprite, Main()->coffeeDecorate[Main()->randomDecoration]);
  EXPECT_FLOAT_EQ(OrderedCupObject()->decorationImg->color.a, 1);
  Carry(h, cup, "CustomerServe");
  Wait(h, 1.1);
  EXPECT_EQ(Live(cup), nullptr) << "the served cup is put away 1 s later";
}

// ---- drop rules

// The pour item snaps the moment the finger reaches its target, whether or not it passed elsewhere
// first, and without being let go; a drag that never reaches the target brings it back.
TEST(CoffeeLevel, PourItemSnapsWhenTheFingerReachesItsTarget) {
  Harness h;
  LoadLevel(h);
  FinishIntro(h);
  ASSERT_TRUE(WaitForOrder(h));
  Press(h, "MixerGlassTop");
  const engine::Vec2 home = WorldOf("CoffeeBeansBowl(Clone)");

  // Far away and back, never over the target: home again on release.
  testing_support::Drag(h, At("CoffeeBeansBowl(Clone)"), At("DecorationSpot"), 0.4);
  EXPECT_TRUE(Near(WorldOf("CoffeeBeansBowl(Clone)"), home));
  EXPECT_TRUE(Draggable("CoffeeBeansBowl(Clone)"));

  // Off the target, then onto it, the finger still down: put there at once.
  Path(h, {At("CoffeeBeansBowl(Clone)"), At("MachineButton"), At("BeansTarget")}, /*release=*/false);
  EXPECT_TRUE(Near(WorldOf("CoffeeBeansBowl(Clone)"), WorldOf("BeansTarget")));
  EXPECT_FALSE(Draggable("CoffeeBeansBowl(Clone)"));
  testing_support::TouchUp(h, At("DecorationSpot"));
  h.Frame();
  EXPECT_TRUE(Near(WorldOf("CoffeeBeansBowl(Clone)"), WorldOf("BeansTarget"))) << "stays where it snapped";
}

// The beans bowl dropped on the blender jar itself (where a child puts it) pours its beans.
TEST(CoffeeLevel, BeansDroppedOnTheJarArePoured) {
  Harness h;
  LoadLevel(h);
  FinishIntro(h);
  ASSERT_TRUE(WaitForOrder(h));
  Press(h, "MixerGlassTop");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CoffeeBeansBowl(Clone)"); }));
  Carry(h, "CoffeeBeansBowl(Clone)", "MixerJar");
  EXPECT_FALSE(Draggable("CoffeeBeansBowl(Clone)")) << "taken by the jar";
  EXPECT_TRUE(Near(WorldOf("CoffeeBeansBowl(Clone)"), WorldOf("BeansTarget"))) << "it pours from above the jar";
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->mixerBtnImg.get()); }));
}

// The lid swings open beside the order bubble, not into it.
TEST(CoffeeLevel, OpenLidStaysClearOfTheOrderBubble) {
  Harness h;
  LoadLevel(h);
  FinishIntro(h);
  ASSERT_TRUE(WaitForOrder(h));
  Press(h, "MixerGlassTop");
  Wait(h, Main()->delayAnim + 0.1);
  ASSERT_NEAR(Main()->mixerGlassTop->node()->localEulerAngles().z, 80, 0.5f) << "open";
  const engine::ui::Rect bubble = Customer()->cloud3->Get<engine::ui::RectLayout>()->worldRect();
  engine::Vec3 lid[4];
  Main()->mixerGlassTop->node()->Get<engine::ui::RectLayout>()->GetWorldCorners(lid);
  // Points all over the open lid, none in the bubble.
  int inBubble = 0;
  for (float u = 0; u <= 1.001f; u += 0.125f)
    for (float v = 0; v <= 1.001f; v += 0.25f) {
      const engine::Vec3 bottom = lid[0] + (lid[3] - lid[0]) * u;
      const engine::Vec3 top = lid[1] + (lid[2] - lid[1]) * u;
      inBubble += bubble.Contains((bottom + (top - bottom) * v).xy()) ? 1 : 0;
    }
  EXPECT_EQ(inBubble, 0) << "of 45 points of the open lid, in the order bubble";
}

// The mixer grinds the beans it holds: none are left whole in the jar once the ground coffee is in
// its bowl.
TEST(CoffeeLevel, TheGrindLeavesNoWholeBeansInTheJar) {
  Harness h;
  LoadLevel(h);
  FinishIntro(h);
  ASSERT_TRUE(WaitForOrder(h));
  Press(h, "MixerGlassTop");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CoffeeBeansBowl(Clone)"); }));
  Carry(h, "CoffeeBeansBowl(Clone)", "BeansTarget");
  ASSERT_TRUE(WaitFor(h, [] { return Tappable(Main()->mixerBtnImg.get()); }));
  EXPECT_FLOAT_EQ(Main()->coffeeBeansImgMixer->color.a, 1) << "the beans in the jar";
  Press(h, "MixerButton");
  ASSERT_TRUE(WaitFor(h, [] { return Draggable("CrushCoffeeBowl(Clone)"); }));
  EXPECT_FLOAT_EQ(Main()->coffeeBeansImgMixer->color.a, 0) << "whole beans left in the jar";
}

// The filled cup goes only to the decoration spot first; dropped on the customer it returns to the
// machine. Once decorated, a drag ending off the customer returns it to the decoration spot.
TEST(CoffeeLevel, CupGoesToTheDecorationSpotFirstAndReturnsToItsLastPlace) {
  Harness h;
  LoadLevel(h);
  FinishIntro(h);
  ASSERT_TRUE(WaitForOrder(h));
  MakeCoffeeUpToTheMachine(h);
  FillTheCup(h);
  const std::string cup = OrderedCup();
  const engine::Vec2 underMachine = WorldOf(cup);

  // Round the decoration spot, over the machine, onto the customer.
  Path(h, {At(cup), At("GroundCoffeeTarget"), At("CustomerServe")});
  EXPECT_TRUE(Near(WorldOf(cup), underMachine));
  EXPECT_TRUE(Main()->isDecoration);
  EXPECT_EQ(Main()->customerCount, 1);
  EXPECT_TRUE(Customer()->cloud3->localScale().x > 0.99f) << "the customer still waits";

  Carry(h, cup, "DecorationSpot");
  const engine::Vec2 onSpot = WorldOf(cup);
  EXPECT_TRUE(Near(onSpot, WorldOf("DecorationSpot")));
  EXPECT_FALSE(Draggable(cup)) << "the cup waits for its decoration";
  Press(h, "Decoration" + std::to_string(Main()->randomDecoration));
  ASSERT_TRUE(Draggable(cup));
  testing_support::Drag(h, At(cup), At("MixerButton"), 0.4);
  EXPECT_TRUE(Near(WorldOf(cup), onSpot));
  Carry(h, cup, "CustomerServe");
  EXPECT_FALSE(Draggable(cup));
  Wait(h, 0.6);
  EXPECT_NEAR(Live(cup)->localScale().x, 0.6f, 0.01f);
}

// ---- the coffee stream

// The stream is as long as the cup under the machine needs; the glass takes the green cup's.
class StreamPerCup : public ::testing::TestWithParam<std::pair<const char*, float CoffeeParticle::*>> {};

TEST_P(StreamPerCup, StreamLifetimeOfTheActiveCup) {
  Harness h;
  LoadLevel(h);
  h.Frames(2);
  auto* stream = CoffeeParticle::instance.get();
  ASSERT_NE(stream, nullptr);
  Node* cup = testing_support::FindAnyNode(GetParam().first);
  ASSERT_NE(cup, nullptr);
  cup->SetActive(true);
  stream->SetCoffeeParticle();
  EXPECT_FLOAT_EQ(Main()->coffeeParticle->startLifetime.max, stream->*GetParam().second);
  EXPECT_FLOAT_EQ(Main()->coffeeParticle->startLifetime.min, stream->*GetParam().second);
  EXPECT_TRUE(Main()->coffeeParticle->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Cups, StreamPerCup,
    ::testing::Values(std::pair{"cup_sky", &CoffeeParticle::skyCupCoffee},
                      std::pair{"cup_pink", &CoffeeParticle::pinkCupCoffee},
                      std::pair{"cup_green", &CoffeeParticle::greenCoffee},
                      std::pair{"cup_green_yellow", &CoffeeParticle::GreenYellowCupCoffee},
                      std::pair{"cup_blue", &CoffeeParticle::blueCupCoffee},
                      std::pair{"cup_yellow", &CoffeeParticle::yellowCupCoffee},
                      std::pair{"glass_empty", &CoffeeParticle::greenCoffee}),
    [](const auto& info) { return std::string(info.param.first); });

TEST(CoffeeLevel, NoActiveCupNoStream) {
  Harness h;
  LoadLevel(h);
  h.Frames(2);
  CoffeeParticle::instance->SetCoffeeParticle();
  EXPECT_FALSE(Main()->coffeeParticle->isPlaying());
}

// ---- the level's data

// Every cup kind of the level has its cup object, and there are cup kinds enough for its customers.
TEST(CoffeeLevel, BuiltSceneHoldsWhatItsPlayNeeds) {
  Harness h;
  LoadLevel(h);
  h.Frame();
  EXPECT_TRUE(Main()->CheckSceneData());
  EXPECT_EQ(engine::Log::Count("CoffeeMaker scene:"), 0);
  // A cup kind without its cup object is found and named.
  Main()->parent->largeCupParent.pop_back();
  EXPECT_FALSE(Main()->CheckSceneData());
  EXPECT_TRUE(engine::Log::Contains("CoffeeMaker scene: no cup object for the cup kind \"glass_empty\""));
}

// With fewer cup kinds than customers, the level ends once the kinds have run out, instead of
// bringing a customer with nothing to order who could never be served.
TEST(CoffeeLevel, LevelEndsWhenTheCupKindsRunOut) {
  Harness h;
  auto* store = MakeUnlockStore();
  h.Frame();
  LoadLevel(h);
  Main()->popupCup.resize(1);
  Main()->totalCustomer = 3;
  FinishIntro(h);
  ServeOneCustomer(h);
  Wait(h, 1 + 0.9 + 2 + 0.2);
  EXPECT_TRUE(Main()->_IsGameOver);
  EXPECT_TRUE(store->IsGameUnlocked(GameName::FastFoodMaker));
  Wait(h, 2.5 + 3);
  EXPECT_TRUE(GameOverCleanUp::instance->gameOverPopup->isVisible);
  EXPECT_EQ(TargetObjects::Instance->customerBasePosition->childCount(), 1);
}

}  // namespace
}  // namespace coffee_test
