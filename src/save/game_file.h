#pragma once

#include <optional>

#include "model/state.h"
#include "platform/files.h"
#include "platform/log.h"

namespace corvanta {

enum class SaveSlot { kAuto, kManual };

/// The game as it was saved, if the file holds one that can be played on; otherwise the log says
/// what is wrong. What the file need not hold, or cannot, is taken from `live`.
std::optional<SavedGame> ReadGame(const Files& files, SaveSlot slot, const SavedGame& live,
                                  Log& log);

/// On failure the slot keeps the game that it had.
[[nodiscard]] bool WriteGame(Files& files, SaveSlot slot, const SavedGame& game);

}  // namespace corvanta
