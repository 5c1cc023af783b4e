/*
 * Turns the command line into options and hands them to the one command they name, whose result
 * becomes the exit code. Whatever cannot be parsed or matched to a command ends in the usage text
 * on standard error.
 */
#include <iostream>

#include "sim/commands.h"

namespace {

// Differs from kExitFailure and kExitRefused, so a script can tell a mistyped command from a
// failed run.
constexpr int kExitUsage = 64;
constexpr const char* kUsage = R"(Plays the real game without a window.

  corvanta-sim dice --throws N --seed S
  corvanta-sim local --games N --seed S --players computer|random [--reload] [--log]
  corvanta-sim online --games N --seed S [--faults] [--log]
  corvanta-sim script --data-dir D [--log]

A script continues D/auto.dat and obeys these lines of standard input:
  dice A B                 fixes the faces of the next throw
  op TYPE [INT1 [INT2]]    makes that move, then runs until a human's tap is awaited
  state                    prints the game as JSON
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace corvanta;
  if (const auto options = ParseOptions(std::span(argv, argc).subspan(1))) {
    if (options->command == "dice") return RunDice(*options);
    if (options->command == "local") return RunLocal(*options);
    if (options->command == "online") return RunOnline(*options);
    // Without a data directory this falls through to the usage text.
    if (options->command == "script" && !options->data_dir.empty()) return RunScript(*options);
  }
  std::cerr << kUsage;
  return kExitUsage;
}
