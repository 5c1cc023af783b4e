/*
 * Moves Fields between the Bank and the seats and keeps every record of a holding in step. The
 * owner of a Field is the main fact; the panel cell, the code of filled rows, the group count, the
 * pair, the property total and the rents all follow from it. Giving and taking a Field first
 * update the code and count, then the pair and rents, which are worked out from them. A rent of 0
 * marks a pledge, so rents are changed with care.
 */
#include "model/holdings.h"

#include <algorithm>
#include <cassert>

#include "model/rules.h"

namespace corvanta {
namespace {

/// Codes 4 and 5 trade places with their masks, and so do 13 and 14: the table is its own inverse.
constexpr std::array<int, kSlotSetCodes> kMaskOfCode{0, 1, 2,  3,  5,  4,  6,  7,
                                                     8, 9, 10, 11, 12, 14, 13, 15};

void TakeFreeColumn(GameState& state, Group group, Seat seat) {
  auto& columns = state.players.rows[seat];
  // A group takes one column at most, so 15 columns are enough for the 15 groups.
  const auto column = std::ranges::find(columns, 0);
  assert(column != columns.end());
  *column = group;
  state.slots.activRow[group][seat] = static_cast<int>(column - columns.begin());
}

void UpdatePair(GameState& state, Group group, Seat seat) {
  if (!IsFirmGroup(group)) return;
  // Only one seat can hold two of three Fields. The entry is cleared on reaching three as well as
  // on falling to one.
  Seat& pair = state.fields.pair[group];
  if (HeldCount(state, group, seat) == 2) {
    pair = seat;
  } else if (pair == seat) {
    pair = kNobody;
  }
}

}  // namespace

// Code 4 stands for mask 5, rows 1 and 3, and code 5 for mask 4, row 3 alone.
FilledRows RowsOfCode(int code) { return kMaskOfCode[code]; }

int CodeOfRows(FilledRows rows) { return kMaskOfCode[rows.to_ulong()]; }

// Not for kNobody: entry 0 is a plain count of held Fields, not a code.
int HeldCount(const GameState& state, Group group, Seat seat) {
  return static_cast<int>(RowsOfCode(state.fields.Firm[group][seat]).count());
}

bool HoldsWholeGroup(const GameState& state, Group group, Seat seat) {
  return HeldCount(state, group, seat) == std::ssize(FieldsOf(group));
}

void SpawnCard(GameState& state, Seat seat, Field field) {
  assert(state.fields.owned[field] == kNobody);
  const Group group = GroupOf(field);
  FilledRows rows = RowsOfCode(state.fields.Firm[group][seat]);
  // A seat's first Field of a group needs a column before activRow is read below.
  if (rows.none()) TakeFreeColumn(state, group, seat);
  int row = 1;
  while (rows[row - 1]) ++row;
  const int column = state.slots.activRow[group][seat];

  state.fields.owned[field] = seat;
  state.fields.slots[field] = row;
  state.fields.rows[field] = column;
  state.slots.Coordinate[seat][row][column] = field;
  state.fields.Firm[group][seat] = CodeOfRows(rows.set(row - 1));
  ++state.fields.Firm[group][0];
  state.bank.property[seat] += HoldingValue(state, field);
  UpdatePair(state, group, seat);
  RefreshRents(state, group);
}

void DeleteCard(GameState& state, Field field) {
  const Seat seat = state.fields.owned[field];
  const Group group = GroupOf(field);
  assert(seat != kNobody && !IsEquipped(state, group));
  FilledRows rows = RowsOfCode(state.fields.Firm[group][seat]);
  rows.reset(state.fields.slots[field] - 1);
  if (rows.none()) state.players.rows[seat][state.fields.rows[field]] = 0;

  state.fields.owned[field] = kNobody;
  state.fields.Firm[group][seat] = CodeOfRows(rows);
  --state.fields.Firm[group][0];
  state.fields.busy -= 2;
  state.bank.property[seat] -= HoldingValue(state, field);
  if (state.firms.union_[group] != kNobody) {
    // The Organization has to be gone before the rents are refreshed, so that the remaining Fields
    // fall back to their nominal rent.
    state.bank.property[seat] -= kFoundingFee;
    state.firms.union_[group] = kNobody;
  }
  UpdatePair(state, group, seat);
  RefreshRents(state, group);
}

void Dispossess(GameState& state, Seat seat) {
  for (const Field field : FirmFields()) {
    if (state.fields.owned[field] != seat) continue;
    const Group group = GroupOf(field);
    state.fields.owned[field] = kNobody;
    // This also lifts a pledge. Other owners need no refresh, since their rents depend on their
    // own holdings.
    state.fields.rent[field] = RentNominal(field);
    --state.fields.Firm[group][0];
    state.firms.union_[group] = kNobody;
    if (IsFirmGroup(group)) SetEquipmentLevel(state, field, 0);
  }
}

void RefreshRents(GameState& state, Group group) {
  for (const Field field : FieldsOf(group)) {
    // Writing a rent to a pledged Field would silently redeem it.
    if (state.fields.owned[field] != kNobody && !IsPledged(state, field)) {
      state.fields.rent[field] = FullRent(state, field);
    }
  }
}

}  // namespace corvanta
