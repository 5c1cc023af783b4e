#pragma once

#include <array>
#include <cstdint>

namespace corvanta {

struct DiceTally {
  std::array<int, 6> faces{};  ///< How often 1 to 6 came up, on either die.
  int unreadable = 0;          ///< Throws in which a face had to be drawn.
  int doubles = 0;

  /// Of `faces` against fair dice, which exceed 20.5 once in a thousand trials.
  double ChiSquare() const;
};

/// Real throws of both dice, from each Field in turn.
DiceTally ThrowFromEveryField(int throws, std::uint64_t seed);

}  // namespace corvanta
