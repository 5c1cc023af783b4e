#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/party.h"

namespace corvanta {

/// A party whose humans make their moves when the test says so.
class OnlineTable : public Party {
 public:
  using Party::Party;

  /// Arranges the game alike on every device.
  OnlineTable& Arrange(const std::function<void(Table&)>& arrange) {
    for (Table& table : *this) arrange(table);
    return *this;
  }

  /// Until nothing is under way on the network or on any device.
  OnlineTable& Settle() {
    const auto busy = [](Table& table) { return IsPlaying(table) && table.state().turn.action; };
    Tick();
    RunUntil([&] { return network.quiet() && std::ranges::none_of(*this, busy); });
    return *this;
  }

  /// Waits until a human is asked, and returns his device.
  Table& Asked() {
    const auto asked = [this] { return std::ranges::find_if(*this, &Table::AwaitsTap); };
    RunUntil([&] { return asked() != end(); });
    return *asked();
  }

  /// The human who is asked makes the move.
  OnlineTable& Move(OperationType type, int int1 = 0) {
    Table& table = Asked();
    if (!table.TapOperation({type, int1, table.state().players.player})) {
      throw Violation("move " + std::to_string(static_cast<int>(type)) + " is out of reach");
    }
    return Settle();
  }

  OnlineTable& Throw(int first, int second) {
    Asked().game().managers().Di.FixNextFaces(first, second);
    return Move(OperationType::kRollDice);
  }

  /// The current player comes down on the Field.
  OnlineTable& LandOn(Field field) {
    const Seat seat = Asked().state().players.player;
    Settle().Arrange([&](Table& table) { table.Place(seat, field - 3); });
    return Throw(1, 2);
  }

  OnlineTable& SkipTurn() {
    return LandOn(kParkingField).Move(OperationType::kFlipCard).Move(OperationType::kPassTurn);
  }

  /// All devices that are still playing have the same game.
  bool Agree() {
    std::vector<SavedGame> games;
    for (Table& table : *this) {
      if (IsPlaying(table)) games.push_back(SharedState(table));
    }
    return !games.empty() && std::ranges::count(games, games.front()) == std::ssize(games);
  }
};

/// A match whose seat 1 belongs to the device with this index, 0 being the master.
inline std::unique_ptr<OnlineTable> MatchOpenedBy(int index, PlayMode mode, int humans) {
  for (std::uint64_t seed = 1;; ++seed) {
    auto match = std::make_unique<OnlineTable>(mode, humans, seed);
    if ((*match)[index].state().play.myNum == 1) return match;
  }
}

/// What the disconnect panel says, if it is shown.
inline std::string Panel(Handset& handset) {
  const Label& panel = handset.scene().Disconnect;
  return panel.shown() ? panel.text() : "";
}

}  // namespace corvanta
