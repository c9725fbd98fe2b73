#include "games/fastfood/common/Fillings.h"

#include <chrono>
#include <utility>

namespace Games::FastFood {

std::uint32_t FillingSeed::Next() {
  if (source) return source();
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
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
