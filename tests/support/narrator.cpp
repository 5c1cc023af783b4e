/*
 * Writes a running account of a game to a stream. The constructor hooks into the turn manager, so
 * that moves are told as they are reported, while Watch compares the state with what it saw at its
 * last call and tells new turns, arrivals and changes of money. What it saw is kept as a turn
 * count, a flag for the open card and a copy of the bank, and each is brought up to date as it is
 * compared, so a change is told once. A change that is undone between two calls goes untold.
 */
#include "support/narrator.h"

#include <utility>

#include "model/rules.h"
#include "support/referee.h"

namespace corvanta {
namespace {

std::string FieldName(Field field) {
  return TextsOf(Language::kEn).name[field] + " (" + std::to_string(field) + ")";
}

/// By OperationType.
constexpr std::array kDeeds{"",
                            "ends the turn",
                            "throws",
                            "buys",
                            "sends the Field to auction",
                            "passes",
                            "bids",
                            "closes the organization window",
                            "founds the Organization",
                            "",
                            "closes the management card",
                            "declines",
                            "exchanges gold for",
                            "opens a deal",
                            "closes the choice screen",
                            "equips the first Field",
                            "equips the second Field",
                            "equips the third Field",
                            "sells equipment of the first Field",
                            "sells equipment of the second Field",
                            "sells equipment of the third Field",
                            "offers the deal, asking",
                            "refuses the deal",
                            "accepts the deal",
                            "buys the Gold Field out",
                            "leaves the Gold Field",
                            "taps the card",
                            "pays the Holidays fee",
                            "picks",
                            "takes up",
                            "plays a held card",
                            "opens the gold exchange",
                            "turns to",
                            "opens the organization window",
                            "surrenders"};

}  // namespace

Narrator::Narrator(Game& game, std::ostream& out)
    : state_(game.state()), out_(out), last_bank_(state_.bank) {
  // The callback keeps the address of this narrator, so the object has to stay where it is for as
  // long as moves are reported.
  game.managers().Turn.OnMove([this](const Operation& operation) {
    out_ << "  " << Name(state_.turn.actor) << ' ' << Describe(operation) << '\n';
  });
}

std::string Narrator::Describe(const Operation& operation) const {
  using enum OperationType;
  // The number of the type is the index, so the phrases must stay in the order of the enum, with
  // an empty one for a type that has nothing to tell.
  std::string deed = kDeeds[static_cast<int>(operation.type)];
  switch (operation.type) {
    case kRollDice:
      // A throw of 3 and 5 reads "throws 3 and 5".
      return deed + ' ' + std::to_string(operation.int1) + " and " + std::to_string(operation.int2);
    case kAuctionBid:
    case kCloseGoldExchange:
    case kOfferDeal:
      return deed + ' ' + std::to_string(operation.int1);
    case kChooseField:
    case kOpenManagement:
      return deed + ' ' + FieldName(operation.int1);
    case kChoosePartner:
      return deed + ' ' + Name(operation.int1);
    default:
      return deed;
  }
}

void Narrator::Watch() {
  const Seat player = state_.players.player;
  // The exchange stores the new count and returns the old one. As turns_told_ starts at 0, a
  // narrator that joins when five turns have begun tells "Turn 5" at its first call.
  if (const int turns = TurnsBegun(state_); std::exchange(turns_told_, turns) != turns) {
    out_ << "Turn " << turns << ": " << Name(player) << '\n';
  }
  const bool arrived =
      state_.card.cardIsOpen && !state_.card.managment && state_.trade.mode == ChoiceMode::kClosed;
  // The exchange has to stand before `arrived`. Behind it, the && would skip the update whenever
  // nobody arrives; the flag would then stay true after a card closes, and the next landing would
  // go untold.
  if (!std::exchange(card_was_open_, state_.card.cardIsOpen) && arrived) {
    out_ << "    lands on " << FieldName(CurrentField(state_)) << '\n';
  }
  const auto tell = [this](PerSeat<int>& before, const PerSeat<int>& now, const char* unit) {
    for (const Seat seat : kSeats) {
      // From 100 to 70 the change is -30, told as "gives up 30" and "has 70". The same expression
      // stores 70 for the next call.
      const int change = now[seat] - std::exchange(before[seat], now[seat]);
      if (change == 0) continue;
      out_ << "    " << Name(seat) << (change > 0 ? " gets " : " gives up ") << std::abs(change)
           << unit << " and has " << now[seat] << '\n';
    }
  };
  tell(last_bank_.count, state_.bank.count, " cheques");
  tell(last_bank_.valut, state_.bank.valut, " gold bars");
}

}  // namespace corvanta
