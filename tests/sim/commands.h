#pragma once

#include "sim/options.h"

/// Each prints one JSON object as its last line, and returns the program's exit code.
namespace corvanta {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitRefused = 2;

int RunDice(const SimOptions& options);
int RunLocal(const SimOptions& options);
int RunOnline(const SimOptions& options);
int RunScript(const SimOptions& options);

}  // namespace corvanta
