// Whether the dice are fair, and what a throw costs the simulator.

#include <ctime>

#include "figure.h"
#include "support/dice_trial.h"

int main() {
  using namespace corvanta;
  constexpr int kThrows = 60'000;
  const DiceTally tally = ThrowFromEveryField(kThrows, 1);
  const double milliseconds = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;

  bool met = Report("dice: chi-square of 60,000 throws", tally.ChiSquare(), Bar::kUnder, 20.5);
  met &= Report("dice: unreadable throws, %", 100.0 * tally.unreadable / kThrows, Bar::kUnder, 0.1);
  met &= Report("dice: a throw, ms", milliseconds / kThrows, Bar::kUnder, 1);
  return met ? 0 : 1;
}
