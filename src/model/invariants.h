#pragma once

#include <optional>
#include <string_view>

#include "model/state.h"

namespace corvanta {

/// Names the first thing that is wrong with a game that has started, or nothing if all is well.
/// Every state that play can reach passes, in the middle of a step too. Safe on any values at all.
std::optional<std::string_view> BrokenInvariant(const GameState& state);

}  // namespace corvanta
