/*
 * Follows a game from the set-up menu to the results: throws and moves, doubles, stops, surrender
 * and the final table. Table calls chain a whole play, with the dice named in Throw, and the
 * checks read the state and the buttons it leads to. The set-up tests work through a Handset and
 * its menu instead. NameInThePause stops in the middle of a step, to read the banner while nobody
 * may act.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

Seating Jumping(Seating seating) {
  seating.settings.achivment[kTurboOn] = true;
  return seating;
}

TEST(SetUp, ColoursAreTakenOnceAndATeamGameNeedsThree) {
  Handset handset(RegularsSettings(), 1);
  handset.OpenLocal(PlayMode::kLocalTeamGame);
  SetupMenu& menu = handset.scene().StartMenu;
  menu.colorButton[3].Tap();
  menu.EnterButton.Tap();
  EXPECT_FALSE(menu.colorButton[3].Tap());
  EXPECT_FALSE(menu.StartButton.shown());
  // Four players are the limit here: a fifth is refused, and just four can be deleted again.
  // Deleting them gives colour 3 back.
  for (int more = 0; more < 3; ++more) EXPECT_TRUE(menu.EnterButton.Tap());
  EXPECT_FALSE(menu.EnterButton.Tap());
  for (int fewer = 0; fewer < 4; ++fewer) EXPECT_TRUE(menu.DeleteButton.Tap());
  EXPECT_FALSE(menu.DeleteButton.Tap());
  EXPECT_TRUE(menu.colorButton[3].on());
}

TEST(SetUp, ATypedNameTakesAnySeatAndIsTheDefaultNextTime) {
  Handset handset(RegularsSettings(), 1);
  std::set<Seat> seats_of_anna;
  for (int game = 0; game < 20; ++game) {
    handset.Restart();
    handset.OpenLocal(PlayMode::kLocalFreeGame);
    // Typed in the first game only; the later ones must find the name again by themselves. Twenty
    // games let the draw of seats put it in all three.
    if (game == 0) handset.scene().StartMenu.Entry[1].Input.Type("Анна");
    handset.SetUpAndStart({false, false, false});
    for (const Seat seat : kSeats) {
      const std::string& name = handset.state().players.PlayerName[seat];
      if (name == "Анна") seats_of_anna.insert(seat);
      EXPECT_TRUE(name == "Анна" || name == "Player " + std::to_string(seat));
    }
  }
  EXPECT_EQ(seats_of_anna, (std::set<Seat>{1, 2, 3}));
}

TEST(Move, StartPaysOnceWhetherTheChipWalksJumpsOrRides) {
  struct Case {
    Field from;
    Field to;
    int cheques;
  };
  for (const Seating& seating : {Humans(2), Jumping(Humans(2))}) {
    // Five steps each time, on a round of 64 fields. From 60 the chip passes Start and stops on 1,
    // from 59 it lands on Start, and from 33 it is carried there from 38: each pays 400 once. From
    // 1 it is carried from 6 to 32 and gets nothing.
    for (const Case& move : {Case{60, 1, 2400}, Case{59, 0, 2400}, Case{1, 32, 2000},
                             Case{33, 0, 2400}, Case{4, 9, 2000}}) {
      Table table{seating};
      table.Place(1, move.from).Throw(2, 3);
      EXPECT_EQ(table.state().chips.position[1], move.to);
      EXPECT_EQ(table.Cheques(1), move.cheques) << "from " << move.from;
    }
  }
}

TEST(Move, AChipWithNoLaneSharesTheFirstOnAFullField) {
  Table table{Humans(5)};
  // Four chips stand on field 5 already, so the fifth finds no lane and gets the first.
  for (const Seat seat : {2, 3, 4, 5}) table.Place(seat, 5);
  table.Throw(2, 3);
  EXPECT_EQ(table.state().chips.nextField[1], 1);
}

TEST(Doubles, TheThirdSendsTheChipToHolidaysAndEndsTheTurn) {
  Table table{Humans(2)};
  // Player 1 owns fields 2 and 4, so the first two landings cost nothing. The third double does
  // not move him on to 6 but to Holidays.
  table.Give(1, {2, 4}).Throw(1, 1).TapCard().Throw(1, 1).TapCard().Throw(1, 1).TapCard();
  EXPECT_EQ(table.state().chips.position[1], kHolidaysField);
  EXPECT_EQ(table.state().stops.stop[1], 3);
  EXPECT_FALSE(table.scene().HollidaysPay.shown());
  EXPECT_TRUE(table.scene().End.shown());
}

TEST(Doubles, OneDoesNotOutliveASurrender) {
  Table table{Humans(3)};
  // Player 2 comes to his turn with a stop and a debt. Once the pledge has paid, a double left
  // over from player 1 would bring out the Turn button, where only End may stand.
  table.Give(1, {2}).Place(2, kCrashField, 3).Give(2, {60}).SetCheques(2, -10);
  table.Throw(1, 1).TapCard().Move(kPlayerSurrender);
  table.Move(kOpenManagement, 60).TapCard().Move(kCloseManagement);
  EXPECT_FALSE(table.scene().Turn.shown());
  EXPECT_TRUE(table.scene().End.shown());
  EXPECT_TRUE(table.scene().Interface[2].Cover.shown());
}

TEST(Throw, ARefusedOneGivesControlBack) {
  Table table{Humans(2)};
  table.state().bank.count[1] = -1;
  table.Throw(1, 2);
  EXPECT_EQ(table.state().chips.position[1], 0);
  EXPECT_TRUE(table.scene().Debt.shown());
}

TEST(Stops, HolidaysRunOutAfterThreeThrowsAndCostAHundred) {
  Table table{Humans(2)};
  table.LandOn(kHolidaysField).TapCard().EndTurn().SetCheques(1, 99);
  // 1 and 2 are no double, so the chip stays. The third such throw is the last, and its fee of 100
  // is taken even from 99 cheques, which leaves -1.
  for (int stay = 0; stay < 2; ++stay) table.SkipTurn().Throw(1, 2).EndTurn();
  table.SkipTurn();
  EXPECT_TRUE(table.scene().Interface[1].Cover.shown());
  EXPECT_FALSE(table.scene().TradeButton.shown());
  table.Throw(1, 2);
  EXPECT_EQ(table.state().chips.position[1], kHolidaysField);
  EXPECT_EQ(table.Cheques(1), -1);
  EXPECT_TRUE(table.scene().TradeButton.shown());
}

TEST(Stops, ADoubleEndsHolidaysAndMedicalLeaveAndEarnsAnotherThrow) {
  for (const Field stop : {kHolidaysField, 11}) {
    Table table{Humans(2)};
    // The chip moves two fields on at once, to one of its owner's. Nothing is due there, so 2000
    // cheques show that leaving by a double is free.
    table.Place(1, stop, 1).Give(1, {stop + 2}).Throw(1, 1).TapCard();
    EXPECT_EQ(table.state().chips.position[1], stop + 2);
    EXPECT_EQ(table.Cheques(1), 2000);
    EXPECT_TRUE(table.scene().Turn.shown());
  }
}

TEST(Stops, TheHolidaysFeeIsNeverTakenFromLessThanItself) {
  Table table{Humans(2)};
  table.Place(1, kHolidaysField, 3).state().bank.count[1] = 199;
  table.Move(kPayHolidays);
  EXPECT_TRUE(table.Alerted());
  // Paying one's way out costs 200, so 199 were refused. The throw of 4 then leads from 16 to 20.
  table.SetCheques(1, 200).Move(kPayHolidays).Throw(1, 3);
  EXPECT_EQ(table.Cheques(1), 0);
  EXPECT_EQ(table.state().chips.position[1], 20);
}

TEST(Stops, ACrashCostsThreeTurnsAndTheDoubleThatLedToIt) {
  Table table{Humans(2)};
  // 46 and 2 make 48, the Crash. The turn ends there in spite of the double, and three more pass
  // without a throw before the Turn button returns.
  table.Place(1, 46).Throw(1, 1).TapCard().EndTurn();
  for (int missed = 0; missed < 3; ++missed) table.SkipTurn().EndTurn();
  table.SkipTurn();
  EXPECT_TRUE(table.scene().Turn.shown());
  EXPECT_TRUE(table.scene().Interface[1].Cover.shown());
}

/// Makes the move, and runs its step on until `paused` holds, before anyone may act again.
/// Returns whom the banner names then.
std::string NameInThePause(Table& table, OperationType move, const std::function<bool()>& paused) {
  if (!table.TapOperation({move})) return "the move is out of reach";
  for (int tick = 0; !paused(); ++tick) {
    // A pause that never comes ends after ten seconds and fails the caller's comparison with these
    // words, instead of hanging the test.
    if (tick == 10 * Clock::kTicksPerSecond) return "the pause never comes";
    table.Tick();
  }
  if (!table.state().turn.action) return "somebody may act";
  const Notice& actor = table.scene().Actor;
  return std::to_string(actor.number()) + " " + actor.label.text();
}

TEST(Actor, WhileAStepRunsOnWithNobodyToActTheBannerNamesThePlayerWhoseTurnItIs) {
  Table auction{Humans(3)};
  // Player 1 declines, 2 and 3 bid, and 1 passes. When 2 passes as well, the field goes to 3, and
  // the banner must return to player 1, though 2 acted last.
  auction.LandOn(7).Move(kDeclineField).Move(kAuctionBid).Move(kAuctionBid).Move(kAuctionPass);
  ASSERT_EQ(auction.state().turn.actor, 2);
  EXPECT_EQ(NameInThePause(auction, kAuctionPass,
                           [&] { return !auction.scene().AuctionInterface.shown(); }),
            "1 Player 1");
  EXPECT_EQ(auction.Owner(7), 3);

  Table hand_over{Humans(2)};
  hand_over.LandOn(kParkingField).TapCard();
  EXPECT_EQ(
      NameInThePause(hand_over, kPassTurn, [&] { return hand_over.state().players.player == 2; }),
      "2 Player 2");
}

TEST(Surrender, IsOutOfReachWhileAStepOrACardIsPending) {
  Table table{Humans(3)};
  table.game().managers().Di.FixNextFaces(1, 3);
  table.scene().Turn.Tap();
  // The dice lead to field 4, whose card then waits for an answer. Surrender must stay out of
  // reach in every one of the ten seconds, from the roll to the open card.
  for (int second = 0; second < 10; ++second) {
    EXPECT_FALSE(table.TapOperation({kPlayerSurrender}));
    table.Wait(1);
  }
  table.Move(kBuyField).Move(kPlayerSurrender);
  EXPECT_EQ(table.state().players.player, 2);
}

TEST(Surrender, ReturnsEverythingAndTheLastPlayerWins) {
  Table table{Humans(3)};
  table.Found(1, 1, 2).Give(1, {5, 21}).Pledge({21}).Hold(1, 19).Move(kPlayerSurrender);
  EXPECT_EQ(table.Owner(1), kNobody);
  EXPECT_EQ(table.Rent(21), 150);
  EXPECT_EQ(table.state().decks.nums, kDeckSize);
  EXPECT_FALSE(table.scene().Fields[1].MachineMaket[1].shown());

  // Player 2's turn is skipped, so player 3 surrenders and player 2 is left. The rows give the
  // winner, then whoever left last.
  table.SkipTurn().Move(kPlayerSurrender);
  EXPECT_EQ(table.scene().Info.label.text(), "Winner - Player 2 !");
  auto& rows = table.scene().EndMenu.Result;
  EXPECT_EQ(rows[0].Turns.text(), "3");
  EXPECT_EQ(rows[1].ResultName.text(), "Player 3");
  EXPECT_EQ(rows[2].ResultName.text(), "Player 1");
  EXPECT_FALSE(rows[3].shown());
}

TEST(Results, ATeamWinsTogetherAndEachPlayerHasOneRow) {
  Table table{Teams(5)};
  // Players 1, 3 and 2 surrender in that order, and with 2 his team is out. Players 4 and 5 come
  // first, then the others from the last to leave to the first: 2, 3, 1. Player 3 still wins,
  // because his team does.
  table.Move(kPlayerSurrender).SkipTurn().Move(kPlayerSurrender).SkipTurn().SkipTurn();
  table.Move(kPlayerSurrender);
  EXPECT_EQ(table.scene().Info.label.text(), "Winners: Player 4, Player 3, Player 5 !");
  std::string order;
  std::string winners;
  for (const ResultRow& row : table.scene().EndMenu.Result) {
    if (row.Visible()) order += row.ResultName.text().back();
    if (row.sprite() == "Victory") winners += row.ResultName.text().back();
  }
  EXPECT_EQ(order, "45231");
  EXPECT_EQ(winners, "453");
}

}  // namespace
}  // namespace corvanta
