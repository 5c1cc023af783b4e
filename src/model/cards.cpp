/*
 * Draws from two decks that work as rings: a position moves on with each draw and wraps at the
 * end. A drawn card's number picks a row in a fixed table, and from it comes an effect and a
 * signed amount for the current player. Chance cards that end a stop can leave the ring for a
 * player's slot and later return to it, so nums, chMix and the order of the Chance deck have to
 * change together.
 */
#include "model/cards.h"

#include <algorithm>
#include <bitset>
#include <cassert>
#include <utility>

#include "model/rules.h"

namespace corvanta {
namespace {

using enum CardEffect;

constexpr int kBirthdayGift = 50;
constexpr int kMachineRepair = 100;
constexpr int kRobotRepair = 200;

struct CardRow {
  CardEffect effect;
  int cheques = 0;
};

// clang-format off
constexpr std::array<CardRow, kDeckSize> kChanceCards{{
    /*  0 */ {kMoney, 500}, {kMoney, 200}, {kMoney, 200},  {kMoney, 200},  {kMoney, 300},
    /*  5 */ {kMoney, 200}, {kMoney, 150}, {kMoney, 150},  {kBirthday},    {kFreeChoice},
    /* 10 */ {kMoney, 100}, {kHeld},       {kMoney, 100},  {kToParking},   {kToParking},
    /* 15 */ {kToStart},    {kToStart},    {kFiveForward}, {kFiveForward}, {kHeld},
    /* 20 */ {kHeld},       {kHeld},       {kHeld},        {kHeld},        {kMoney, 150},
}};

constexpr std::array<CardRow, kDeckSize> kShtrafCards{{
    /*  0 */ {kUnsoldGoods}, {kPollution},  {kPenaltyAuction}, {kMoney, -300}, {kMoney, -100},
    /*  5 */ {kMoney, -150}, {kToParking},  {kToParking},      {kToStart},     {kToStart},
    /* 10 */ {kMoney, -150}, {kFiveBack},   {kFiveBack},       {kToCrash},     {kMoney, -200},
    /* 15 */ {kEightBack},   {kEightBack},  {kMoney, -250},    {kMoney, -250}, {kRepairs},
    /* 20 */ {kRepairs},     {kToHolidays}, {kToHolidays},     {kToHolidays},  {kMoney, -200},
}};
// clang-format on

const CardRow& RowOf(Deck deck, int card) {
  // The number is not checked here, so it must lie within the deck.
  return (deck == Deck::kChance ? kChanceCards : kShtrafCards)[card];
}

int CollectBirthdayGifts(GameState& state) {
  int gifts = 0;
  for (const Seat guest : kSeats) {
    // The current player is skipped, since he receives the sum: with five seats in play he is due
    // 200. A guest's cheques may go below 0.
    if (!state.chips.active[guest] || guest == state.players.player) continue;
    state.bank.count[guest] -= kBirthdayGift;
    gifts += kBirthdayGift;
  }
  return gifts;
}

// A positive result is paid to the seat, a negative one by it. Three machines and one robot give
// -500 for repairs.
int AmountOf(const Bank& bank, Seat seat, const CardRow& card) {
  switch (card.effect) {
    case kUnsoldGoods:
      // Fields received in deals never enter `fond`, so giving them away can take it below 0.
      return -std::max(bank.fond[seat], 0) / 10;
    case kPollution:
      return -bank.topprice[seat] / 2;
    case kRepairs:
      return -(kMachineRepair * bank.machine[seat] + kRobotRepair * bank.robot[seat]);
    default:
      return card.cheques;
  }
}

}  // namespace

Deck DeckAt(Field field) {
  return KindOf(field) == FieldKind::kChance ? Deck::kChance : Deck::kShtraf;
}

CardEffect EffectOf(Deck deck, int card) { return RowOf(deck, card).effect; }

std::optional<FieldKind> StopEndedBy(int card) {
  // These numbers must stay in step with the kHeld rows of kChanceCards: 11 and 19 to 23.
  if (card == 11) return FieldKind::kCrash;
  if (19 <= card && card <= 21) return FieldKind::kHollidays;
  if (card == 22 || card == 23) return FieldKind::kAmbulance;
  return std::nullopt;
}

DeckOrder ShuffledDeck(Random& random) {
  DeckOrder deck = UnshuffledDeck();
  for (int last = kDeckSize - 1; last > 0; --last) {
    // The single cycle depends on the pick never being last itself, which would leave that entry
    // where it is.
    std::swap(deck[last], deck[random.Range(0, last)]);
  }
  return deck;
}

bool IsWholeDeck(const DeckOrder& deck) {
  std::bitset<kDeckSize> seen;
  for (const int card : deck) {
    // Numbers out of range are skipped because set would throw on them. They still leave a gap, as
    // does a duplicate, so the final test fails.
    if (0 <= card && card < kDeckSize) seen.set(card);
  }
  return seen.all();
}

void Draw(GameState& state, Deck deck) {
  Decks& decks = state.decks;
  if (deck == Deck::kChance) {
    decks.chMix = (decks.chMix + 1) % decks.nums;
    state.card.i = decks.chance[decks.chMix];
  } else {
    // Penalty cards are never held, so this ring keeps its full size, while the Chance ring wraps
    // at nums.
    decks.shMix = (decks.shMix + 1) % kDeckSize;
    state.card.i = decks.shtraf[decks.shMix];
  }
  const CardRow& card = RowOf(deck, state.card.i);
  state.card.doom = card.effect == kBirthday ? CollectBirthdayGifts(state)
                                             : AmountOf(state.bank, state.players.player, card);
}

void HoldDrawnCard(GameState& state) {
  Decks& decks = state.decks;
  auto& slots = decks.guard[state.players.player];
  // 0 can mark an empty slot because Chance card 0 is a money card and is never held.
  const auto free_slot = std::ranges::find(slots, 0);
  assert(free_slot != slots.end());
  *free_slot = decks.chance[decks.chMix];

  --decks.nums;
  for (int at = decks.chMix; at < decks.nums; ++at) decks.chance[at] = decks.chance[at + 1];
  // Stepping back makes the next draw take the card that has moved into the gap. Holding the card
  // at position 0 leaves -1, which the next draw turns into 0.
  --decks.chMix;
}

void ReturnHeldCard(GameState& state, Seat seat, int slot) {
  Decks& decks = state.decks;
  // The card goes in where the last draw stood and counts as just drawn. With chMix at 4 it lands
  // at 5, and the next draw takes 6.
  ++decks.chMix;
  for (int at = decks.nums; at > decks.chMix; --at) decks.chance[at] = decks.chance[at - 1];
  decks.chance[decks.chMix] = std::exchange(decks.guard[seat][slot], 0);
  ++decks.nums;
}

std::optional<int> FittingHeldCard(const GameState& state) {
  for (int slot = 0; slot < kHeldCardSlots; ++slot) {
    const int card = state.decks.guard[state.players.player][slot];
    // An empty slot gives no kind at all, so it never equals the kind of the Field.
    if (StopEndedBy(card) == KindOf(CurrentField(state))) return slot;
  }
  return std::nullopt;
}

}  // namespace corvanta
