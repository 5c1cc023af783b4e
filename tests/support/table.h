#pragma once

#include <initializer_list>

#include "model/cards.h"
#include "support/handset.h"

namespace corvanta {

struct Seating {
  PlayMode mode = PlayMode::kLocalFreeGame;
  /// One for each seat, set where the computer plays. The campaign has its own.
  std::vector<bool> computers{};
  Settings settings = RegularsSettings();
  std::uint64_t seed = 1;
};

Seating Humans(int seats);
/// Seats 1 and 2 against the rest.
Seating Teams(int seats);
/// The human has seat 1.
Seating Campaign(int level);
/// The computer takes these seats.
Seating WithComputers(Seating seating, std::initializer_list<Seat> seats);

/// A local game at seat 1's first throw, for tests that read like play. Every move runs the clock
/// until a human is asked again, and then audits the game.
class Table : public Handset {
 public:
  explicit Table(const Seating& seating);
  /// Still on the first screen, for a game that it plays with others.
  using Handset::Handset;

  // Arranging the game. None of it costs anything.

  Table& Give(Seat seat, std::initializer_list<Field> fields);
  Table& GiveGroup(Seat seat, Group group);
  Table& Pledge(std::initializer_list<Field> fields);
  /// Gives the seat the group, as an Organization with this equipment on each Field.
  Table& Found(Seat seat, Group group, int level = 0);
  /// On a stop Field, `stop` is his stop counter.
  Table& Place(Seat seat, Field field, int stop = 0);
  Table& SetCheques(Seat seat, int cheques);
  Table& SetGold(Seat seat, int bars);
  /// Takes a Chance card out of the deck and into the seat's hand.
  Table& Hold(Seat seat, int card);
  /// The card is the next to be drawn.
  Table& Stack(Deck deck, int card);
  /// Shows a state that has been changed by hand, and offers the throw or the debt anew.
  Table& Refresh();

  // Playing. A move whose control is out of reach throws a `Violation`.

  Table& Move(OperationType type, int int1 = 0);
  Table& Throw(int first, int second);
  /// Throws no double, from wherever it takes, so that the current player lands on the Field.
  Table& LandOn(Field field);
  Table& TapCard() { return Move(OperationType::kFlipCard); }
  Table& EndTurn() { return Move(OperationType::kPassTurn); }
  /// The current player spends a whole turn on Parking.
  Table& SkipTurn() { return LandOn(kParkingField).TapCard().EndTurn(); }
  Table& OpenFirm(Group group);

  int Cheques(Seat seat) { return state().bank.count[seat]; }
  Seat Owner(Field field) { return state().fields.owned[field]; }
  int Rent(Field field) { return state().fields.rent[field]; }
  /// The last sound was the alert.
  bool Alerted() const { return !audio.played.empty() && audio.played.back() == "alert"; }

 private:
  void SeatInEntryOrder();
};

}  // namespace corvanta
