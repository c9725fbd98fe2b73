// The belt's spawn rule, driven spawn by spawn, and what happens to parts at the end of the belt:
// a binned part takes its own name off the belt list, a part taken into the cart leaves nothing
// behind on the belt, and the last right drop stops the belt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ToyShopPlay.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceSystem.h"

namespace toyshop_test {
namespace {

struct Spawning : ::testing::Test {
  Harness h;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Random::Seed(5);
    ASSERT_NE(LoadLevel(h), nullptr);
    OnlyToy(1);  // the robot: five rows
    FinishIntroAndWaitForShopping(h);
    // The test makes every spawn itself.
    Belt()->StopMoving();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Log::SetEcho(true);
  }
  std::set<std::string> Candidates() const {
    std::set<std::string> names;
    for (const auto& c : Belt()->removeToysParts) names.insert(c->name);
    return names;
  }
  // Spawns once and takes the clone off the belt again (its name with it); returns the candidates.
  std::set<std::string> SpawnOnce() {
    Belt()->Spawn();
    std::set<std::string> names = Candidates();
    if (Node* made = Belt()->objGenerate.get()) {
      Shop()->RemoveFromBelt(Belt()->temp);
      engine::Destroy(made);
      Belt()->objGenerate = nullptr;
    }
    h.Frame();
    return names;
  }
  static std::set<std::string> RobotRows() {
    return {"Toy2_part1", "Toy2_part2", "Toy2_part3", "Toy2_part4", "Toy2_part5"};
  }
  static std::set<std::string> Everything() {
    std::set<std::string> all;
    for (const auto& t : Belt()->AllToysParts) all.insert(t->name);
    return all;
  }
};

TEST_F(Spawning, WithAnOrderedPartOnTheBeltOnlyTheGeneralPoolIsDrawn) {
  Shop()->AddOnBelt("Toy2_part3");
  std::set<std::string> expected = Everything();
  expected.erase("Toy2_part3");
  for (int i = 0; i < 20; ++i) {
    engine::Log::Clear();
    EXPECT_EQ(SpawnOnce(), expected);
    EXPECT_TRUE(engine::Log::Contains("visibleCorrectCount : 1"));
    EXPECT_TRUE(engine::Log::Contains("removeToysParts: " + std::to_string(expected.size())));
  }
}

TEST_F(Spawning, WithNoOrderedPartOnTheBeltACoinChoosesTheOrderOrThePool) {
  // The head is done: the ordered draw never offers it; the pool still does while its count lasts.
  Shop()->inventoryList[0]->quantity = 0;
  std::set<std::string> ordered = RobotRows();
  ordered.erase("Toy2_part1");
  int orderedDraws = 0, poolDraws = 0;
  for (int i = 0; i < 40; ++i) {
    const std::set<std::string> c = SpawnOnce();
    if (c == ordered)
      ++orderedDraws;
    else if (c == Everything())
      ++poolDraws;
    else
      ADD_FAILURE() << "unexpected candidates, " << c.size() << " parts";
  }
  EXPECT_GT(orderedDraws, 5);
  EXPECT_GT(poolDraws, 5);
}

TEST_F(Spawning, APartOnTheBeltOrWithItsPoolUsedUpIsNeverSent) {
  Shop()->AddOnBelt("Toy1_part1");
  GameManager::TagOf(Belt()->AllToysParts[1].get())->collected = 0;  // the teddy's tummy
  for (int i = 0; i < 40; ++i) {
    const std::set<std::string> c = SpawnOnce();
    EXPECT_EQ(c.count("Toy1_part1"), 0u);
    EXPECT_EQ(c.count("Toy1_part2"), 0u);
  }
}

TEST_F(Spawning, ABinnedPartTakesItsOwnNameOffTheBeltList) {
  // A slow part is sent first and a fast one after it: the fast one reaches the bin first.
  auto spawnNamed = [&](const std::string& name, float speed) {
    for (int i = 0; i < 200; ++i) {
      Belt()->Spawn();
      if (Belt()->temp == name) break;
      Shop()->RemoveFromBelt(Belt()->temp);
      engine::Destroy(Belt()->objGenerate.get());
      h.Frame();
    }
    EXPECT_EQ(Belt()->temp, name);
    Node* made = Belt()->objGenerate.get();
    made->Get<PathFollower>()->MoveSpeed = speed;
    return engine::Ref<Node>(made);
  };
  engine::Ref<Node> slow = spawnNamed("Toy5_part1", 0.05f);
  h.Frame();
  engine::Ref<Node> fast = spawnNamed("Toy3_part1", 1.5f);
  ASSERT_EQ(Shop()->randomItemgenerator, (std::vector<std::string>{"Toy5_part1", "Toy3_part1"}));
  for (int i = 0; i < 300 && fast; ++i) h.Frame(1.0 / 30);
  ASSERT_FALSE(fast) << "the fast part was binned";
  EXPECT_TRUE(slow) << "the slow part still rides";
  EXPECT_EQ(Shop()->randomItemgenerator, (std::vector<std::string>{"Toy5_part1"}));
}

TEST_F(Spawning, APartTakenIntoTheCartLeavesNothingOnTheBelt) {
  Belt()->StartGame();
  PathFollower* p = WaitForPart(h, [](PathFollower* f) { return Needed(f->PartName()); });
  ASSERT_NE(p, nullptr);
  engine::Ref<Node> root(p->node());
  engine::Ref<Node> picture(p->childObject.get());
  DragToCart(h, p);
  ASSERT_TRUE(p->inCart());
  for (int i = 0; i < 400 && root; ++i) h.Frame(1.0 / 30);
  EXPECT_FALSE(root) << "the empty root is gone at the end of the belt";
  ASSERT_TRUE(picture) << "the part stays in the cart";
  EXPECT_TRUE(Play()->target->ContainsWorldPoint(picture->position().xy()));
}

TEST_F(Spawning, APartTakenIntoTheCartLiesInItsBasketBehindItsWire) {
  Belt()->StartGame();
  PathFollower* p = WaitForPart(h, [](PathFollower* f) { return Needed(f->PartName()); });
  ASSERT_NE(p, nullptr);
  engine::Ref<Node> picture(p->childObject.get());
  DragToCart(h, p);
  Wait(h, 1.5);  // the flight into the cart
  ASSERT_TRUE(picture);
  engine::ui::InterfaceSystem::UpdateLayout();
  Node* cart = Play()->target->node()->parent();
  const engine::ui::Rect in = picture->Get<engine::ui::RectLayout>()->screenRect();
  const engine::ui::Rect around = cart->Get<engine::ui::RectLayout>()->screenRect();
  EXPECT_TRUE(around.Contains({in.x, in.y}) && around.Contains({in.xMax(), in.yMax()})) << "inside the cart";
  EXPECT_LT(in.width * in.height, around.width * around.height / 3) << "small enough to lie in its basket";
  // Drawn before the cart: its wire is seen over it.
  const std::vector<engine::ui::Graphic*> order = engine::ui::InterfaceSystem::DrawOrder();
  auto at = [&](const Node* n) {
    return std::distance(order.begin(), std::find_if(order.begin(), order.end(),
                                                     [n](const engine::ui::Graphic* g) { return g->node() == n; }));
  };
  ASSERT_LT(at(picture.get()), static_cast<std::ptrdiff_t>(order.size()));
  EXPECT_LT(at(picture.get()), at(cart)) << "the part is drawn under the cart's wire";
}

TEST_F(Spawning, TheLastRightDropFreezesTheBeltAndLaterDropsAreWrong) {
  Belt()->StartGame();
  for (size_t i = 1; i < Shop()->inventoryList.size(); ++i) Shop()->inventoryList[i]->quantity = 0;
  PathFollower* last = WaitForPart(
      h, [](PathFollower* f) { return f->PartName() == "Toy2_part1"; }, 200);
  ASSERT_NE(last, nullptr);
  DragToCart(h, last);
  EXPECT_FALSE(Play()->_isBeltCheck);
  PathFollower* other = nullptr;
  for (PathFollower* f : OnBelt())
    if (f != last && f->childObject->parent() == f->node()) other = f;
  if (!other) GTEST_SKIP() << "no other part on the belt";
  const engine::Vec3 at = other->node()->position();
  Wait(h, 1);
  EXPECT_EQ(other->node()->position().x, at.x) << "frozen";
  DragToCart(h, other);
  h.Seconds(0.3);
  EXPECT_FALSE(other->inCart());
  EXPECT_EQ(other->childObject->parent(), other->node());
}

}  // namespace
}  // namespace toyshop_test
