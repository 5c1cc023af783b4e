/*
 * Follows a deal from choosing a partner, through picking fields and setting an amount, to the
 * offer and its acceptance. A negative amount is paid by the one who offers, a positive one by the
 * partner. Nothing changes hands before kAcceptDeal, and until then the proposer may still switch
 * partners.
 */
#include <gtest/gtest.h>

#include "support/table.h"

namespace corvanta {
namespace {

using enum OperationType;

TEST(Deal, MovesFieldsAsTheyStandAndChequesOnce) {
  Table table{Humans(3)};
  table.Found(1, 1).Give(3, {5, 21}).Pledge({5}).Move(kOpenDeal).Move(kChoosePartner, 3);
  table.Move(kChooseField, 5).Move(kChooseField, 5).Move(kOpenManagement, 2);
  table.Move(kOfferDeal, -150);
  EXPECT_EQ(table.state().turn.actor, 3);
  // The partner may accept but not alter the offer: picking field 21 only raises an alert, and the
  // bar does not move for him.
  table.Move(kChooseField, 21);
  EXPECT_TRUE(table.Alerted());
  EXPECT_FALSE(table.scene().TradeInterface.ChangeInterface.ChangeScroll.Drag(0));

  table.Move(kAcceptDeal);
  EXPECT_EQ(table.Cheques(1), 1850);
  EXPECT_EQ(table.Cheques(3), 2150);
  EXPECT_EQ(table.Owner(2), 3);
  EXPECT_EQ(table.Rent(5), 0);
  EXPECT_EQ(table.Rent(21), 150);
  EXPECT_EQ(table.Rent(1), 25);
  EXPECT_TRUE(table.scene().Turn.shown());
  EXPECT_FALSE(table.scene().TradeButton.shown()) << "one deal for each throw";
}

TEST(Deal, AnotherPartnerStartsFromNothing) {
  Table table{Humans(3)};
  table.Give(2, {2}).Give(3, {4}).Move(kOpenDeal).Move(kChoosePartner, 2).Move(kChooseField, 2);
  AmountBar& bar = table.scene().TradeInterface.ChangeInterface.ChangeScroll;
  bar.Drag(1);
  table.Move(kChoosePartner, 3).Move(kChooseField, 4);
  // The middle of the bar is an amount of zero. The earlier drag and the pick of field 2 must not
  // carry over to the new partner.
  EXPECT_EQ(bar.value(), 0.5f);
  table.scene().TradeInterface.Trade.Tap();
  table.Settle();
  table.Move(kAcceptDeal);
  EXPECT_EQ(table.Cheques(1), 2000);
  EXPECT_EQ(table.Owner(2), 2);
}

TEST(Deal, EachEndOfTheBarIsAllThatItsPayerHas) {
  // Each end is rounded down to tens and never falls below zero: 1234 gives 1230, while 9 and -300
  // give 0. On the other side 555 gives -550.
  for (const auto& [cheques, most] : {std::pair{1234, 1230}, {9, 0}, {0, 0}, {-300, 0}}) {
    Table table{Humans(2)};
    table.SetCheques(1, 555).SetCheques(2, cheques).Move(kOpenDeal).Move(kChoosePartner, 2);
    AmountBar& bar = table.scene().TradeInterface.ChangeInterface.ChangeScroll;
    bar.Drag(1);
    // The bar is already at its end, so this tap must not push the amount further.
    bar.More.Tap();
    EXPECT_EQ(table.state().trade.compensation, -550);
    bar.Drag(0);
    EXPECT_EQ(table.state().trade.compensation, most);
  }
}

TEST(Deal, OneMadeInDebtMustClearIt) {
  Table table{Teams(4)};
  table.SetCheques(1, -100).Move(kOpenDeal);
  EXPECT_FALSE(table.TapOperation({kChoosePartner, 3}));
  // With 100 owed, 90 would leave him at -10 and is refused, while 100 brings him to exactly 0 and
  // is enough.
  table.Move(kChoosePartner, 2).Move(kOfferDeal, 90);
  EXPECT_TRUE(table.Alerted());
  table.Move(kOfferDeal, 100).Move(kAcceptDeal);
  EXPECT_TRUE(table.scene().Turn.shown());
}

}  // namespace
}  // namespace corvanta
