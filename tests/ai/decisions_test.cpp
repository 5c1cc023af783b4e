/*
 * Asks the computer's decision functions for their answers on arranged tables, without letting the
 * computer play. Tables of cases pair a seating and a few holdings with the expected score or
 * plan, and a fresh `Table` is built for each case. The later tests keep one table and apply each
 * answer to it, so that the next question is asked of the changed state. Several cases sit on both
 * sides of a threshold.
 */
#include "ai/decisions.h"

#include <gtest/gtest.h>

#include "support/table.h"

namespace corvanta {
namespace {

using Kind = Plan::Kind;
using Arrange = void (*)(Table&);

// One position and the plan expected from it. `what` names the case in a failure message.
struct PlanCase {
  const char* what;
  Seating seating;
  Arrange arrange;
  Plan plan;
};

// The other members of `Plan` keep their defaults and take part in the comparison too.
Plan Deal(const DealPlan& deal) { return {.kind = Kind::kDeal, .deal = deal}; }

TEST(Valuation, TheNeedScoreFollowsHoldingsPlansAndCash) {
  struct Case {
    const char* what;
    Seating seating;
    Arrange arrange;
    Field field;
    Occasion occasion;
    int need;
  };
  using enum Occasion;
  const std::vector<Case> cases{
      {"an untouched group", Humans(2), [](Table&) {}, 1, kPurchase, 4},
      {"with five players", Humans(5), [](Table&) {}, 44, kPurchase, 6},
      {"the third Field", Humans(2),
       [](Table& t) {
         t.Give(1, {2, 4});
       },
       1, kPurchase, 14},
      {"having declined it", Humans(2),
       [](Table& t) {
         // The holdings are those of the case above, so the drop from 14 to 11 comes from the
         // occasion alone.
         t.Give(1, {2, 4});
       },
       1, kBid, 11},
      {"a rival's third", Humans(2),
       [](Table& t) {
         t.Give(2, {2, 4});
       },
       1, kPurchase, 11},
      {"a rival's pledge", Humans(2),
       [](Table& t) {
         t.Give(2, {1, 2});
       },
       1, kBuyOut, 5},
      {"a split group", Humans(3), [](Table& t) { t.Give(2, {2}).Give(3, {4}); }, 1, kPurchase, 1},
      {"a team's split", Teams(3), [](Table& t) { t.Give(2, {2}).Give(3, {4}); }, 1, kPurchase, -1},
      {"other plans", Humans(2),
       [](Table& t) { t.GiveGroup(1, 10).GiveGroup(1, 2).GiveGroup(1, 3); }, 22, kPurchase, -1},
      {"a rich team-mate", Teams(3), [](Table& t) { t.SetCheques(2, 3400); }, 5, kPurchase, 26},
  };
  for (const Case& offer : cases) {
    Table table{offer.seating};
    // Both seats get 500 before the case is arranged, so a case can still override it, as the rich
    // team-mate's 3400 does.
    offer.arrange(table.SetCheques(1, 500).SetCheques(2, 500));
    EXPECT_EQ(Need(table.state(), 1, offer.field, offer.occasion), offer.need) << offer.what;
  }
}

TEST(Valuation, TheBidLimitLiesBetweenItsBounds) {
  Table table{Humans(4)};
  table.Give(2, {2, 4}).SetCheques(2, 800).state().auction.card = 1;
  // The division is in integers, 800 / 108 = 7, so the limits are 457 and 657. The last argument
  // changes only the middle term.
  EXPECT_EQ(MaxBet(table.state(), 2, 0), 250 + 200 + 800 / 108);
  EXPECT_EQ(MaxBet(table.state(), 2, 1), 250 + 400 + 800 / 108);
}

TEST(BeforeRoll, TheFirstThingWorthDoingIsDone) {
  const Seating rivals = WithComputers(Humans(3), {2});
  const std::vector<PlanCase> cases{
      {"gold when short",
       rivals,
       [](Table& t) { t.SetGold(1, 25).SetCheques(1, 999); },
       {Kind::kExchangeGold}},
      {"less than a batch", rivals, [](Table& t) { t.SetGold(1, 24).SetCheques(1, 999); }, {}},
      {"founding",
       rivals,
       [](Table& t) { t.GiveGroup(1, 2).SetCheques(1, 1200); },
       {.kind = Kind::kFound, .group = 2}},
      {"saving for it",
       rivals,
       [](Table& t) { t.GiveGroup(1, 2).Give(1, {5}).Pledge({5}).SetCheques(1, 1199); },
       {}},
      {"redeeming",
       rivals,
       [](Table& t) { t.Give(1, {5}).Pledge({5}).SetCheques(1, 334); },
       {Kind::kRedeem, 5}},
      {"equipping",
       rivals,
       [](Table& t) { t.Found(1, 12).SetCheques(1, 841); },
       {.kind = Kind::kEquip, .group = 12}},
      {"a swap", rivals,
       [](Table& t) {
         // Seat 2's Field 10 is asked for and seat 1's Field 2 is given, which completes seat 2's
         // group of 1, 2 and 4.
         t.Give(1, {7, 9, 2}).Pledge({2}).Give(2, {10, 1, 4});
       },
       Deal({2, 10, 2, 300})},
      {"none with a human",
       rivals,
       [](Table& t) {
         // Only seat 2 is a computer here. The Fields that seat 2 held in the swap now belong to
         // seat 3, a human, and an empty plan is expected.
         t.Give(1, {7, 9, 2}).Give(3, {10, 1, 4});
       },
       {}},
      {"a rescue", Teams(3),
       [](Table& t) { t.Place(2, 16, 2).SetCheques(2, 199).SetCheques(1, 21); },
       Deal({.partner = 2, .difference = 16})},
      {"a mate's Field", Teams(3), [](Table& t) { t.Give(1, {8}).Give(2, {40}); }, Deal({2, 40})},
      {"a mate's gold first", Teams(3),
       [](Table& t) {
         t.GiveGroup(1, 2).Give(2, {22, 54});
       },
       Deal({2, 54})},
      {"a gift", Teams(3), [](Table& t) { t.SetCheques(2, 299); },
       Deal({.partner = 2, .difference = 400})},
  };
  for (const PlanCase& turn : cases) {
    Table table{turn.seating};
    // Amounts that differ by one mark the thresholds: 25 gold is exchanged and 24 is not, 1200
    // cheques found group 2 and 1199 do not. With 1199 the pledged Field 5 stays pledged too,
    // though 334 are enough to redeem it when no founding is in sight.
    turn.arrange(table);
    EXPECT_TRUE(PlanBeforeRoll(table.state(), true) == turn.plan) << turn.what;
  }
}

TEST(Debt, FieldsArePledgedInOrderAndThenEquipmentIsSold) {
  Table table{Humans(2)};
  table.Found(1, 1, 1).Found(1, 3).GiveGroup(1, 9).Give(1, {5, 8, 17, 22, 60}).SetCheques(1, -1);
  for (const Field field : {60, 17, 8, 5, 44, 45, 47, 12, 13, 15}) {
    // An assertion, because each later plan depends on the pledges made so far. Field 22 is owned
    // as well but has no place in this order: selling comes next while it is still unpledged.
    ASSERT_TRUE(PlanForDebt(table.state(), true) == (Plan{Kind::kPledge, field})) << field;
    table.Pledge({field});
  }
  EXPECT_TRUE(PlanForDebt(table.state(), true) == (Plan{.kind = Kind::kSell, .group = 1}));
  // With the listed Fields pledged, the remaining means cover a debt of exactly 325, and one
  // cheque more is too much.
  EXPECT_TRUE(IsSolvent(table.SetCheques(1, -325).state()));
  EXPECT_FALSE(IsSolvent(table.SetCheques(1, -326).state()));
}

TEST(Choices, TheFreeChoiceTakesTheBestAndThePenaltyAuctionTheLeast) {
  Table table{Humans(2)};
  table.Give(1, {61, 63, 12}).Give(2, {7, 9}).SetCheques(1, 1200);
  for (const Field field : {60, 22, 54, 10, 37, 21, 53, 5, 40}) {
    ASSERT_EQ(PickFreeField(table.state()), field);
    // The picked Field is handed over, so that the next pick is the best of the rest.
    table.Give(1, {field});
  }
  EXPECT_EQ(PickFreeField(table.SetCheques(1, 1199).state()), std::nullopt);
  for (const Field field : {12, 40, 37, 21, 53, 5, 10, 60}) {
    ASSERT_EQ(PickFieldToAuction(table.state()), field);
    // Each Field leaves seat 1 before the next question. The loop ends with 22, 54, 61 and 63
    // still in its hands.
    table.game().managers().Inter.Spawn(2, field, TransferKind::kDeal);
  }
}

}  // namespace
}  // namespace corvanta
