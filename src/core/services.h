#pragma once

#include <optional>
#include <string>

#include "model/board.h"
#include "model/operation.h"

/// What the turn needs from the folders above it.
namespace corvanta {

/// Offline only: the game never asks these online.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  /// A turn has begun.
  virtual void AutoSave() = 0;
  /// The default names of the five set-up entries, if any are stored.
  virtual std::optional<PerSeat<std::string>> LoadName() = 0;
  virtual void SaveName(const PerSeat<std::string>& names) = 0;
};

/// Online only: the game never asks these offline.
class OnlineMatch {
 public:
  virtual ~OnlineMatch() = default;

  /// This device is making a move, which the others must replay.
  virtual void WriteOperationToHash(const Operation& operation) = 0;
  /// The turn has passed to the next seat; `wrapped` if it went past seat 5.
  virtual void TurnPassed(bool wrapped) = 0;
  /// A double has earned the player another throw.
  virtual void ThrowAgain() = 0;
  /// A rating match is won by this seat's team, because the other is out or at the turn limit.
  virtual void RatingMatchWon(Seat seat, bool at_turn_limit) = 0;
};

/// Cards that outlast a tap.
class CardTable {
 public:
  virtual ~CardTable() = default;

  /// The drawn Chance card stays with the player.
  virtual void GuardCard() = 0;
  /// The surrendering player's held cards return to the deck.
  virtual void ChanceBack() = 0;
};

/// The choice screen.
class Choices {
 public:
  virtual ~Choices() = default;

  virtual void StartChoose() = 0;
  virtual void StartAuction() = 0;
  /// The proposer adds a Field of his own to the deal, which ends the step.
  virtual void PlayerChange(Field field) = 0;
};

}  // namespace corvanta
