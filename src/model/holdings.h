#pragma once

#include <bitset>

#include "model/state.h"

/// Who holds which Field, and in which cell of his property panel: one column for each group, one
/// row for each of its Fields.
namespace corvanta {

/// Bit `row - 1` is set for every filled row of a column.
using FilledRows = std::bitset<kPanelRows>;

inline constexpr int kSlotSetCodes = 16;

/// Save files hold the filled rows as a code, 0 to 15, that is not quite their bit mask.
FilledRows RowsOfCode(int code);
int CodeOfRows(FilledRows rows);

/// How many Fields of the group the seat holds. A seat that has left keeps its last count.
int HeldCount(const GameState& state, Group group, Seat seat);
inline int HeldByAnyone(const GameState& state, Group group) { return state.fields.Firm[group][0]; }
bool HoldsWholeGroup(const GameState& state, Group group, Seat seat);

/// Gives a Field of the Bank to the seat, pledged if its rent is 0, and adjusts the group's rents.
void SpawnCard(GameState& state, Seat seat, Field field);
/// Takes a Field from its owner. It keeps its rent, and the group loses its Organization.
void DeleteCard(GameState& state, Field field);
/// The Bank takes all Fields, Organizations and equipment of a seat that leaves the game.
void Dispossess(GameState& state, Seat seat);

/// Brings the rents of the group's held, unpledged Fields into line with the holdings.
void RefreshRents(GameState& state, Group group);

}  // namespace corvanta
