/*
 * Pins down which saved games ReadGame accepts, what it logs for the rest, and what it takes from
 * the live game when the file lacks something. The fixture shares one in-memory file store and one
 * log among its helpers. A test first puts bytes under /game.dat, through WriteGame, a rename or a
 * hand-built object, and then loads the manual slot. Files outlive a load, so each load sees what
 * was stored last.
 */
#include "save/game_file.h"

#include <gmock/gmock.h>

#include <climits>

#include "save/records.h"
#include "save/sample_game.h"
#include "support/fakes.h"

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameFile : public testing::Test {
 protected:
  void Store(const SavedGame& game) { ASSERT_TRUE(WriteGame(files_, SaveSlot::kManual, game)); }

  /// Stores the sample game with one member changed, or left out.
  void StoreWith(std::string_view name, const std::optional<nrbf::Value>& value) {
    // Works on the list of members, since SavedGame itself cannot express a member that is absent
    // or has the wrong type.
    nrbf::Object object{"savegame", MembersOf(SampleGame())};
    std::erase_if(object.members, [&](const nrbf::Member& member) { return member.name == name; });
    // The changed member moves to the end of the list, so these files also rely on members being
    // found by name and not by position.
    if (value) object.members.push_back({std::string(name), *value});
    files_.contents["/game.dat"] = nrbf::Write(object, "lib");
  }

  std::optional<SavedGame> Load(const SavedGame& live = {}) {
    // Without this, lines from an earlier load would break ExpectRefusal, which wants exactly one
    // line per refusal.
    log_.lines.clear();
    return ReadGame(files_, SaveSlot::kManual, live, log_);
  }

  void ExpectRefusal(const std::string& reason) {
    EXPECT_FALSE(Load()) << reason;
    EXPECT_THAT(log_.lines, ElementsAre(HasSubstr(reason)));
  }

  MemoryFiles files_;
  RecordedLog log_;
};

TEST_F(GameFile, RefusesAMissingFileTheOtherSlotsFileAndEveryTruncation) {
  ExpectRefusal("/game.dat: it does not exist");

  ASSERT_TRUE(WriteGame(files_, SaveSlot::kAuto, SampleGame()));
  // The bytes are those of a complete autosave; only the class name stored inside them gives away
  // the wrong slot.
  ASSERT_TRUE(files_.Rename("/auto.dat", "/game.dat"));
  ExpectRefusal("not of the class savegame");

  Store(SampleGame());
  ASSERT_EQ(Load(), SampleGame());
  // The size is tested before a byte is dropped, so the last round loads an empty file, which must
  // count as cut short and not as missing.
  for (std::string& bytes = files_.contents["/game.dat"]; !bytes.empty();) {
    bytes.pop_back();
    ExpectRefusal("cut short");
  }
}

TEST_F(GameFile, RefusesMembersThatAreMissingOrMisshapen) {
  const auto ints = [](std::vector<int> lengths, int count) {
    return nrbf::Array<int>{lengths, std::vector<int>(count)};
  };
  // The sample's count has six elements, so both five and seven are refused. The two Firm cases
  // hold 96 numbers each and differ only in shape, so the number of elements alone cannot decide.
  // The active case has the right length but numbers in place of flags.
  const std::pair<std::string, std::optional<nrbf::Value>> cases[] = {
      {"owned", std::nullopt},     {"PlayerName", nrbf::Null{}}, {"count", ints({5}, 5)},
      {"count", ints({7}, 7)},     {"Firm", ints({6, 16}, 96)},  {"Firm", ints({96}, 96)},
      {"active", ints({6}, 6)},    {"result", ints({0}, 0)},     {"player", 2.0f},
      {"coop", std::string("no")},
  };
  for (const auto& [name, value] : cases) {
    StoreWith(name, value);
    ExpectRefusal("the member " + name);
  }
}

TEST_F(GameFile, RefusesAGameThatCannotBePlayed) {
  // Each of these files is well formed and fails only on its values. INT_MAX / 5 and INT_MAX / 200
  // fit an int and are still refused, so an amount needs more than to be representable. Seat 4 has
  // left the sample game, so it cannot be the one to move.
  const std::pair<void (*)(SavedGame&), std::string> cases[] = {
      {[](SavedGame& game) { game.bank.count[1] = INT_MAX; }, "amount"},
      {[](SavedGame& game) { game.bank.count[1] = INT_MIN; }, "amount"},
      {[](SavedGame& game) { game.bank.valut[2] = INT_MAX / 5; }, "amount"},
      {[](SavedGame& game) { game.bank.robot[1] = INT_MAX / 200; }, "amount"},
      {[](SavedGame& game) { game.bank.turns[5] = INT_MAX; }, "counter"},
      {[](SavedGame& game) { game.chips.position[1] = 64; }, "out of range"},
      {[](SavedGame& game) { game.players.player = 4; }, "seats"},
      {[](SavedGame& game) { game.fields.owned[13] = 3; }, "panel"},
      {[](SavedGame& game) { game.decks.guard[1][0] = 20; }, "card"},
      {[](SavedGame& game) { game.match.Campaign = 11; }, "out of range"},
  };
  for (const auto& [spoil, reason] : cases) {
    // A fresh copy each time keeps the spoiled values from adding up, so the logged reason belongs
    // to one change.
    SavedGame game = SampleGame();
    spoil(game);
    Store(game);
    ExpectRefusal(reason);
  }
}

TEST_F(GameFile, AcceptsLeftoversThatPlayNeverReads) {
  SavedGame game = SampleGame();
  game.slots.Coordinate[1][4][14] = game.fields.slots[57] = game.slots.activRow[9][1] = 99;
  game.bank.fond[1] = game.bank.property[2] = -350;
  game.stops.stop[4] = 3;
  // Copied after the odd numbers but before the cards: the former must come back as stored, while
  // cards held by seat 4, who has left, must be dropped.
  const SavedGame without_cards = game;
  game.decks.guard[4] = {11, 0, 22};
  Store(game);
  EXPECT_EQ(Load(), without_cards);
}

TEST_F(GameFile, WhatTheFileLacksStaysAsItIsInTheLiveGame) {
  SavedGame live;
  live.bank.capital[1] = live.bank.capitalMax[1] = live.bank.property[1] = live.bank.turns[1] = 77;
  live.players.result[4] = 3;
  live.match.h[25] = live.match.h[26] = true;
  SavedGame saved = SampleGame();
  saved.match.h[26] = true;

  // A null capital takes three intact arrays with it: turns[1] stays at the live 77 although the
  // file says 21.
  SavedGame expected = saved;
  expected.bank.capital = live.bank.capital;
  expected.bank.capitalMax = live.bank.capitalMax;
  expected.bank.property = live.bank.property;
  expected.bank.turns = live.bank.turns;
  StoreWith("capital", nrbf::Null{});
  EXPECT_EQ(Load(live), expected);

  expected = saved;
  expected.players.result = live.players.result;
  StoreWith("result", std::nullopt);
  EXPECT_EQ(Load(live), expected);

  // Only arrays are optional: a missing flag is simply off.
  expected = saved;
  // The flag is on in both the live and the saved game, so off can only come from its absence in
  // the file.
  expected.match.h[25] = false;
  StoreWith("h25", std::nullopt);
  EXPECT_EQ(Load(live), expected);
}

}  // namespace
}  // namespace corvanta
