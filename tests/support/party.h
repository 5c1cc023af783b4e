#pragma once

#include <deque>
#include <functional>

#include "support/table.h"

namespace corvanta {

/// Several devices on one network in memory, whose clocks run together. Whatever cannot be done
/// throws a `Violation`, and whatever does not come about a `Stall`.
class Party {
 public:
  static constexpr char kMatchName[] = "Friday";

  explicit Party(std::uint64_t seed = 1, ServiceLimits limits = {})
      : network(limits), seed_(seed) {}
  /// Ann is the master, Bob, Cid, Dan and Eve have joined her, and the game has just begun.
  Party(PlayMode mode, int humans, std::uint64_t seed = 1);

  /// One more device, on the lobby's page with its names typed in.
  Table& Add(const Settings& settings = RegularsSettings());
  /// The first device opens a room for all, and the others join it in order.
  Party& Meet(PlayMode mode);
  /// The master taps Start, and every device has loaded the board.
  Party& LoadBoard();
  Party& AwaitStart();

  void Tick();
  Party& Wait(float real_seconds);
  Party& RunUntil(const std::function<bool()>& done, float real_seconds = 600);

  int size() const { return static_cast<int>(handsets_.size()); }
  /// In the order of adding, from 0.
  Table& operator[](int index) { return handsets_[index]; }
  auto begin() { return handsets_.begin(); }
  auto end() { return handsets_.end(); }
  /// The device of the human at this seat.
  Table& At(Seat seat);

  MemoryRooms network;

 private:
  std::uint64_t seed_;
  std::deque<Table> handsets_;
};

/// Picks the match and its size on the lobby's page and asks for its room, or for a rating match.
void CreateMatch(Handset& handset, PlayMode mode, int humans);
/// Out through the in-game menu, to the first screen.
void LeaveBoard(Handset& handset);
bool IsPlaying(Handset& handset);
/// The part of a device's game on which all devices agree whenever the turn changes.
SavedGame SharedState(Handset& handset);

}  // namespace corvanta
