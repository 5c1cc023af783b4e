#pragma once

#include "core/core_component.h"

namespace corvanta {

/// Medical Leave, Holidays and Crash. Everything here concerns the current player.
class StopTurn : CoreComponent {
 public:
  StopTurn(const Stage& stage, Managers& managers);

  /// He has tapped the card of the stop Field that he reached.
  void StartStop();
  /// Counts the throw against his stop, and says whether his chip may move.
  bool ThrowFrees();
  /// Counts a turn start against his Crash, and says whether he misses this turn.
  bool CountDownCrash();
  void Release();
  /// Brings every stop mark, and the Holidays fee button, into line with the counters.
  void ShowMarks();

  bool MayPay() const;
  void Pay();
  void PayA();

 private:
  int& counter() const { return state_.stops.stop[player()]; }
};

}  // namespace corvanta
