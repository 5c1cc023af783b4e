#pragma once

#include "support/handset.h"

namespace corvanta {

/// Watches one board scene tick by tick. Throws a `Violation` when an action leaves the game
/// broken, and a `Stall` when it stops going on.
class Referee {
 public:
  explicit Referee(Handset& handset) : handset_(handset) {}

  /// After every tick. Says whether a turn has just begun.
  bool Watch();

 private:
  void CheckThatSomeoneCanAct();

  Handset& handset_;
  int turns_ = 0;
  bool in_step_ = false;
  float timer_ = 0;
  float step_seconds_ = 0;
  float computer_seconds_ = 0;  ///< Since the turn began, or a human was last asked.
};

/// The turns that all seats together have begun.
int TurnsBegun(const GameState& state);

}  // namespace corvanta
