#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 gen(20261226u);
  return gen;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

uint64_t Random::SeedFromEntropy() {
  // The clock alone would do on a phone; the system's entropy (where it has any) keeps two
  // launches in the same clock tick apart too.
  uint64_t seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= (static_cast<uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    // No entropy source on this platform: the clock's seed stands.
  }
  seed ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) * 0x9E3779B97F4A7C15ull;
  Seed(seed);
  return seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  // 2^24 + 1 evenly spaced steps so both ends can be drawn.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> d(0, kSteps);
  const double t = static_cast<double>(d(Generator())) / kSteps;
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
