#pragma once

#include <string>
#include <string_view>

#include "model/play_mode.h"
#include "platform/rooms.h"

/// What the lobby and the match agree on.
namespace corvanta {

/// The room property of a rating match that names the winner's seat; 0 until there is one.
inline constexpr char kWinnerKey[] = "Winner";
/// One that means nothing: a device writes it to learn that it has heard all that came before.
inline constexpr char kEchoKey[] = "Echo";

/// Whether a match of this mode can be played by so many humans. Never for an offline mode.
bool CanSeat(PlayMode mode, int humans);
/// The computer players that join them.
int ComputersOf(PlayMode mode);
/// Each of two humans has a computer for an ally.
constexpr bool HasAllies(PlayMode mode) {
  return mode == PlayMode::kOnlineWithAllies || mode == PlayMode::kRatingMatch;
}

/// A name as it could have been typed: one short line, with no blanks around it.
std::string PlainName(std::string_view name);

/// The value under this key, or null if it is missing or of another type.
template <class Value>
const Value* FindProperty(const RoomProperties& properties, std::string_view key) {
  const auto found = properties.find(key);
  return found == properties.end() ? nullptr : std::get_if<Value>(&found->second);
}

}  // namespace corvanta
