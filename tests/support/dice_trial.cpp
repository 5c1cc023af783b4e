/*
 * Throws simulated dice on a board without a game and counts the results.
 */
#include "support/dice_trial.h"

#include <numeric>

#include "core/dice.h"
#include "engine/bullet/bullet_dice.h"
#include "support/bare_stage.h"

namespace corvanta {

// Counts of 12, 8, 10, 10, 10 and 10 give an expected 10 and a sum of (4 + 4) / 10 = 0.8. There
// must be at least one throw, or it divides 0 by 0.
double DiceTally::ChiSquare() const {
  const double expected = std::accumulate(faces.begin(), faces.end(), 0) / 6.0;
  double sum = 0;
  for (const int count : faces) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

DiceTally ThrowFromEveryField(int throws, std::uint64_t seed) {
  BareStage bare(Language::kEn, seed);
  bare.clock.SetTimeScale(Settings::kDefaultSpeed);
  BulletDice physics;
  Dice dice(bare.stage, physics);

  DiceTally tally;
  for (int count = 0; count < throws; ++count) {
    bare.state.chips.mode = bare.state.chips.position[1] = count % kFieldCount;
    bool rolling = true;
    // The result arrives in a callback that writes to these locals, so the loop below must keep
    // updating until it has run.
    dice.Throw([&](const ThrowResult& result) {
      for (const int face : result.faces) ++tally.faces[face - 1];
      tally.unreadable += result.error;
      tally.doubles += result.faces[0] == result.faces[1];
      rolling = false;
    });
    while (rolling) dice.Update();
  }
  return tally;
}

}  // namespace corvanta
