#include "games/fastfood/common/Fillings.h"

#include <utility>

#include "engine/core/Random.h"

namespace Games::FastFood {

std::uint32_t FillingSeed::Next() {
  if (source) return source();
  // From the game's one random source, which the app seeds from the clock as it starts (and a
  // test from its own seed).
  return static_cast<std::uint32_t>(engine::Random::Generator()());
}

int NextInt(std::mt19937& rnd, int maxExclusive) {
  if (maxExclusive <= 1) return 0;
  return std::uniform_int_distribution<int>(0, maxExclusive - 1)(rnd);
}

std::vector<int> GenerateFillings(std::mt19937& rnd, int n) {
  std::vector<int> list;
  while (static_cast<int>(list.size()) < n && list.size() < 8) {
    const int v = NextInt(rnd, 8);
    bool seen = false;
    for (int x : list) seen = seen || x == v;
    if (!seen) list.push_back(v);
  }
  int m = static_cast<int>(list.size());
  while (m > 1) {
    const int k = NextInt(rnd, m);
    m = m - 1;
    std::swap(list[k], list[m]);
  }
  return list;
}

}  // namespace Games::FastFood
