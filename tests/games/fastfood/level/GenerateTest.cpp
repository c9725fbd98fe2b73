// The fillings of a sandwich or burger order: distinct indices, shuffled with the same generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "games/fastfood/level/BurgerStations.h"

namespace {

using Games::FastFoodMaker::FillingSeed;
using Games::FastFoodMaker::GenerateFillings;
using Games::FastFoodMaker::NextInt;

TEST(FillingDraw, DistinctIndicesInRangeForEveryCount) {
  for (unsigned seed : {1u, 2u, 3u, 77u, 123456u})
    for (int n : {1, 2, 3, 8}) {
      std::mt19937 rnd(seed);
      const std::vector<int> list = GenerateFillings(rnd, n);
      ASSERT_EQ(static_cast<int>(list.size()), n);
      EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
      for (int v : list) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 8);
      }
    }
}

TEST(FillingDraw, FirstDrawOrderThenShuffledWithTheSameGenerator) {
  // Rebuild the draw by hand: values until n distinct ones, then the swap loop.
  for (unsigned seed : {5u, 9u, 31u}) {
    std::mt19937 a(seed), b(seed);
    std::vector<int> expect;
    while (expect.size() < 3) {
      const int v = NextInt(b, 8);
      if (std::find(expect.begin(), expect.end(), v) == expect.end()) expect.push_back(v);
    }
    for (int m = 3; m > 1;) {
      const int k = NextInt(b, m);
      m = m - 1;
      std::swap(expect[k], expect[m]);
    }
    EXPECT_EQ(GenerateFillings(a, 3), expect);
  }
  // One filling is not shuffled: it is the first value drawn.
  std::mt19937 a(11), b(11);
  EXPECT_EQ(GenerateFillings(a, 1), std::vector<int>{NextInt(b, 8)});
}

TEST(FillingDraw, SeedSourceIsInjectableAndDefaultsToTheClock) {
  FillingSeed::source = [] { return 4242u; };
  EXPECT_EQ(FillingSeed::Next(), 4242u);
  FillingSeed::source = nullptr;
  const auto first = FillingSeed::Next();
  bool changed = false;
  for (int i = 0; i < 1000 && !changed; ++i) changed = FillingSeed::Next() != first;
  EXPECT_TRUE(changed);
}

}  // namespace
