#pragma once
// The one seedable source of randomness of the whole game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Seeds the source from the system's entropy and the clock, so that every launch of the game
  // draws a new game; returns the seed. The app calls it once as it starts (tests seed their own).
  static uint64_t SeedFromEntropy();
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive] (both ends can come out).
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  // The generator itself, for standard-library distributions and shuffles.
  static std::mt19937_64& Generator();
};

}  // namespace engine
