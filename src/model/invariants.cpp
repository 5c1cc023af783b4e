/*
 * Checks a whole game state against the rules that its records must keep, and reports the first
 * one broken. The checks run in a fixed order, from plain number ranges, through seats, owners and
 * panels, to equipment, rents and cards. The order carries weight: later checks use seats,
 * positions, levels and codes as array indexes, or take the agreement of owners and panels as
 * given, and the run stops at the first failure. Most checks work something out again from the
 * owners and compare it with what is stored.
 */
#include "model/invariants.h"

#include <algorithm>

#include "model/cards.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

bool Within(int value, int low, int high) { return low <= value && value <= high; }

bool AllWithin(std::span<const int> values, int low, int high) {
  return std::ranges::all_of(values, [&](int value) { return Within(value, low, high); });
}

/// A seat that has left keeps stale panel entries, which mean nothing.
bool EveryPlayer(const GameState& state, const auto& holds) {
  // The test for playing comes first, so the check is not run for a seat that has left. Dispossess
  // leaves such a seat's codes and columns as they were, and they would fail.
  return std::ranges::all_of(kSeats,
                             [&](Seat seat) { return !IsPlaying(state, seat) || holds(seat); });
}

// Group 0 is left out, as it stands for Fields without an owner.
bool EveryGroup(Group last, const auto& holds) {
  for (Group group = 1; group <= last; ++group) {
    if (!holds(group)) return false;
  }
  return true;
}

bool NumbersAreInRange(const GameState& state) {
  const auto codes_in_range = [](const auto& codes) {
    // Entry 0 of each row is a count rather than a code, but it is at most 4 and so fits the same
    // range.
    return AllWithin(codes, 0, kSlotSetCodes - 1);
  };
  // 0 is allowed because it means nobody, and because entry 0 of a seat array is a placeholder.
  const auto seats_in_range = [](const auto& seats) { return AllWithin(seats, 0, kMaxSeats); };
  const auto levels_in_range = [](const auto& levels) { return AllWithin(levels, 0, kRobotLevel); };
  // Positions, owners, levels and codes become indexes in the later checks. The campaign counter
  // ends at 10, the first value of level 4 being 7 and the last 10.
  return Within(state.players.player, 1, kMaxSeats) && seats_in_range(state.fields.owned) &&
         seats_in_range(state.fields.pair) && seats_in_range(state.firms.union_) &&
         seats_in_range(state.players.result) && AllWithin(state.players.color, 0, kMaxSeats) &&
         AllWithin(state.players.team, 0, 2) && levels_in_range(state.firms.x) &&
         levels_in_range(state.firms.y) && levels_in_range(state.firms.z) &&
         std::ranges::all_of(state.fields.Firm, codes_in_range) &&
         AllWithin(state.chips.position, 0, kFieldCount - 1) &&
         AllWithin(state.chips.nextField, 0, kLanes) &&
         Within(state.chips.mode, 0, kFieldCount - 1) &&
         Within(state.chips.endTurn, 0, kFieldCount - 1) && Within(state.match.Campaign, 0, 10);
}

bool SeatsAreInOrder(const GameState& state) {
  const auto is_active = [&](Seat seat) { return state.chips.active[seat]; };
  // The range check lets colour and team be 0, but a seat in play needs a colour, and a team as
  // well when the game is played in teams.
  return is_active(state.players.player) &&
         std::ranges::count_if(kSeats, is_active) == state.chips.activePlayers &&
         EveryPlayer(state, [&](Seat seat) {
           return state.players.color[seat] != 0 && state.bank.valut[seat] >= 0 &&
                  (!state.match.coop || state.players.team[seat] != 0);
         });
}

bool StopsMatchFields(const GameState& state) {
  return EveryPlayer(state, [&](Seat seat) {
    // On a Field without a stop the length is 0, so the counter must be 0 too. In the Crash Field
    // it may be anything from 0 to 4.
    return Within(state.stops.stop[seat], 0, StopLength(state.chips.position[seat]));
  });
}

bool OnlyPlayersOwnOnlyFirms(const GameState& state) {
  for (Field field = 0; field < kFieldCount; ++field) {
    const Seat owner = state.fields.owned[field];
    // After this check an owner is known to be in play, so the panel checks, which skip seats that
    // have left, cover every held Field.
    if (owner != kNobody && (GroupOf(field) == 0 || !IsPlaying(state, owner))) return false;
  }
  return true;
}

bool ColumnMatches(const GameState& state, Group group, Seat seat) {
  // The column may be out of date if the seat holds nothing in the group, so it is judged only
  // once an owned Field turns up.
  const int column = state.slots.activRow[group][seat];
  FilledRows rows;
  for (const Field field : FieldsOf(group)) {
    if (state.fields.owned[field] != seat) continue;
    const int row = state.fields.slots[field];
    // The order of these tests matters: column and row are checked for range before either is used
    // as an index. Two Fields claiming one cell also fail here, since the cell can name only one
    // of them.
    if (!Within(column, 0, kPanelColumns - 1) || state.players.rows[seat][column] != group ||
        !Within(row, 1, static_cast<int>(FieldsOf(group).size())) ||
        state.fields.rows[field] != column || state.slots.Coordinate[seat][row][column] != field) {
      return false;
    }
    rows.set(row - 1);
  }
  // The rows found must give the stored code, and the group must head exactly one column, or none
  // if the seat holds none of it.
  return state.fields.Firm[group][seat] == CodeOfRows(rows) &&
         std::ranges::count(state.players.rows[seat], group) == (rows.any() ? 1 : 0);
}

bool PanelsMatchOwners(const GameState& state) {
  return EveryPlayer(state, [&](Seat seat) {
    return AllWithin(state.players.rows[seat], 0, kLastGroup) &&
           EveryGroup(kLastGroup, [&](Group group) { return ColumnMatches(state, group, seat); });
  });
}

bool HoldingsMatchOwners(const GameState& state) {
  const auto is_held = [&](Field field) { return state.fields.owned[field] != kNobody; };
  const auto count_matches = [&](Group group) {
    // This counts all owners together, which the panels, checked one seat at a time, do not cover.
    return HeldByAnyone(state, group) == std::ranges::count_if(FieldsOf(group), is_held);
  };
  const auto pair_matches = [&](Group group) {
    return EveryPlayer(state, [&](Seat seat) {
      // The comparison works both ways: a seat with two Fields must be named, and a seat named
      // must have exactly two.
      return (state.fields.pair[group] == seat) == (HeldCount(state, group, seat) == 2);
    });
  };
  return EveryGroup(kLastGroup, count_matches) && EveryGroup(kLastFirmGroup, pair_matches);
}

bool FoundersHoldTheirGroups(const GameState& state) {
  return EveryGroup(kLastGroup, [&](Group group) {
    const Seat founder = state.firms.union_[group];
    return founder == kNobody || (IsFirmGroup(group) && IsPlaying(state, founder) &&
                                  HoldsWholeGroup(state, group, founder));
  });
}

bool EquipmentIsEven(const GameState& state) {
  return EveryGroup(kLastFirmGroup, [&](Group group) {
    const Firms& firms = state.firms;
    // Given a list, minmax returns copies, so nothing refers to the list after this line.
    const auto [lowest, highest] = std::minmax({firms.x[group], firms.y[group], firms.z[group]});
    // Without equipment there is nothing to check. Levels 2, 2 and 1 pass, while 2, 2 and 0 do
    // not. An equipped group must also be free of pledges, which CanOrganize tests.
    return highest == 0 ||
           (highest - lowest <= 1 && group != kSellerGroup && firms.union_[group] != kNobody &&
            CanOrganize(state, group, firms.union_[group]));
  });
}

bool RentMatches(const GameState& state, Field field) {
  const int rent = state.fields.rent[field];
  const Group group = GroupOf(field);
  const bool here = field == CurrentField(state);
  // This settles the usual case, and also Fields that cannot be owned, where both sides are 0.
  // What follows are the exceptions.
  if (rent == FullRent(state, field)) return true;
  // A free Field's card may lie turned to its half-price side.
  if (state.fields.owned[field] == kNobody) return rent == 0 && state.turn.buy && here;
  // From here the Field has an owner, so 0 means a pledge, and Gold Fields are never pledged.
  if (rent == 0) return group != kGoldGroup;
  // The Seller group's rent is worked out for each visitor, and falls back to the nominal one.
  if (group == kSellerGroup) return rent == RentNominal(field) || (state.turn.rent && here);
  // A redeemed Field gets its full rent back when its card closes.
  return rent == RentNominal(field) && state.card.managment && state.card.field == field;
}

bool RentsMatchHoldings(const GameState& state) {
  for (Field field = 0; field < kFieldCount; ++field) {
    if (!RentMatches(state, field)) return false;
  }
  return true;
}

bool EveryCardIsInOnePlace(const GameState& state) {
  const Decks& decks = state.decks;
  // Drawing divides by nums, so it must not be 0. The Chance position may be -1, which is where
  // holding the card at position 0 leaves it.
  if (!Within(decks.nums, 1, kDeckSize) || !Within(decks.chMix, -1, decks.nums - 1) ||
      !Within(decks.shMix, 0, kDeckSize - 1)) {
    return false;
  }
  DeckOrder chance = decks.chance;
  // Held cards are written after the cards still in the deck. With 23 in the deck and cards 11 and
  // 20 held, the copy fills up to 25 again.
  int found = decks.nums;
  for (const Seat seat : kSeats) {
    // Older saves may still list the cards of a player who has left; they are back in the deck.
    if (!state.chips.active[seat]) continue;
    for (const int card : decks.guard[seat]) {
      if (card == 0) continue;
      // A full copy with a card still to come means one too many, and stopping here also keeps the
      // write inside the array.
      if (!StopEndedBy(card) || found == kDeckSize) return false;
      chance[found++] = card;
    }
  }
  // The total alone would miss a card that is both held and in the deck. IsWholeDeck finds it,
  // because some other card is then absent.
  return found == kDeckSize && IsWholeDeck(chance) && IsWholeDeck(decks.shtraf);
}

struct Invariant {
  bool (*holds)(const GameState&);
  std::string_view complaint;
};

/// Each may rely on those before it.
constexpr std::array<Invariant, 10> kInvariants{{
    {NumbersAreInRange, "a seat, Field, lane, level or code is out of range"},
    {SeatsAreInOrder, "the seats in play are inconsistent"},
    {StopsMatchFields, "a stop counter does not fit the Field that its player stands on"},
    {OnlyPlayersOwnOnlyFirms, "a Field has an owner that it cannot have"},
    {PanelsMatchOwners, "a property panel disagrees with the owners"},
    {HoldingsMatchOwners, "the group holdings disagree with the owners"},
    {FoundersHoldTheirGroups, "an Organization's founder does not hold its Fields"},
    {EquipmentIsEven, "equipment is uneven, or stands where it cannot"},
    {RentsMatchHoldings, "a rent disagrees with the holdings"},
    {EveryCardIsInOnePlace, "a card is missing, or is in two places"},
}};

}  // namespace

std::optional<std::string_view> BrokenInvariant(const GameState& state) {
  for (const Invariant& invariant : kInvariants) {
    if (!invariant.holds(state)) return invariant.complaint;
  }
  return std::nullopt;
}

}  // namespace corvanta
