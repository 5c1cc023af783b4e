/*
 * Plays purchases, rents, gold, debts, pledges and auctions on a whole table and checks the
 * cheques, owners and buttons that remain. A test arranges the position with chained Table calls
 * such as Give, Found or SetCheques, then makes the moves; a player whose cheques are not set has
 * 2000. Many sums sit one cheque to either side of a limit, so a price that is slightly off shows
 * at once.
 */
#include <gtest/gtest.h>

#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

TEST(Purchase, TheTurnedCardOffersHalfPriceAndTheFieldComesPledged) {
  Table table{Humans(2)};
  table.SetCheques(1, 200).LandOn(9);
  EXPECT_FALSE(table.scene().BuyInterface.shown());
  table.TapCard().Move(kBuyField);
  EXPECT_EQ(table.Cheques(1), 0);
  EXPECT_EQ(table.Rent(9), 0);
  EXPECT_EQ(table.state().bank.fond[1], 400);
  EXPECT_EQ(table.scene().Fields[9].Own.sprite(), "Pledged");
  EXPECT_TRUE(table.scene().End.shown());
}

TEST(Purchase, AGoldFieldHasNoHalfPrice) {
  Table table{Humans(2)};
  table.LandOn(22).TapCard();
  EXPECT_TRUE(table.Alerted());
  EXPECT_EQ(table.state().card.price, 500);
}

TEST(Purchase, ABuyOutPaysTheOwnerHalfAndDissolvesHisOrganization) {
  Table table{Humans(2)};
  table.Found(2, 4).Pledge({18}).SetCheques(1, 300).LandOn(18).Move(kBuyField);
  EXPECT_EQ(table.Cheques(1), 0);
  // Player 1 paid 300 and the owner went from 2000 to 2150: the other 150 go to no player.
  EXPECT_EQ(table.Cheques(2), 2150);
  EXPECT_EQ(table.Rent(18), 30);
  EXPECT_EQ(table.Rent(17), 40);
  EXPECT_FALSE(table.scene().Firm1[4].shown());
}

TEST(Rent, FollowsOrganizationsTheirFactorsAndTheSellersPercentages) {
  struct Case {
    const char* what;
    void (*arrange)(Table&);
    Field field;
    int rent;
  };
  // Some rows differ in one thing only. With 100 bars the rent is 100, and field 54 as well makes
  // it 200. The Seller company takes 500 from a visitor who has field 7, and nothing from one who
  // has no fields.
  const std::vector<Case> cases{
      {"a lone Field", [](Table& table) { table.Give(2, {23}); }, 23, 30},
      {"a robot", [](Table& table) { table.Found(2, 5, 3); }, 25, 1350},
      {"a Trust", [](Table& table) { table.Found(2, 5).Found(2, 11); }, 25, 75},
      {"a Monopoly", [](Table& table) { table.Found(2, 5).Found(2, 11).Found(2, 6); }, 25, 100},
      {"bars alone", [](Table& table) { table.Found(2, 5).Found(2, 6).SetGold(2, 100); }, 25, 100},
      {"the gold bonus",
       [](Table& table) { table.Found(2, 5).Found(2, 6).SetGold(2, 100).Give(2, {54}); }, 25, 200},
      {"two Seller Fields",
       [](Table& table) {
         table.Give(2, {49, 50}).Give(1, {7});
       },
       49, 150},
      {"the Seller company", [](Table& table) { table.Found(2, 10).Give(1, {7}); }, 52, 500},
      {"a Seller, of a pauper", [](Table& table) { table.Found(2, 10); }, 52, 0},
      {"an owner on Holidays", [](Table& table) { table.Give(2, {4}).Place(2, 16, 3); }, 4, 0},
      {"an owner in a Crash", [](Table& table) { table.Give(2, {4}).Place(2, 48, 4); }, 4, 0},
      {"an owner on Medical Leave", [](Table& table) { table.Give(2, {4}).Place(2, 11, 1); }, 4,
       20},
  };
  for (const Case& visit : cases) {
    Table table{Humans(2)};
    visit.arrange(table);
    table.LandOn(visit.field).TapCard();
    EXPECT_EQ(table.Cheques(1), 2000 - visit.rent) << visit.what;
    EXPECT_EQ(table.Cheques(2), 2000 + visit.rent) << visit.what;
    EXPECT_TRUE(table.scene().End.shown()) << visit.what;
  }
}

TEST(Rent, TeammatesPayNone) {
  Table table{Teams(3)};
  table.Give(2, {4}).LandOn(4).TapCard();
  EXPECT_EQ(table.Cheques(1), 2000);
}

TEST(Gold, RentIsPaidInBarsThatRaiseTheBuyOutPrice) {
  // One cheque decides whether the buy-out is offered. Of the 1625 needed the owner receives 1500.
  // He ends with 100 bars but without the field, and efVal goes out with it.
  for (const int cheques : {1624, 1625}) {
    Table table{Humans(2)};
    table.Give(2, {22}).SetGold(2, 75).SetCheques(1, cheques).LandOn(22).TapCard();
    EXPECT_EQ(table.Cheques(2), 2000);
    EXPECT_TRUE(table.state().bank.efVal[2]);
    ASSERT_EQ(table.scene().ValutBuyInterface.shown(), cheques == 1625);
    if (cheques == 1624) continue;
    table.Move(kBuyGoldField);
    EXPECT_EQ(table.Cheques(2), 3500);
    EXPECT_EQ(table.state().bank.valut[2], 100);
    EXPECT_FALSE(table.state().bank.efVal[2]);
    EXPECT_EQ(table.state().bank.fond[1], 0);
  }
}

TEST(Gold, IsExchangedInWholeBatches) {
  Table table{Humans(2)};
  table.SetGold(1, 130).Move(kOpenGoldExchange);
  GoldExchangeWindow& window = table.scene().ValutChangeInterface;
  // Of 130 bars at most 125 can go, at five cheques each, so a batch is 25. Half the bar is two
  // and a half batches and counts as two: 50 bars for 250 cheques, which leaves 80.
  window.Bar.Drag(1);
  EXPECT_EQ(window.balanceText.text(), "625");
  window.Bar.Drag(0.5f);
  window.Return.Tap();
  table.Settle();
  EXPECT_EQ(table.Cheques(1), 2250);
  EXPECT_EQ(table.state().bank.valut[1], 80);
  EXPECT_FALSE(table.state().bank.efVal[1]);
}

TEST(Debt, HoldsUpTheTurnUntilPledgesCoverIt) {
  Table table{Humans(2)};
  // The throw takes player 1 from field 2 to 4, where rent to player 2 falls due. His 45 cheques
  // and the pledge of field 44 leave 50 owing, and the pledge of field 45 covers just that.
  table.Found(2, 1, 1).Give(1, {44, 45}).SetCheques(1, 45).Place(1, 2).Throw(1, 1).TapCard();
  table.Move(kOpenManagement, 44).TapCard().Move(kCloseManagement);
  EXPECT_EQ(table.scene().Debt.number(), 50);
  EXPECT_FALSE(table.scene().Turn.shown());
  table.Move(kOpenManagement, 45).TapCard().Move(kCloseManagement);
  EXPECT_EQ(table.Cheques(1), 0);
  EXPECT_TRUE(table.scene().Turn.shown()) << "the double still counts";
}

TEST(Management, ARedeemedFieldGetsItsFullRentBackIfThePlayerCanPay) {
  Table table{Humans(2)};
  // Redeeming field 5 costs 200, so with 199 the tap only brings an alert.
  table.Give(1, {5, 21, 37}).Pledge({5}).SetCheques(1, 199).Move(kOpenManagement, 5).TapCard();
  EXPECT_TRUE(table.Alerted());
  table.Move(kCloseManagement).SetCheques(1, 200);
  table.Move(kOpenManagement, 5).TapCard().Move(kCloseManagement);
  EXPECT_EQ(table.Rent(5), 480);
  EXPECT_EQ(table.Cheques(1), 0);
}

TEST(Management, EquippedGroupsAndACoveredPanelOpenNoCard) {
  Table table{Humans(2)};
  table.Found(1, 1, 1).Give(1, {9}).Move(kOpenManagement, 2);
  EXPECT_FALSE(table.scene().MainCard.shown());
  table.LandOn(9).TapCard();
  EXPECT_FALSE(table.TapOperation({kOpenManagement, 9}));
  EXPECT_TRUE(table.Alerted());
}

TEST(Auction, ALeaderWhoBidsAllHeHasStaysInUntilEveryoneIsAsked) {
  Table table{Humans(4)};
  table.SetCheques(2, 505).LandOn(7).TapCard().Move(kDeclineField);
  // The 9999 comes down to 500, which leaves player 2 with 5. He could not raise again, yet 3, 4
  // and finally 1 are asked before the field is his.
  table.Move(kAuctionBid, 9999).Move(kAuctionPass).Move(kAuctionPass);
  ASSERT_EQ(table.state().turn.actor, 1);
  table.Move(kAuctionPass);
  EXPECT_EQ(table.Owner(7), 2);
  EXPECT_EQ(table.Cheques(2), 5);
  EXPECT_EQ(table.Rent(7), 50);
  EXPECT_TRUE(table.scene().Interface[1].shown());
}

TEST(Auction, EachBidBeatsTheLastByTenAndThePoorDropOut) {
  Table table{Humans(3)};
  // Player 3 would need 610 to beat the 600 and has 609, so he is passed over and player 1 is
  // asked. A bid without a sum then makes it 610.
  table.SetCheques(3, 609).LandOn(7).Move(kDeclineField).Move(kAuctionBid, 600);
  ASSERT_EQ(table.state().turn.actor, 1);
  table.Move(kAuctionBid).Move(kAuctionPass);
  EXPECT_EQ(table.Cheques(1), 2000 - 610);
}

TEST(Auction, NothingIsSoldUnlessAnotherPlayerOpensTheBidding) {
  Table table{Humans(4)};
  // Player 2 is one cheque short of the opening 500 and player 3 is on Medical Leave, so player 4
  // is the first to be asked. When he passes it is over: player 1, who declined the field, gets no
  // bid.
  table.SetCheques(2, 499).Place(3, 11, 1).LandOn(7).Move(kDeclineField);
  ASSERT_EQ(table.state().turn.actor, 4);
  table.Move(kAuctionPass);
  EXPECT_EQ(table.Owner(7), kNobody);
  EXPECT_TRUE(table.scene().End.shown());
}

}  // namespace
}  // namespace corvanta
