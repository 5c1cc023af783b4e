#pragma once

#include <optional>

#include "model/state.h"
#include "platform/random.h"

/// The Chance and Penalty decks. Each is a fixed cycle with a draw position, never reshuffled.
namespace corvanta {

enum class Deck { kChance, kShtraf };

enum class CardEffect {
  kMoney,
  kBirthday,     ///< Every other player gives 50.
  kUnsoldGoods,  ///< Costs a tenth of `fond`.
  kPollution,    ///< Costs half of `topprice`.
  kRepairs,      ///< Costs by the machine and the robot.
  kHeld,         ///< Stays with the player until it ends a stop.
  kFreeChoice,
  kPenaltyAuction,
  // The moves come last.
  kToParking,
  kToStart,
  kToCrash,
  kToHolidays,
  kFiveForward,
  kFiveBack,
  kEightBack,
};

constexpr bool MovesChip(CardEffect effect) { return effect >= CardEffect::kToParking; }

/// The deck of a Chance or Penalty Field.
Deck DeckAt(Field field);
CardEffect EffectOf(Deck deck, int card);
/// The kind of stop Field whose stop this Chance card ends, if it is a held card.
std::optional<FieldKind> StopEndedBy(int card);

/// One cycle through all the cards, so that none lies at its own position.
DeckOrder ShuffledDeck(Random& random);
/// Holds every card exactly once.
bool IsWholeDeck(const DeckOrder& deck);

/// Draws for the current player into `card.i` and `card.doom`. The guests of a birthday pay now;
/// he is paid, or pays, when he resolves the card.
void Draw(GameState& state, Deck deck);
/// Moves the Chance card drawn last into the current player's first free slot.
void HoldDrawnCard(GameState& state);
/// Puts a held card back so that it comes up after all the others.
void ReturnHeldCard(GameState& state, Seat seat, int slot);
/// The first slot of the current player whose card ends a stop on his Field.
std::optional<int> FittingHeldCard(const GameState& state);

}  // namespace corvanta
