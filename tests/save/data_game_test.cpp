// Saving and loading as a player does it, through the menus.

#include <gmock/gmock.h>

#include "save/game_file.h"
#include "save/records.h"
#include "support/game_json.h"
#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;
using testing::Contains;
using testing::HasSubstr;

constexpr Field kChanceField = 14;

/// The sound that Save answers with; empty if the button is not there.
std::string Save(Table& table) {
  // Leaves the menu again by Resume, so a test can play on straight after. In these tests
  // "confirm" stands for a written save and "alert" for one that was refused or failed.
  table.scene().MainMenuButton.Tap();
  const std::string sound = table.scene().Menu.SaveButton.Tap() ? table.audio.played.back() : "";
  table.scene().Menu.Resume.Tap();
  return sound;
}

void Load(Table& table) {
  EXPECT_TRUE(table.scene().MainMenuButton.Tap() && table.scene().Menu.LoadButton.Tap());
  table.Tick();
}

SavedGame Stored(Table& table, SaveSlot slot) {
  // A file that is absent or unreadable makes value() throw, so no test compares against an empty
  // game by mistake.
  return ReadGame(table.files, slot, {}, table.log).value();
}

/// A campaign game in which humans have taken over all seats, so that turns pass at a test's pace.
Table& WithoutComputers(Table& table) {
  table.state().match.ai = {};
  return table;
}

TEST(Saving, WritesTheStartOfTheTurnOnceATurnAndNeverBeforeTheFirstTurnChange) {
  Table table{Humans(2)};
  EXPECT_EQ(Save(table), "");
  table.SkipTurn();
  const SavedGame turn_start = Stored(table, SaveSlot::kAuto);
  EXPECT_EQ(turn_start.players.player, 2);

  // The purchase comes after the turn change, so it is on the board but not yet in what a save
  // writes. The manual save below must still equal the automatic one.
  table.LandOn(4).Move(kBuyField);
  ASSERT_EQ(table.Owner(4), 2);
  EXPECT_EQ(Save(table), "confirm");
  EXPECT_EQ(Stored(table, SaveSlot::kManual), turn_start);
  // The turn's one save is used up, so the button is gone until the next turn change.
  EXPECT_EQ(Save(table), "");

  table.EndTurn();
  EXPECT_EQ(Save(table), "confirm");
  // The purchase shows up now, because the new turn started with it.
  EXPECT_EQ(Stored(table, SaveSlot::kManual).fields.owned[4], 2);
}

TEST(Saving, EachCampaignLevelAllowsOneSaveMoreThanTheLast) {
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    Table table{Campaign(level)};
    WithoutComputers(table);
    // Level n has n - 1 saves: level 1 skips this loop and level 4 runs it three times.
    for (int save = 1; save < level; ++save) EXPECT_EQ(Save(table.SkipTurn()), "confirm");

    // Taken before the next turn change, so the comparison covers the automatic save as well: with
    // no saves left, neither the turn change nor the button may touch a file.
    const auto before = std::pair(table.files.Read("/auto.dat"), table.files.Read("/game.dat"));
    EXPECT_EQ(Save(table.SkipTurn()), "alert");
    EXPECT_EQ(std::pair(table.files.Read("/auto.dat"), table.files.Read("/game.dat")), before);
    // Level 1 has not written a manual save, so there is nothing to load.
    if (level == 1) continue;

    // Loading brings no save back.
    const int counter = table.state().match.Campaign;
    Load(table);
    EXPECT_EQ(table.state().match.Campaign, counter);
    EXPECT_EQ(Save(table.SkipTurn()), "alert");
  }
}

TEST(Saving, AFullDiskStopsNoGameAndCostsNoCampaignSave) {
  Table table{Campaign(3)};
  // Uses the first of the two saves that level 3 allows, leaving one for the end of the test.
  ASSERT_EQ(Save(WithoutComputers(table).SkipTurn()), "confirm");
  table.files.disk_full = true;
  table.SkipTurn();
  EXPECT_EQ(Save(table), "alert");
  EXPECT_THAT(table.log.lines, Contains(HasSubstr("automatic save")));
  EXPECT_THAT(table.log.lines, Contains(HasSubstr("saved game")));

  table.files.disk_full = false;
  // Still the same turn as the failed attempt, so that failure has used up neither the turn's save
  // nor the campaign's last one.
  EXPECT_EQ(Save(table), "confirm");
  // The first save held the turn of player 2; a 3 proves that the file was really replaced.
  EXPECT_EQ(Stored(table, SaveSlot::kManual).players.player, 3);
}

TEST(Loading, NothingOfTheAbandonedGameRunsOnWheneverItIsLeft) {
  Table table{Humans(3)};
  table.Found(1, 1, 2).Give(2, {12, 22}).Pledge({12}).Hold(2, 20).SkipTurn();
  const std::string saved = GameAsJson(table.state());
  const Pose home = table.scene().Player[2].pose();
  // Spends this turn's save. The loaded game must remember that, which is why the button is
  // expected to be missing after each load.
  ASSERT_EQ(Save(table), "confirm");

  const auto expect_saved_game = [&] {
    Load(table);
    // Gives dice, walks or cards left over from the abandoned game time to finish and do their
    // damage before the state is compared.
    table.Wait(20);
    EXPECT_EQ(GameAsJson(table.state()), saved);
    EXPECT_EQ(table.scene().Player[2].pose(), home);
    EXPECT_TRUE(table.scene().Turn.InReach());
    EXPECT_EQ(Save(table), "");
    table.Audit();
  };
  // The press, the dice in the air, the walk, the card and the offer
  for (float seconds = 0; seconds < 8; seconds += 0.5f) {
    // Sixteen rounds, from 0 to 7.5 seconds after the roll in steps of a half. Each one starts
    // from the game that the round before has loaded, so the roll must be open again.
    SCOPED_TRACE(seconds);
    ASSERT_TRUE(table.TapOperation({kRollDice}));
    table.Wait(seconds);
    expect_saved_game();
  }
  table.Move(kOpenDeal);
  expect_saved_game();
  table.Stack(Deck::kChance, 13).LandOn(kChanceField);
  ASSERT_TRUE(table.TapOperation({kFlipCard}));
  table.Wait(1);
  expect_saved_game();

  // The button returns with the next turn, so the loads have not blocked saving for good.
  EXPECT_EQ(Save(table.SkipTurn()), "confirm");
}

TEST(Loading, KeepsWhatWasSetInTheMenuOnTheWay) {
  Table table{Humans(2)};
  Save(table.SkipTurn());
  table.scene().MainMenuButton.Tap();
  // The speed changes after the game was saved and just before the load, so a load that brought
  // back old settings would show. Both the running device and the settings file are checked.
  table.scene().Menu.SpeedScroll.Drag(1);
  table.scene().Menu.LoadButton.Tap();
  table.Tick();
  EXPECT_EQ(table.device().time_scale(), Settings::kMaxSpeed);
  EXPECT_EQ(SettingsFile(table.files, table.log).LoadMenu()->speed, Settings::kMaxSpeed);
}

TEST(Loading, ContinueOpensTheLastTurnChangeAfterARestart) {
  Table table{Humans(2)};
  table.LandOn(4).Move(kBuyField).EndTurn();
  const std::string turn_start = GameAsJson(table.state());
  // This second purchase follows the last turn change and is lost in the restart; only the first
  // one belongs to turn_start.
  table.LandOn(7).Move(kBuyField).Restart();
  ASSERT_TRUE(table.OpenLocal(PlayMode::kContinueAutosave));
  EXPECT_EQ(GameAsJson(table.state()), turn_start);
}

TEST(Loading, ABadFileLeavesTheBoardTheFirstScreenAndItselfAsTheyWere) {
  Table table{Humans(2)};
  // Landing on field 4 sets the board apart from the saved start of the turn, so even a partial
  // load would be noticed below.
  Save(table.SkipTurn().LandOn(4));
  table.files.contents["/game.dat"].resize(1000);
  const auto damaged = table.files.Read("/game.dat");
  const GameState before = table.state();
  Load(table);
  EXPECT_TRUE(table.Alerted());
  EXPECT_THAT(table.log.lines, Contains(HasSubstr("/game.dat: the stream is cut short")));
  EXPECT_EQ(table.state(), before);

  table.Restart();
  EXPECT_FALSE(table.OpenLocal(PlayMode::kLoadSavedGame));
  EXPECT_TRUE(table.Alerted());
  // The damaged game is neither deleted nor overwritten, even after a second failed attempt to
  // open it.
  EXPECT_EQ(table.files.Read("/game.dat"), damaged);
}

TEST(NamesFile, ReplacesADamagedOneAndOutlastsACampaign) {
  Handset handset(RegularsSettings(), 1);
  handset.files.contents["/name.dat"] = "damaged";
  ASSERT_TRUE(handset.OpenLocal(PlayMode::kLocalFreeGame));
  SetupMenu& setup = handset.scene().StartMenu;
  setup.Entry[1].Input.Type("Ada");
  setup.EnterButton.Tap();
  // This name is not confirmed with EnterButton; tapping StartButton has to take it over as it
  // stands.
  setup.Entry[2].Input.Type("Борис");
  setup.StartButton.Tap();
  // The unreadable file is kept under another name before a fresh one takes its place.
  EXPECT_EQ(handset.files.Read("/name.dat.bad1"), "damaged");

  handset.Restart();
  ASSERT_TRUE(handset.OpenLocal(PlayMode::kCampaignLevel1));
  handset.SetUpAndStart({});
  EXPECT_THAT(handset.state().players.PlayerName, Contains("Ada"));
  // The campaign takes over the first name alone, yet the names file must keep the second, as the
  // read below checks.
  EXPECT_THAT(handset.state().players.PlayerName, testing::Not(Contains("Борис")));

  Names names;
  // ReadRecord returns the error, so nothing means success.
  ASSERT_EQ(ReadRecord(handset.files, kNamesFile, names), std::nullopt);
  EXPECT_EQ(names[2], "Борис");
}

}  // namespace
}  // namespace corvanta
