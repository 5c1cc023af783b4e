/*
 * Runs the dice trial and prints its tally, so that a caller can judge the physics by the numbers.
 */
#include <iostream>

#include "sim/commands.h"
#include "support/dice_trial.h"

namespace corvanta {

int RunDice(const SimOptions& options) {
  const DiceTally tally = ThrowFromEveryField(options.throws, options.seed);
  // The object's opening serves as the first separator, so commas fall only between counts.
  const char* separator = R"({"faces":[)";
  for (const int count : tally.faces) {
    std::cout << separator << count;
    separator = ",";
  }
  // Without throws the statistic would be 0 / 0, and JSON has no NaN.
  std::cout << R"(],"unreadable":)" << tally.unreadable << R"(,"doubles":)" << tally.doubles
            << R"(,"chi_square":)" << (options.throws > 0 ? tally.ChiSquare() : 0) << "}\n";
  return 0;
}

}  // namespace corvanta
