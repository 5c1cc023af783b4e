/*
 * Scales the output of Next into integers and floats; an empty range draws nothing.
 */
#include "platform/random.h"

namespace corvanta {

int Random::Range(int low, int high) {
  if (high <= low) return low;
  return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
float Random::Value() { return static_cast<float>(Next() >> 40U) * 0x1p-24f; }

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31U);
}

}  // namespace corvanta
