/*
 * Checks the rules on bare GameState values, without a board or a network. ThreePlayers and Give
 * build a state, a rule function changes or judges it, and the test reads the result from the
 * state's fields. BrokenInvariant returns nothing for a consistent state, so several tests also
 * use it to catch bookkeeping that their own expectations do not mention.
 */
#include "model/rules.h"

#include <gtest/gtest.h>

#include <map>

#include "model/cards.h"
#include "model/holdings.h"
#include "model/invariants.h"

namespace corvanta {
namespace {

// Seats count from 1, so the entry at index 0 belongs to no player.
GameState ThreePlayers() {
  GameState state;
  state.chips.active = {false, true, true, true};
  state.chips.activePlayers = 3;
  state.players.color = {0, 1, 2, 3};
  return state;
}

// The order of the fields matters, because each card takes its row and its group's column as it
// arrives.
void Give(GameState& state, Seat seat, std::initializer_list<Field> fields) {
  for (const Field field : fields) SpawnCard(state, seat, field);
}

TEST(Holdings, SlotSetCodesAreThoseOfTheSaveFiles) {
  // The codes are not plain bit masks: row 3 alone is 5 and rows 1 and 3 are 4, where a mask would
  // have them the other way round. Codes 13 and 14 are swapped likewise.
  const std::array<std::string, kSlotSetCodes> rows_by_code{"",   "1",   "2",   "12",  "13", "3",
                                                            "23", "123", "4",   "14",  "24", "124",
                                                            "34", "234", "134", "1234"};
  for (int code = 0; code < kSlotSetCodes; ++code) {
    FilledRows rows;
    for (const char row : rows_by_code[code]) rows.set(row - '1');
    EXPECT_EQ(RowsOfCode(code), rows) << code;
    EXPECT_EQ(CodeOfRows(rows), code);
  }
}

TEST(Holdings, AFieldTakesTheLowestFreeRowAndAGroupTheFirstFreeColumn) {
  GameState state = ThreePlayers();
  Give(state, 1, {60, 1, 2, 4});
  for (const Field field : {60, 1, 2}) DeleteCard(state, field);
  // A pair means exactly two of a group's three: Field 4 alone is none, and Field 2 beside it
  // makes one again.
  EXPECT_EQ(state.fields.pair[1], kNobody);
  Give(state, 1, {2, 7});
  // Field 60 came first and freed its column when it went, so the group of Field 7 moves in there.
  EXPECT_EQ(state.fields.slots[2], 1);
  // Field 2 takes row 1, which Field 1 left, while Field 4 stays in row 3; rows 1 and 3 together
  // have code 4.
  EXPECT_EQ(state.fields.Firm[1][1], 4);
  EXPECT_EQ(state.fields.pair[1], 1);
  EXPECT_EQ(state.fields.rows[7], 0);
  EXPECT_EQ(state.fields.busy, -6);
  EXPECT_EQ(BrokenInvariant(state), std::nullopt);
}

TEST(Holdings, RentGrowsWithTheFieldsHeldAndPledgedOnesCount) {
  const std::map<Group, std::vector<int>> first_fields_rents{
      {kResourcesGroup, {120, 240, 480, 960}},
      {kTransportGroup, {40, 80, 120, 160}},
      {kGoldGroup, {125, 250}}};
  for (const auto& [group, rents] : first_fields_rents) {
    GameState state = ThreePlayers();
    const auto fields = FieldsOf(group);
    for (std::size_t held = 0; held < fields.size(); ++held) {
      // A rent of 0 before the card is given makes the third Field a pledged one. It still raises
      // the first Field's rent, in the resources group from 240 to 480.
      if (held == 2) state.fields.rent[fields[held]] = 0;
      Give(state, 1, {fields[held]});
      EXPECT_EQ(state.fields.rent[fields[0]], rents[held]);
    }
    DeleteCard(state, fields[1]);
    // With one of four gone, three are left and the rent falls back to rents[2]; of two Gold
    // Fields one is left, at rents[0].
    EXPECT_EQ(state.fields.rent[fields[0]], rents[fields.size() - 2]);
    EXPECT_TRUE(fields.size() == 2 || IsPledged(state, fields[2]));
  }
}

TEST(Decks, AShuffleLeavesNoCardInItsPlace) {
  Random random(7);
  for (int shuffle = 0; shuffle < 50; ++shuffle) {
    const DeckOrder deck = ShuffledDeck(random);
    ASSERT_TRUE(IsWholeDeck(deck));
    // A plain random shuffle leaves some card in place about 63 times in 100, so 50 shuffles would
    // hardly pass by luck.
    for (int at = 0; at < kDeckSize; ++at) ASSERT_NE(deck[at], at);
  }
}

TEST(Decks, AHeldCardLeavesTheCycleAndReturnsBehindAllTheOthers) {
  GameState state = ThreePlayers();
  std::swap(state.decks.chance[0], state.decks.chance[11]);
  // The position stands on the last card, so the next draw wraps round to index 0, where card 11
  // now lies.
  state.decks.chMix = kDeckSize - 1;
  Draw(state, Deck::kChance);
  HoldDrawnCard(state);
  // Taking out the first card moves the rest down by one, so the position steps back to -1 for the
  // next draw to find index 0 again.
  EXPECT_EQ(state.decks.chMix, -1);
  EXPECT_EQ(BrokenInvariant(state), std::nullopt);

  ReturnHeldCard(state, 1, 0);
  for (int draw = 1; draw <= kDeckSize; ++draw) {
    Draw(state, Deck::kChance);
    EXPECT_EQ(state.card.i == 11, draw == kDeckSize);
  }
}

TEST(Deals, AComputerPartnerWeighsWhatEachSideGives) {
  struct Case {
    const char* what;
    // Places not filled in are 0, which stands for no Field.
    std::array<Field, kDealItems> gives;
    std::array<Field, kDealItems> asks;
    // Negative when the proposer pays, positive when he wants to be paid.
    int compensation;
    bool accepted;
  };
  // The proposer lacks Field 4 and the partner Field 42; the partner has all of group 9.
  const std::vector<Case> cases{
      {"five times the price", {60, 8}, {4}, 0, true},
      {"less than that", {60}, {4}, 0, false},
      {"a swap that completes both groups", {42}, {4}, 0, true},
      {"such a swap, ten cheques short", {42}, {4}, 10, true},
      {"such a swap, twenty short", {42}, {4}, 20, false},
      {"a Field of his whole group", {60}, {44}, 0, false},
      {"a present of cheques", {}, {}, -100, true},
      {"a request for cheques", {}, {}, 100, false},
      {"the price in cheques", {}, {4}, -200, true},
      {"his Gold Field, which counts double", {}, {22}, -500, false},
  };
  GameState state = ThreePlayers();
  Give(state, 1, {1, 2, 42, 60, 8, 54});
  Give(state, 2, {4, 39, 41, 44, 45, 47, 22});
  for (const Case& deal : cases) {
    state.trade = {.partner = 2,
                   .PlayerItem = deal.gives,
                   .PartnerItem = deal.asks,
                   .compensation = deal.compensation};
    EXPECT_EQ(ComputerAcceptsDeal(state), deal.accepted) << deal.what;
  }
}

TEST(Rating, EqualCapitalsGoToTheTeamThatMovedSecond) {
  GameState state = ThreePlayers();
  state.chips.active[4] = state.match.coop = true;
  state.players.team = {0, 2, 1, 1, 2};
  // Seat 1 is in team 2, so team 2 moved first and the tie goes to team 1. One more for seat 4
  // breaks the tie, until that seat is no longer active and its capital stops counting.
  EXPECT_EQ(state.players.team[LeaderByCapital(state)], 1);
  ++state.bank.capital[4];
  EXPECT_EQ(state.players.team[LeaderByCapital(state)], 2);
  state.chips.active[4] = false;
  EXPECT_EQ(state.players.team[LeaderByCapital(state)], 1);
}

TEST(Invariants, EachKindOfDamageIsNamed) {
  using Damage = void (*)(GameState&);
  const std::vector<std::pair<Damage, std::string>> damages{
      {[](GameState& state) { state.chips.position[2] = 64; }, "out of range"},
      {[](GameState& state) { state.players.player = 4; }, "seats"},
      {[](GameState& state) { state.stops.stop[1] = 1; }, "stop counter"},
      {[](GameState& state) { state.fields.owned[3] = 1; }, "owner that it cannot have"},
      {[](GameState& state) { state.fields.slots[2] = 1; }, "panel"},
      {[](GameState& state) { state.fields.pair[1] = 1; }, "holdings disagree"},
      {[](GameState& state) { state.firms.union_[1] = 2; }, "founder"},
      {[](GameState& state) { state.firms.x[1] = 2; }, "uneven"},
      {[](GameState& state) { state.fields.rent[4] = 20; }, "rent"},
      {[](GameState& state) { state.decks.guard[1][0] = 11; }, "two places"},
  };
  for (const auto& [damage, complaint] : damages) {
    GameState state = ThreePlayers();
    Give(state, 1, {1, 2, 4});
    state.firms.union_[1] = 1;
    RefreshRents(state, 1);
    // The state must be whole beforehand, or the complaint might not come from the damage.
    ASSERT_EQ(BrokenInvariant(state), std::nullopt);
    damage(state);
    // Damage that goes unnoticed gives an empty text, in which no complaint is found, so it fails
    // too.
    EXPECT_NE(BrokenInvariant(state).value_or("").find(complaint), std::string::npos) << complaint;
  }
}

}  // namespace
}  // namespace corvanta
