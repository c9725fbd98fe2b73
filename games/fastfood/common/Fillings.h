#pragma once
// The fillings of a sandwich or burger order, in both modes: a standard-library generator made
// anew for every order draws `n` distinct filling indices (0 to 7) and shuffles them.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace Games::FastFood {

// The seed of each order's new generator: drawn from the game's random source by default; a test
// may put its own seeds in.
struct FillingSeed {
  inline static std::function<std::uint32_t()> source;
  static std::uint32_t Next();
};

// rnd.Next(m) of the fillings' generator: an integer in [0, m).
int NextInt(std::mt19937& rnd, int maxExclusive);

// `n` distinct filling indices (0 to 7) in the order first drawn, then shuffled with `rnd`.
std::vector<int> GenerateFillings(std::mt19937& rnd, int n);

}  // namespace Games::FastFood
