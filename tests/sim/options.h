#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace corvanta {

struct SimOptions {
  std::string command;
  int games = 1;
  int throws = 1000;
  /// Game k of a run has the seed `seed + k`, so any one of them can be repeated alone.
  std::uint64_t seed = 1;
  std::string players = "computer";
  std::string data_dir;
  bool reload = false;
  bool faults = false;
  bool log = false;
};

/// Nothing if an argument is unknown or malformed.
std::optional<SimOptions> ParseOptions(std::span<char* const> arguments);

}  // namespace corvanta
