/*
 * Starts a local board game, edits its state directly so that a test can begin from any position,
 * and then plays on through the game's own controls. The arranging methods write the raw fields
 * and end in Refresh, which redraws the board and offers the turn again; Stack alone only reorders
 * a deck. Moves go through Move, which settles and audits the game before the test looks at it.
 * The methods return the table, so calls chain.
 */
#include "support/table.h"

#include <algorithm>
#include <utility>

#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {

Seating Humans(int seats) { return {.computers = std::vector<bool>(seats)}; }

Seating Teams(int seats) { return {PlayMode::kLocalTeamGame, std::vector<bool>(seats)}; }

// Levels count from 1, so level 1 is kCampaignLevel1 itself and level 3 lies two values after it.
// The campaign levels must stay consecutive in the enum.
Seating Campaign(int level) {
  return {static_cast<PlayMode>(static_cast<int>(PlayMode::kCampaignLevel1) + level - 1)};
}

Seating WithComputers(Seating seating, std::initializer_list<Seat> seats) {
  // Seats count from 1 and the vector from 0, so seat 2 sets entry 1. The seating must already
  // hold an entry for the seat, which one from Campaign does not.
  for (const Seat seat : seats) seating.computers[seat - 1] = true;
  return seating;
}

Table::Table(const Seating& seating) : Handset(seating.settings, seating.seed) {
  if (!OpenLocal(seating.mode)) throw Violation("the mode cannot be chosen");
  SetUpAndStart(seating.computers);
  SeatInEntryOrder();
  Refresh();
}

/// Undoes the seat draw. Colours rise with the entries, so they tell which entry a seat was.
void Table::SeatInEntryOrder() {
  Players& players = state().players;
  const int seats = state().chips.activePlayers;
  for (Seat seat = 1; seat <= seats; ++seat) {
    const auto first = players.color.begin();
    // A selection sort on colour over entries 1 to seats. With colours 3, 1, 2 the first pass
    // swaps seats 1 and 2, giving 1, 3, 2, and the second swaps seats 2 and 3.
    const auto other = std::min_element(first + seat, first + seats + 1) - first;
    std::swap(players.color[seat], players.color[other]);
    std::swap(players.team[seat], players.team[other]);
    std::swap(state().match.ai[seat], state().match.ai[other]);
    if (state().match.Campaign > 0) std::swap(players.PlayerName[seat], players.PlayerName[other]);
  }
  if (state().match.Campaign == 0) return;
  players.PlayerName[1] = device().texts().Player + '1';
}

Table& Table::Refresh() {
  Managers& managers = game().managers();
  state().chips.endTurn = state().chips.mode = CurrentField(state());
  managers.Moving.PlaceChips();
  managers.Inter.Redraw();
  managers.Inter.ShowCurrentPlayer();
  game().chances().Redraw();
  // Suspending and resuming is what makes the offer anew. With neither control on the screen there
  // is no offer to renew.
  if (scene().Turn.shown() || scene().Debt.shown()) {
    managers.Controller.SuspendTurn();
    managers.Controller.ResumeTurn();
  }
  return *this;
}

Table& Table::Give(Seat seat, std::initializer_list<Field> fields) {
  for (const Field field : fields)
    game().managers().Inter.Spawn(seat, field, TransferKind::kPurchase);
  return Refresh();
}

Table& Table::GiveGroup(Seat seat, Group group) {
  for (const Field field : FieldsOf(group)) Give(seat, {field});
  return *this;
}

Table& Table::Pledge(std::initializer_list<Field> fields) {
  for (const Field field : fields) {
    // A rent of 0 marks the pledge. The owner is looked up for each field, so one call can pledge
    // fields of several seats.
    state().fields.rent[field] = 0;
    state().bank.property[Owner(field)] -= HalfPrice(field);
  }
  return Refresh();
}

Table& Table::Found(Seat seat, Group group, int level) {
  GiveGroup(seat, group);
  Bank& bank = state().bank;
  state().firms.union_[group] = seat;
  bank.property[seat] += kFoundingFee;
  for (const Field field : FieldsOf(group)) {
    SetEquipmentLevel(state(), field, level);
    for (int step = 1; step <= level; ++step) {
      bank.property[seat] += EquipmentValue(field, step);
      // Only the step that equals kRobotLevel counts as a robot; the other steps count as
      // machines.
      ++(step == kRobotLevel ? bank.robot : bank.machine)[seat];
    }
  }
  RefreshRents(state(), group);
  return Refresh();
}

Table& Table::Place(Seat seat, Field field, int stop) {
  Chips& chips = state().chips;
  // The old lane is freed before the search, so a chip put back on its own field can find its
  // former lane free.
  chips.field[chips.nextField[seat]][chips.position[seat]] = false;
  int lane = 1;
  while (lane < kLanes && chips.field[lane][field]) ++lane;
  chips.position[seat] = field;
  chips.nextField[seat] = lane;
  chips.field[lane][field] = true;
  state().stops.stop[seat] = stop;
  return Refresh();
}

Table& Table::SetCheques(Seat seat, int cheques) {
  state().bank.count[seat] = cheques;
  return Refresh();
}

Table& Table::SetGold(Seat seat, int bars) {
  state().bank.valut[seat] = bars;
  state().bank.efVal[seat] = bars >= kGoldBonusBars;
  return Refresh();
}

Table& Table::Hold(Seat seat, int card) {
  Stack(Deck::kChance, card);
  // Drawing and holding act for the current player, so the seat takes that place for a moment. The
  // real player returns before Refresh shows whose turn it is.
  const Seat player = std::exchange(state().players.player, seat);
  Draw(state(), Deck::kChance);
  HoldDrawnCard(state());
  state().players.player = player;
  return Refresh();
}

Table& Table::Stack(Deck deck, int card) {
  Decks& decks = state().decks;
  const bool chance = deck == Deck::kChance;
  DeckOrder& order = chance ? decks.chance : decks.shtraf;
  // The chance deck wraps at nums, the other at kDeckSize. The swap below keeps the order a
  // permutation, and the card must be in it.
  const int next = chance ? (decks.chMix + 1) % decks.nums : (decks.shMix + 1) % kDeckSize;
  std::swap(order[next], *std::ranges::find(order, card));
  return *this;
}

Table& Table::Move(OperationType type, int int1) {
  if (!TapOperation({type, int1, state().players.player})) {
    throw Violation("move " + std::to_string(static_cast<int>(type)) + " is out of reach");
  }
  Settle();
  Audit();
  return *this;
}

Table& Table::Throw(int first, int second) {
  game().managers().Di.FixNextFaces(first, second);
  return Move(OperationType::kRollDice);
}

Table& Table::LandOn(Field field) {
  // Fields 0 to 2 can be reached only by way of Start, which pays.
  int distance = 3;
  while (IsStopField(Advance(field, -distance))) ++distance;
  // One die shows 1 and the distance is at least 3, so the other shows 2 or more and no double
  // falls. A distance of 4 is thrown as 1 and 3.
  return Place(state().players.player, Advance(field, -distance)).Throw(1, distance - 1);
}

Table& Table::OpenFirm(Group group) {
  return Move(OperationType::kOpenFirmCard, state().slots.activRow[group][state().players.player]);
}

}  // namespace corvanta
