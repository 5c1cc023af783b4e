/*
 * Puts the computer in charge of seats on a simulated table and checks where play stands
 * afterwards. Each test arranges a position through `Table`, then ticks the game until the outcome
 * can be read. The position may be a debt, a half-finished turn or a fresh game. The last test
 * tells a whole seeded game as text and compares it with a stored file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/narrator.h"
#include "support/referee.h"
#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

/// Runs until a human is asked or seat 1's turn has passed.
void LetComputerPlay(Table& table) {
  Referee referee(table);
  do {
    table.Tick();
    // The referee looks at the state after each tick, so a broken rule in mid-turn is not hidden
    // by a good final state.
    referee.Watch();
  } while (table.state().players.player == 1 && !table.AwaitsTap());
}

TEST(Computer, ATeammateCoversItsDebtToTheCheque) {
  for (const int debt : {1, 104, 987}) {
    Table table{WithComputers(Teams(3), {1, 2})};
    table.Give(1, {60, 61, 28, 29}).SetCheques(1, -debt).SetCheques(2, debt + 20);
    while (table.Cheques(1) < 0 && table.Rent(60) != 0 && table.Rent(28) != 0) table.Tick();
    // What is left is a multiple of ten less the debt: 10 - 1 = 9, 110 - 104 = 6 and 1000 - 987 =
    // 13.
    EXPECT_EQ(table.Cheques(1), (debt + 15) / 10 * 10 - debt);
  }
}

TEST(Computer, OpensNoWindowInWhichItWouldBuyNothing) {
  // 290 cheques feel like enough for group 7, but the one robot that is due costs 300.
  Table table{Humans(2)};
  table.Found(1, 7, 2).OpenFirm(7).Move(kAddEquipment1).Move(kAddEquipment3);
  // The cheques are set after the moves, so that none of them can change the 290.
  table.Move(kCloseFirmCard).SetCheques(1, 290);
  table.game().computer().TakeOver(1);
  LetComputerPlay(table);
  EXPECT_NE(table.state().chips.position[1], kStartField);
}

TEST(Computer, FinishesATurnFromWhereverItsPlayerLeftIt) {
  const std::vector<void (*)(Table&)> places{
      [](Table& t) { t.Give(1, {2}).Move(kOpenManagement, 2).TapCard(); },
      [](Table& t) { t.GiveGroup(1, 1).OpenFirm(1).Move(kFoundOrganization); },
      [](Table& t) { t.SetGold(1, 50).Move(kOpenGoldExchange); },
      [](Table& t) { t.Move(kOpenDeal); },
      [](Table& t) {
        t.Give(2, {2}).Move(kOpenDeal).Move(kChoosePartner, 2).Move(kChooseField, 2);
      },
      [](Table& t) { t.SetCheques(1, 300).LandOn(7).TapCard(); },
      [](Table& t) { t.SetCheques(1, 100).LandOn(7).TapCard(); },
      [](Table& t) { t.Give(2, {7}).Pledge({7}).LandOn(7); },
      [](Table& t) { t.Give(2, {22}).LandOn(22).TapCard(); },
      [](Table& t) { t.Stack(Deck::kChance, 9).LandOn(14).TapCard(); },
      [](Table& t) {
        t.Stack(Deck::kChance, 9).LandOn(14).TapCard().TapCard().Move(kChooseField, 2);
      },
      [](Table& t) { t.Stack(Deck::kShtraf, 2).LandOn(19).TapCard().TapCard(); },
      [](Table& t) { t.Place(1, kHolidaysField, 3).Throw(1, 2); },
  };
  for (std::size_t place = 0; place < places.size(); ++place) {
    Table table{WithComputers(Humans(2), {2})};
    places[place](table);
    table.game().computer().TakeOver(1);
    LetComputerPlay(table);
    // `LetComputerPlay` also returns when a tap is awaited, so only the change of player shows
    // that the turn was finished.
    EXPECT_EQ(table.state().players.player, 2) << "case " << place;
    EXPECT_GE(table.Cheques(1), 0) << "case " << place;
  }
}

/// `scripts/renew-playthrough` rewrites the file, after a change that was meant.
TEST(Computer, TheSameSeedGivesTheSameGame) {
  Table table{WithComputers(Humans(3), {1, 2, 3})};
  std::ostringstream story;
  Narrator narrator(table.game(), story);
  while (TurnsBegun(table.state()) <= 45) {
    narrator.Watch();
    table.Tick();
  }
  // The temporary stream closes at the end of this statement, so the read below sees the new text
  // and a renewing run compares the story with itself.
  if (std::getenv("CORVANTA_RENEW")) std::ofstream(PLAYTHROUGH_FILE) << story.str();
  std::ostringstream golden;
  golden << std::ifstream(PLAYTHROUGH_FILE).rdbuf();
  EXPECT_EQ(story.str(), golden.str());
}

}  // namespace
}  // namespace corvanta
