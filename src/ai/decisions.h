#pragma once

#include <optional>
#include <vector>

#include "model/state.h"

/// What the computer decides, as pure functions of the state. Unless a seat is named, they decide
/// for the current player.
namespace corvanta {

struct DealPlan {
  Seat partner = kNobody;
  Field partnerChoice = 0;  ///< The Field that it asks for; 0 when only cheques move.
  Field playerChoice = 0;   ///< The Field that it gives in a swap.
  int difference = 0;       ///< What it pays, or is paid if negative.

  bool operator==(const DealPlan&) const = default;
};

struct Plan {
  enum class Kind {
    kRoll,
    kExchangeGold,
    kDeal,
    kFound,
    kEquip,
    kRedeem,
    kPledge,
    kSell,
    kSurrender
  };

  Kind kind = Kind::kRoll;
  Field field = 0;  ///< To redeem or pledge.
  Group group = 0;  ///< To found, equip or sell from.
  DealPlan deal{};

  bool operator==(const Plan&) const = default;
};

/// The seat's team-mates who are still in the game, in seat order.
std::vector<Seat> TeammatesOf(const GameState& state, Seat seat);

// Before the throw (before_roll.cpp). `may_deal` says that the deal button is shown.

Plan PlanBeforeRoll(const GameState& state, bool may_deal);
/// The place in the group, 1 to 3, to equip next with this much to spend.
std::optional<int> PlaceToEquip(const GameState& state, Group group, int cheques);

// In debt (debt.cpp)

/// Pledging all that can be pledged would cover the debt.
bool IsSolvent(const GameState& state);
Plan PlanForDebt(const GameState& state, bool may_deal);
std::optional<int> PlaceToSell(const GameState& state, Group group);

// On the choice screen (choices.cpp)

std::optional<Field> PickFreeField(const GameState& state);
std::optional<Field> PickFieldToAuction(const GameState& state);

// Offers and auctions (valuation.cpp)

enum class Occasion { kPurchase, kBuyOut, kBid };

/// How much the seat, or any of its team, wants the Field: from -20 to 32.
int Need(const GameState& state, Seat seat, Field field, Occasion occasion);
/// The bidder's limit in the running auction; `whim` is a random number from 0 to 1.
int MaxBet(const GameState& state, Seat bidder, float whim);

enum class Purchase { kFullPrice, kHalfPrice, kDecline };

Purchase DecidePurchase(const GameState& state, Occasion occasion);
bool DecideBid(const GameState& state, float whim);

}  // namespace corvanta
