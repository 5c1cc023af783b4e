// The files' bytes, against a second account of the format that shares no code with the game's.

#include <gmock/gmock.h>

#include <algorithm>

#include "save/game_file.h"
#include "save/raw_stream.h"
#include "save/records.h"
#include "save/sample_game.h"
#include "support/fakes.h"
#include "support/game_json.h"

namespace corvanta {
namespace {

using namespace raw;
using testing::HasSubstr;

constexpr char kLibrary[] = "Corvanta, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// One member of the saved class, cut into the pieces that the stream stores apart: Lay gathers the
// names, the types, the details and the values of all members into separate runs.
struct Entry {
  std::string name;
  std::string type;
  std::string details;
  /// A number's bytes, or an array's record from after its id.
  std::string data;
  /// The record type of an array.
  int array = 0;
};

Entry Number(std::string name, int value) { return {name, Byte(0), Byte(8), Int(value)}; }
Entry Float(std::string name, float value) { return {name, Byte(0), Byte(11), Memory(value)}; }
Entry Flag(std::string name, bool value) { return {name, Byte(0), Byte(1), Byte(value)}; }

// Single-byte elements are taken for booleans, kind 1, and others for ints, kind 8. The kind is
// written twice, once among the class's details and once in the array's own record.
Entry Row(std::string name, int length, const auto& values) {
  const std::string type = Byte(sizeof values[0] == 1 ? 1 : 8);
  return {name, Byte(7), type, Int(length) + type + Memory(values), 15};
}

// The lengths follow their count, so {16, 6} becomes 2, 16, 6. The values are copied as they lie
// in memory, with the last index running fastest.
Entry Grid(std::string name, std::string type, std::vector<int> lengths, const auto& values) {
  std::string data = Byte(2) + Int(lengths.size());
  for (const int length : lengths) data += Int(length);
  data += Byte(0) + Byte(type.starts_with("System.Boolean") ? 1 : 8) + Memory(values);
  return {name, Byte(3), Text(type), data, 7};
}

/// `names` are the elements of PlayerName, which have ids of their own.
std::vector<Entry> GameEntries(const SavedGame& game, const std::string& names) {
  // The binding must name each member of SavedGame, so adding one there stops this from compiling
  // until it is dealt with here.
  const auto& [bank, fields, slots, firms, decks, players, chips, stops, match] = game;
  // clang-format off
  std::vector<Entry> entries{
      Row("count", 6, bank.count), Row("valut", 6, bank.valut), Row("fond", 6, bank.fond),
      Row("topprice", 6, bank.topprice), Row("machine", 6, bank.machine),
      Row("robot", 6, bank.robot), Row("efVal", 6, bank.efVal), Row("capital", 6, bank.capital),
      Row("capitalMax", 6, bank.capitalMax), Row("property", 6, bank.property),
      Row("turns", 6, bank.turns), Row("guard1", 6, decks.guard[1]),
      Row("guard2", 6, decks.guard[2]), Row("guard3", 6, decks.guard[3]),
      Row("guard4", 6, decks.guard[4]), Row("guard5", 6, decks.guard[5]),
      Row("chance", 25, decks.chance), Row("shtraf", 25, decks.shtraf),
      Row("rent", 64, fields.rent), Row("owned", 64, fields.owned), Row("slots", 64, fields.slots),
      Row("rows", 64, fields.rows), Row("pair", 13, fields.pair), Number("busy", fields.busy),
      Grid("Firm", "System.Int32[,]", {16, 6}, fields.Firm), Row("union", 16, firms.union_),
      Row("x", 13, firms.x), Row("y", 13, firms.y), Row("z", 13, firms.z), Row("ai", 6, match.ai),
      Flag("coop", match.coop), Number("campaign", match.Campaign), Number("mode", chips.mode),
      Grid("field", "System.Boolean[,]", {5, 64}, chips.field),
      Row("nextField", 6, chips.nextField), Row("active", 6, chips.active),
      Number("activePlayers", chips.activePlayers), Row("position", 6, chips.position),
      Number("endTurn", chips.endTurn), Grid("Rows", "System.Int32[,]", {6, 15}, players.rows),
      Row("color", 6, players.color), Number("player", players.player),
      Row("team", 6, players.team), Row("result", 6, players.result),
      Grid("activRow", "System.Int32[,]", {16, 6}, slots.activRow),
      Grid("Coordinate", "System.Int32[,,]", {6, 5, 15}, slots.Coordinate),
      Row("stop", 6, stops.stop), Row("pay", 6, stops.pay), Number("chMix", decks.chMix),
      Number("shMix", decks.shMix), Number("nums", decks.nums),
      {"PlayerName", Byte(6), "", Int(6) + names, 17}};
  // clang-format on
  for (int tip = 1; tip <= 25; ++tip) {
    // Lets through 1, 4, 7, 8, 11 to 23 and 25, which makes 18 flags.
    if (tip == 1 || tip == 4 || tip == 7 || tip == 8 || (tip >= 11 && tip != 24)) {
      entries.push_back(Flag("h" + std::to_string(tip), match.h[tip]));
    }
  }
  return entries;
}

// The object and its arrays are kept apart so that a test can put them into the stream in either
// order.
struct Records {
  std::string root;
  std::string arrays;
};

/// The arrays take the ids that follow the library's.
Records Lay(int id, std::string_view class_name, int library, const std::vector<Entry>& entries) {
  // An array leaves only a reference among the values, while its record, with the same id, goes to
  // the arrays. With library 2 the first array gets id 3, the next one 4. The class's id and the
  // library's are the caller's choice.
  std::string names, types, details, values, arrays;
  int array_id = library;
  for (const Entry& entry : entries) {
    names += Text(entry.name);
    types += entry.type;
    details += entry.details;
    values += entry.array ? Reference(++array_id) : entry.data;
    if (entry.array) arrays += Byte(entry.array) + Int(array_id) + entry.data;
  }
  return {Class(id, class_name, entries.size()) + names + types + details + Int(library) + values,
          arrays};
}

// The order the game itself writes: the library, the object with id 1, then its arrays in the
// order of their members.
std::string OurStream(std::string_view class_name, const std::vector<Entry>& entries) {
  const Records records = Lay(1, class_name, 2, entries);
  return Header(1) + Library(2, kLibrary) + records.root + records.arrays + End();
}

TEST(FileFormat, BothGameFilesAreExact) {
  // No two members are alike, so that none can stand in for another.
  SavedGame game = SampleGame();
  game.bank.fond[1] = 11, game.bank.topprice[1] = 12, game.bank.robot[1] = 13;
  game.bank.capitalMax[1] = 14, game.firms.z[1] = 15, game.fields.busy = -16;
  game.decks.guard[1][0] = 17, game.decks.guard[2][0] = 18, game.decks.guard[4][0] = 19;
  game.bank.efVal[2] = game.stops.pay[3] = game.match.coop = true;
  game.players.team[1] = 2, game.match.Campaign = 8;

  std::string names = Null();
  // The 42 arrays take the ids 3 to 44, so the name of seat 1 gets 45. A new array member would
  // shift these ids. Element 0 has no seat and is written as null.
  for (const Seat seat : kSeats) names += String(44 + seat, game.players.PlayerName[seat]);
  const std::vector<Entry> entries = GameEntries(game, names);
  // 52 members and 18 flags. A wrong count is easier to understand here than as a difference
  // between two long byte strings.
  ASSERT_EQ(entries.size(), 70);

  MemoryFiles files;
  ASSERT_TRUE(WriteGame(files, SaveSlot::kManual, game) && WriteGame(files, SaveSlot::kAuto, game));
  // The two files hold the same game and differ in the name of the class alone.
  EXPECT_EQ(files.Read("/game.dat"), OurStream("savegame", entries));
  EXPECT_EQ(files.Read("/auto.dat"), OurStream("autosave", entries));
}

TEST(FileFormat, SettingsAndNamesAreExact) {
  Settings settings{true, false,        2.0f, 0.25f, true, {}, 9000, 41, 1234, CameraView::kTopView,
                    0.5f, Language::kEn};
  // A single flag set among a hundred shows whether it is stored at the right index.
  settings.achivment[kTurboOn] = true;
  MemoryFiles files;
  ASSERT_TRUE(WriteRecord(files, kSettingsFile, settings));
  // The view and the language are spelled out as plain numbers, 1 and 2, so renumbering either
  // enum fails here instead of changing the meaning of files that players already have.
  EXPECT_EQ(
      files.Read("/menu.dat"),
      OurStream("savemenu",
                {Flag("sp", true), Flag("vl", false), Float("speed", 2.0f), Float("volume", 0.25f),
                 Flag("nh", true), Row("achivment", 100, settings.achivment),
                 Number("capital", 9000), Number("turns", 41), Number("rating", 1234),
                 Number("view", 1), Float("light", 0.5f), Number("language", 2)}));

  const Names names = SampleGame().players.PlayerName;
  std::vector<Entry> entries;
  for (const Seat seat : kSeats) {
    // Strings stand in place among the values, without a reference, and take the ids from 3 on,
    // right after the library's.
    entries.push_back({"name" + std::to_string(seat), Byte(1), "", String(2 + seat, names[seat])});
  }
  ASSERT_TRUE(WriteRecord(files, kNamesFile, names));
  EXPECT_EQ(files.Read("/name.dat"), OurStream("savename", entries));
}

TEST(FileFormat, AnotherWritersGameLoads) {
  SavedGame game = SampleGame();
  // The two nulls in the stream must come back as empty strings. Seats 2 and 3 share one string,
  // the second by reference to 901. Ids 902 and 903 are defined only later in the stream, so the
  // reader has to resolve them afterwards.
  game.players.PlayerName = {"", "", "Игрок", "Игрок", "Bo", "Ada"};
  std::vector<Entry> entries = GameEntries(
      game, Nulls(2) + String(901, "Игрок") + Reference(901) + Reference(902) + Reference(903));
  // With the members in reverse, a reader that went by position instead of by name would fail.
  std::ranges::reverse(entries);
  // Members that the game does not know, placed in the middle, have to be read over without losing
  // the place. One of them, "host", still matters, because it defines the string 902 that a seat's
  // name refers to.
  entries.insert(
      entries.begin() + 30,
      {Float("zoom", 1.5f), Number("version", 3), Row("dice", 2, std::array{6, 6}),
       Entry{"host", Byte(1), "", String(902, "Bo")}, Entry{"note", Byte(6), "", Null()}});
  // Ids far from the game's own 1 and 2: the arrays are numbered from 501.
  const Records records = Lay(77, "savegame", 500, entries);

  MemoryFiles files;
  RecordedLog log;
  // The arrays come ahead of the library and of the object that refers to them, and the last name
  // follows after the object.
  files.contents["/game.dat"] = Header(77) + records.arrays + Library(500, "Other") + records.root +
                                String(903, "Ada") + End();
  EXPECT_EQ(ReadGame(files, SaveSlot::kManual, {}, log), game);
  // The strange order and the extra members are not worth even a log line.
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(FileFormat, PrintsAsJsonUnderTheSameNames) {
  const std::string json = GameAsJson(SampleGame());
  EXPECT_THAT(json, testing::StartsWith(R"({"count":[0,1250,730,-40,-900,3100],"valut":)"));
  // A grid prints as nested rows, here one row of six for each first index.
  EXPECT_THAT(json, HasSubstr(R"("Firm":[[0,0,0,0,0,0],[3,7,0,0,0,0],)"));
  EXPECT_THAT(json, HasSubstr(R"("field":[[false,)"));
  // Element 0 prints as null, while the empty name of the last seat stays an empty string. Quotes
  // are escaped, and letters beyond ASCII are left as they are.
  EXPECT_THAT(json, HasSubstr(R"("PlayerName":[null,"Ada","Игрок","Игрок","\"Bo\" 🎲",""])"));
}

}  // namespace
}  // namespace corvanta
