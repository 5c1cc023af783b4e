/*
 * Checks the texts of both languages: that they are complete, each in its own alphabet, and that
 * the deeds, rules and ranks read as expected. Required flattens a language's tables into one
 * list, so that the same index means the same text in both. Labels are looked up by key instead,
 * so their tests compare the keys of both languages with each other, with the view's sources and
 * with the menu's buttons.
 */
#include "ui/texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "scene/menu_scene.h"
#include "ui/wording.h"

namespace corvanta {
namespace {

using testing::HasSubstr;

const Texts& kRu = TextsOf(Language::kRu);
const Texts& kEn = TextsOf(Language::kEn);

/// Every text that both languages must have, in one order.
std::vector<std::string> Required(const Texts& t) {
  std::vector<std::string> all{
      t.defaultName, t.cheques,   t.doubles, t.error,     t.chequesVal,  t.pay,
      t.bet,         t.holi,      t.health,  t.accident,  t.Player,      t.diconnect,
      t.raitdiscon,  t.technical, t.turnend, t.surrender, t.winner,      t.winners,
      t.ally,        t.enemy,     t.rival,   t.opponent,  t.onTurbo,     t.offTurbo,
      t.lost,        t.busy,      t.server,  t.connect,   t.unreachable, t.connectionLost};
  const auto add = [&](std::span<const std::string> table) {
    all.insert(all.end(), table.begin(), table.end());
  };
  for (const auto& table : std::vector<std::span<const std::string>>{
           t.name, t.chance, t.shtraf, t.dialog, t.dialogButton, t.savesLeft, t.rank}) {
    add(table);
  }
  // Entry 0 of these tables is left out; for t.org the entries from 1 to kTransportGroup are
  // taken, and the rest are not required.
  add(std::span(t.org).subspan(1, kTransportGroup));
  add(std::span(t.achivName).subspan(1));
  add(std::span(t.achivNotice).subspan(1));
  add(std::span(t.help).subspan(1));
  for (const Field field : FirmFields()) all.insert(all.end(), {t.card[field], t.list[field]});
  return all;
}

// In UTF-8 the Russian letters start with the byte D0 or D1, and neither can be a later byte of
// another character, so one such byte is proof. П, for example, is D0 9F.
bool HasCyrillic(std::string_view text) { return text.find_first_of("\xD0\xD1") != text.npos; }

std::multiset<std::string_view> KeysOf(const std::vector<LabelRow>& rows) {
  std::multiset<std::string_view> keys;
  for (const LabelRow& row : rows) keys.insert(row.key);
  return keys;
}

TEST(Texts, EveryTextIsThereInItsOwnAlphabet) {
  const auto russian = Required(kRu);
  const auto english = Required(kEn);
  for (std::size_t at = 0; at < russian.size(); ++at) {
    EXPECT_TRUE(HasCyrillic(russian[at])) << at << ": " << english[at];
    EXPECT_FALSE(english[at].empty() || HasCyrillic(english[at])) << at << ": " << russian[at];
  }
}

TEST(Texts, BothLanguagesHaveEachLabelOnce) {
  const auto keys = KeysOf(EnglishLabels());
  ASSERT_EQ(KeysOf(RussianLabels()), keys);
  for (const auto& [key, english] : kEn.labels) {
    // The rows are counted, because a map holds a key once even where two rows give it.
    EXPECT_EQ(keys.count(key), 1U) << key;
    EXPECT_FALSE(english.empty() || kRu.labels.at(key).empty()) << key;
  }
}

TEST(Texts, EveryLabelThatTheViewAsksForExists) {
  const std::regex use(R"(\bLabels\.(\w+))");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANTA_QML_DIR)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream file(entry.path());
    const std::string source(std::istreambuf_iterator<char>(file), {});
    for (std::sregex_iterator at(source.begin(), source.end(), use), end; at != end; ++at) {
      EXPECT_TRUE(kEn.labels.contains(at->str(1))) << at->str() << " in " << entry.path();
    }
  }
  // Without this, an empty directory would pass with nothing checked.
  EXPECT_GT(files, 0);

  const MenuScene menu;
  for (const Node* node : menu.nodes()) {
    const auto* button = dynamic_cast<const Button*>(node);
    // A button's sprite doubles as the key of its label; one with no sprite has none to look up.
    if (!button || button->sprite().empty()) continue;
    EXPECT_TRUE(kEn.labels.contains(button->sprite())) << button->Path();
  }
}

TEST(Texts, DeedsArePutTogetherFromTheBoard) {
  // The Organization doubles the 25 cheques of a bare Field, and each step after it triples: 50,
  // 150, 450, 1350.
  EXPECT_EQ(kEn.list[1],
            "\n\n\n\n\n\nField                     -  25 cheques\n"
            "Organization       -  50 cheques\nOne machine      -  150 cheques\n"
            "Two machines    -  450 cheques\nRobot                -  1350 cheques\n\n\n"
            "First machine      -  125 cheques\nSecond machine-  250 cheques\n"
            "Robot                 -  500 cheques");
  EXPECT_EQ(kRu.list[5],
            "Одно поле              - 120 чеков\nДва поля                - 240 чеков\n"
            "Три поля                - 480 чеков\nЧетыре поля         - 960 чеков");
  EXPECT_THAT(kEn.list[8], testing::EndsWith("- 160 cheques"));
  EXPECT_THAT(kRu.list[58], HasSubstr("Госпред"));
  EXPECT_THAT(kRu.list[55], HasSubstr("Кооператив"));
  EXPECT_THAT(kEn.list[50], HasSubstr("20 % of the most expensive"));

  EXPECT_EQ(kRu.card[23], "ПГС\n300 чеков");
  EXPECT_EQ(kEn.card[63], "ships\n700 cheques");
  EXPECT_EQ(kEn.card[24], "\n\n300 cheques");
  EXPECT_EQ(kEn.res[24], "TR. STATION\n");
  EXPECT_EQ(kEn.cardLoan[24], "TRAIN STATION\n\n\n\n\n\n\n");
  EXPECT_EQ(kRu.loan[1], "заложено\nза 125 чеков\n");
  // The joined string is empty only if each of the five is.
  EXPECT_EQ(kEn.cost[49] + kEn.cost[5] + kEn.loan[22] + kEn.cardLoan[54] + kEn.res[1], "");
}

TEST(Texts, TheRulesHaveFifteenSections) {
  EXPECT_THAT(kEn.labels.at("GameRules"), HasSubstr("\n\n\t\t\t15. RATING MATCH.\n•\t"));
  EXPECT_THAT(kRu.labels.at("GameRules"), HasSubstr("\n\n\t\t\t15. РЕЙТИНГОВЫЙ МАТЧ.\n•\t"));
}

TEST(Texts, RanksChangeAtTheirThresholds) {
  // From 2000 on, each rank's value is four times the last. The first and the last bound are
  // tested from both sides, and the bound itself belongs to the higher rank.
  const std::pair<int, std::string> ranks[] = {
      {10, "trainee"},      {1999, "trainee"},       {2000, "employee"},
      {8000, "specialist"}, {32000, "professional"}, {128000, "expert"},
      {512000, "genius"},   {2047999, "genius"},     {2048000, "unique"}};
  for (const auto& [rating, rank] : ranks) EXPECT_EQ(RankName(kEn, rating), rank) << rating;
}

}  // namespace
}  // namespace corvanta
