// The dish check: the dish's layers, in child order, against the left and then the right order.
#include <gtest/gtest.h>

#include "CounterPlay.h"

namespace counter_test {
namespace {

using K = StuffItemType;

// One row of the table: the layers put on the dish, the two customers' orders, and the verdict
// they must give. An empty order list can never be served, not even by an empty dish.
struct CheckCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::vector<K> dish, left, right;
  DishResult expected;
};

class DishCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DishCheck, LayersAreComparedKindForKindInOrder) {
  const CheckCase c = GetParam();
  Harness h;
  LoadCounter(h);
  h.Frames(2);
  Node* layers = MiniGameTargetManager::Instance->dishPos.get();
  for (K kind : c.dish) {
    Node* layer = Node::Create("Layer", layers);
    layer->Add<StuffCompare>()->model.type = kind;
  }
  // Set directly, so the verdict depends on the row alone and not on customers the scene may
  // bring.
  Lists()->leftCustomer = c.left;
  Lists()->rightCustomer = c.right;
  Dish()->OnDishComplete();
  EXPECT_EQ(Dish()->dishResult, c.expected);
  // Checked for each row: a wrong dish must stay draggable too.
  EXPECT_TRUE(Dish()->quickDrag->enabled());
}

// The sauce comes after the top bread here, whereas the burger row has it under the top bun.
const std::vector<K> kSandwich{K::sandwichBread, K::Egg, K::Tomato, K::sandwichBread, K::redSouce};
const std::vector<K> kFries{K::frenchFriesBox, K::greenSouce};

// BoxAlone is a prefix of its order, one layer against two, so comparing only up to the shorter
// list would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DishCheck,
    ::testing::Values(
        CheckCase{"LeftOnly", kSandwich, kSandwich, kFries, DishResult::LeftCustomer},
        CheckCase{"RightOnly", kFries, kSandwich, kFries, DishResult::RightCustomer},
        CheckCase{"BothGoLeft", kFries, kFries, kFries, DishResult::LeftCustomer},
        CheckCase{"FillingsSwapped",
                  {K::sandwichBread, K::Tomato, K::Egg, K::sandwichBread, K::redSouce}, kSandwich, {},
                  DishResult::Wrong},
        CheckCase{"OneFillingTooMany",
                  {K::sandwichBread, K::Egg, K::Tomato, K::Onion, K::sandwichBread, K::redSouce}, kSandwich, {},
                  DishResult::Wrong},
        CheckCase{"OtherSauce", {K::frenchFriesBox, K::redSouce}, kFries, kFries, DishResult::Wrong},
        CheckCase{"BoxAlone", {K::frenchFriesBox}, kFries, {}, DishResult::Wrong},
        CheckCase{"NoOrders", {}, {}, {}, DishResult::Wrong},
        CheckCase{"BurgerSauceUnderTheTopBun",
                  {K::burgerBread, K::Meat, K::greenSouce, K::burgerBread}, {},
                  {K::burgerBread, K::Meat, K::greenSouce, K::burgerBread}, DishResult::RightCustomer}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace counter_test
