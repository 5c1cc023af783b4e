#pragma once

#include <vector>

#include "support/handset.h"

namespace corvanta {

/// A human who taps and drags anything within reach, whether or not it is his move. He
/// never leaves the board, loads or quits, and he gives up rarely, unless he is in debt.
class RandomTapper {
 public:
  explicit RandomTapper(std::uint64_t seed) : random_(seed) {}

  /// Once a tick while the board is shown; most ticks he does nothing. Says whether he acted.
  bool MaybeAct(Handset& handset);

 private:
  bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
  void Use(Control& control);

  Random random_;
};

/// The controls in reach that make a move and lead on, rather than open something.
std::vector<Control*> WaysOn(Handset& handset);

}  // namespace corvanta
