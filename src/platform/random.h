#pragma once

#include <cstdint>

namespace corvanta {

/// A device's one source of chance. The same seed gives the same numbers on every machine, which
/// the standard library's distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// An integer from `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high);
  /// A number from 0 up to but not including 1.
  float Value();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace corvanta
