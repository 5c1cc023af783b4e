/*
 * Plays chosen cards from a stacked deck and checks money, position and the windows that follow.
 * Resolve is the common path: it fixes the next card, lands on the field that draws it and taps it
 * through, and the tests then look at the table. Expected sums start from the 2000 that each
 * player has unless SetCheques changes it.
 */
#include <gtest/gtest.h>

#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

constexpr Field kChanceField = 14;
constexpr Field kPenaltyField = 19;

// The card must be stacked before landing, which draws it. The two taps then take it from face
// down to its effect.
Table& Resolve(Table& table, Field field, int card) {
  return table.Stack(DeckAt(field), card).LandOn(field).TapCard().TapCard();
}

TEST(Cards, EachPaysAndMovesAsItsTextSays) {
  // The gain is measured from 2000. Card 0 at field 19 takes a tenth of the 1450 spent, which is
  // 145. Card 8 at field 14 brings 100 from two other players, 50 each. The end field alone does
  // not settle the gain: going from 46 to 32 ends with 400 more, from 51 to 32 with nothing.
  struct Case {
    Field field;
    int card;
    int gain;
    Field ends_on;
  };
  // The player has bought for 1450, the dearest for 800, and has six machines and three robots.
  const std::vector<Case> cases{{14, 0, 500, 14},  {14, 8, 100, 14},    {14, 13, 0, 32},
                                {46, 14, 400, 32}, {30, 15, 400, 0},    {14, 17, 0, 19},
                                {62, 18, 400, 3},  {19, 0, -145, 19},   {19, 1, -400, 19},
                                {19, 3, -300, 19}, {19, 19, -1200, 19}, {51, 6, 0, 32},
                                {51, 8, 0, 0},     {3, 11, 0, 62},      {51, 13, 0, 48},
                                {3, 15, 0, 59},    {35, 21, 0, 16}};
  for (const Case& drawn : cases) {
    Table table{Humans(3)};
    Resolve(table.Found(1, 1, 3).Give(1, {60}), drawn.field, drawn.card);
    EXPECT_EQ(table.Cheques(1), 2000 + drawn.gain) << "card " << drawn.card;
    EXPECT_EQ(table.state().chips.position[1], drawn.ends_on) << "card " << drawn.card;
  }
}

TEST(Cards, ABirthdayCanLeaveAGuestInDebtAtHisTurn) {
  Table table{Humans(2)};
  Resolve(table.SetCheques(2, 30), kChanceField, 8).EndTurn();
  // The guest had 30 and owes 50 for the birthday, so he is 20 short. The debt is put to him when
  // his own turn comes, and he cannot throw before it is settled.
  EXPECT_EQ(table.scene().Debt.number(), 20);
  EXPECT_FALSE(table.scene().Turn.shown());
}

TEST(Cards, UnsoldGoodsNeverPayOut) {
  Table table{Humans(2)};
  // A tenth of -400 would turn the charge into a gain of 40. The sum has to stay at 2000.
  table.state().bank.fond[1] = -400;
  EXPECT_EQ(Resolve(table, kPenaltyField, 0).Cheques(1), 2000);
}

TEST(HeldCards, OneEndsItsOwnKindOfStopFromTheNextTurnOn) {
  Table table{Humans(2)};
  Resolve(table.Hold(1, 22), kChanceField, 11).EndTurn().SkipTurn();
  // Card 1 fits this stop, yet it is refused in the turn in which the stop began. A turn later
  // card 0 is refused because it is for another kind.
  table.LandOn(kCrashField).TapCard().Move(kPlayHeldCard, 1);
  EXPECT_TRUE(table.Alerted());
  table.EndTurn().SkipTurn().Move(kPlayHeldCard, 0);
  EXPECT_TRUE(table.Alerted());

  // Card 1 ends the stop and is used up. Card 0, played straight after it, finds no stop to end
  // and must stay in the hand.
  table.Move(kPlayHeldCard, 1).Move(kPlayHeldCard, 0).Wait(2);
  EXPECT_TRUE(table.scene().Turn.shown());
  EXPECT_TRUE(table.scene().Interface[1].ChanceCard[0].shown());
  EXPECT_FALSE(table.scene().Interface[1].ChanceCard[1].shown());
}

TEST(HeldCards, TheTooltipPointsOneOutToAPlayerInDebtToo) {
  Seating seating = Humans(2);
  seating.settings.nh = false;
  Table table{seating};
  table.Hold(2, 20).Place(2, kHolidaysField, 3).SetCheques(2, -10).SkipTurn();
  EXPECT_TRUE(table.scene().help[static_cast<int>(Tip::kHeldCard)].shown());
}

TEST(FreeChoice, OffersWhatThePlayerCanPayAndLetsHimThinkAgain) {
  Table table{Humans(2)};
  Resolve(table.SetCheques(1, 300).Give(2, {2}), kChanceField, 9);
  for (const Field field : {2, 6, 58}) EXPECT_FALSE(table.TapOperation({kChooseField, field}));
  // Closing the first choice returns to the choosing, so field 57 can be taken instead. It costs
  // exactly the 300 he has, which is still enough.
  table.Move(kChooseField, 1).Move(kCloseRepurchase).Move(kChooseField, 57).Move(kBuyField);
  EXPECT_EQ(table.Owner(57), 1);
  EXPECT_EQ(table.Cheques(1), 0);
  EXPECT_TRUE(table.scene().End.shown());
}

TEST(ChoiceScreen, ClosingItEndsTheMove) {
  for (const auto& [field, card] : {std::pair{kChanceField, 9}, {kPenaltyField, 2}}) {
    Table table{Humans(2)};
    // The player's fields carry equipment here, and even the penalty auction can be closed. With a
    // bare field to sell, as in the next test, closing is refused.
    Resolve(table.Found(1, 1, 1), field, card).Move(kCloseDeal);
    EXPECT_TRUE(table.scene().End.shown());
    EXPECT_FALSE(table.scene().Turn.shown());
  }
}

TEST(PenaltyAuction, ThePlayerMustSellAndGetsHalfTheBidForAPledgedField) {
  Table table{Humans(2)};
  Resolve(table.Give(1, {9}).Pledge({9}), kPenaltyField, 2);
  EXPECT_FALSE(table.TapOperation({kCloseDeal}));
  table.Move(kChooseField, 9).Move(kAuctionBid, 410);
  // The bidder pays the full 410, but the seller of a pledged field gets half: 2000 + 205. The
  // rent of 40 shows that the pledge is gone.
  EXPECT_EQ(table.Cheques(1), 2205);
  EXPECT_EQ(table.Cheques(2), 1590);
  EXPECT_EQ(table.Rent(9), 40);
}

}  // namespace
}  // namespace corvanta
