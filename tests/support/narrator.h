#pragma once

#include <ostream>

#include "app/game.h"

namespace corvanta {

/// Tells a game in words: each move, and each movement of money.
class Narrator {
 public:
  /// Must outlive the game's last move.
  Narrator(Game& game, std::ostream& out);
  Narrator(const Narrator&) = delete;
  Narrator& operator=(const Narrator&) = delete;

  /// After every tick.
  void Watch();

 private:
  std::string Describe(const Operation& operation) const;
  const std::string& Name(Seat seat) const { return state_.players.PlayerName[seat]; }

  const GameState& state_;
  std::ostream& out_;
  Bank last_bank_;
  int turns_told_ = 0;
  bool card_was_open_ = false;
};

}  // namespace corvanta
