#pragma once

#include <string>

#include "model/state.h"

namespace corvanta {

/// One line of JSON, with the members of the save record under their names and in their order.
std::string GameAsJson(const SavedGame& game);

}  // namespace corvanta
