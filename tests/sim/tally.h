#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "sim/options.h"

namespace corvanta {

/// A game that has not ended after this many turns is capped.
inline constexpr int kTurnCap = 1000;

/// Two devices of an online game disagree.
struct Desync : std::logic_error {
  using std::logic_error::logic_error;
};

/// A device has left an online game over a move that it refused from the player who was to move.
struct Departure : std::logic_error {
  using std::logic_error::logic_error;
};

/// What a run of whole games adds up to.
struct Tally {
  int games = 0;
  int finished = 0;
  int capped = 0;
  int stalls = 0;
  int violations = 0;
  int desyncs = 0;
  int departures = 0;
  std::int64_t turns = 0;
  std::int64_t ticks = 0;

  /// Plays each game of the run. `play` says whether its game finished; if it throws a `Stall`, a
  /// `Violation`, a `Desync` or a `Departure`, that is counted and printed with the seed that
  /// repeats it.
  void PlayAll(const SimOptions& options, const std::function<bool(std::uint64_t seed)>& play);
  /// `more` is further members of the object, each after a comma.
  void Print(std::string_view more = "") const;
  bool clean() const { return stalls == 0 && violations == 0 && desyncs == 0 && departures == 0; }
};

}  // namespace corvanta
