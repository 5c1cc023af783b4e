/*
 * Brings a match to a known point, takes a human out of it by a dropped connection, a timeout or
 * leaving the board, and expects the computer to carry his seat on. Halts supplies the waiting
 * points for the first two tests, which build a fresh match for each, so that no halt inherits the
 * state of another. The order matters: holdings are arranged first, then the halt is reached, and
 * then the player goes. The outcome is mostly read from the tables of those who stay, through
 * their state, their panel and their log.
 */
#include "online/online_table.h"
#include "support/referee.h"

namespace corvanta {
namespace {

using testing::IsEmpty;
using enum OperationType;
using enum PlayMode;

constexpr Field kFirm = 4;
constexpr Field kChanceField = 14;
constexpr Field kPenaltyField = 3;
constexpr int kFreeChoiceCard = 9;
constexpr int kPenaltyAuctionCard = 2;

/// A point of the first turn at which the game waits for a human.
struct Halt {
  const char* what;
  std::function<void(OnlineTable&)> reach;
};

std::vector<Halt> Halts() {
  // The card is stacked before the player lands, so that the draw is sure to take it. The
  // expectation guards the setup: without the choice window the halt would test some other state.
  const auto draw = [](OnlineTable& match, Field field, int card) {
    match.Arrange([&](Table& table) { table.Stack(DeckAt(field), card); });
    match.LandOn(field).Move(kFlipCard).Move(kFlipCard);
    EXPECT_TRUE(match.Asked().scene().TradeInterface.shown());
  };
  // The steps act for whoever has the first turn, so the match must be opened by the player who is
  // about to go.
  return {
      {"the throw", [](OnlineTable&) {}},
      {"an offer", [](OnlineTable& match) { match.LandOn(kFirm); }},
      {"a card not yet turned", [](OnlineTable& match) { match.LandOn(kChanceField); }},
      {"the End button", [](OnlineTable& match) { match.LandOn(kFirm).Move(kBuyField); }},
      {"a management card",
       [](OnlineTable& match) { match.Move(kOpenManagement, 7).Move(kFlipCard); }},
      {"the organization window", [](OnlineTable& match) { match.Move(kOpenFirmCard, 0); }},
      {"the gold exchange", [](OnlineTable& match) { match.Move(kOpenGoldExchange); }},
      {"a deal with no partner", [](OnlineTable& match) { match.Move(kOpenDeal); }},
      {"a free choice", [=](OnlineTable& match) { draw(match, kChanceField, kFreeChoiceCard); }},
      {"a penalty auction",
       [=](OnlineTable& match) { draw(match, kPenaltyField, kPenaltyAuctionCard); }},
      {"a debt",
       [](OnlineTable& match) { match.Arrange([](Table& table) { table.SetCheques(1, -100); }); }},
  };
}

// The halts that open management on field 7, the organization window and the gold exchange are
// reached with these holdings of seat 1.
void Endow(Table& table) { table.GiveGroup(1, 2).SetGold(1, 30); }

TEST(Takeover, TheComputerGoesOnFromWhereverTheLeaverStopped) {
  for (const Halt& halt : Halts()) {
    SCOPED_TRACE(halt.what);
    const auto match = MatchOpenedBy(1, kOnlineGame, 3);
    halt.reach(match->Arrange(Endow));
    // Index 1 is the client and not the seat. It is Bob who is dropped, as the panel text of the
    // client at index 2 confirms.
    match->network.Drop((*match)[1].rooms());
    match->Wait(1);
    EXPECT_EQ(Panel((*match)[2]),
              "Player Bob leave the game!\nLaunched automatic imitation of player!");

    // The others are asked for a bid, or for their own throw.
    Table& asked = match->Asked();
    // Whoever is asked next must be one of those who stayed. If seat 1 were still the actor, the
    // match would be waiting for a player who is gone.
    EXPECT_NE(asked.state().turn.actor, 1);
    EXPECT_TRUE(match->Settle().Agree());
    asked.Audit();
    EXPECT_THAT((*match)[2].log.lines, IsEmpty());
  }
}

TEST(Takeover, TheComputerFinishesATimedOutRatingTurnFromAnyWindow) {
  for (const Halt& halt : Halts()) {
    SCOPED_TRACE(halt.what);
    const auto match = MatchOpenedBy(1, kRatingMatch, 2);
    halt.reach(match->Arrange(Endow));
    Table& bob = (*match)[1];
    // Nobody is dropped here: Bob's client stays connected and simply makes no move. The flag is
    // read from his own table, so he too must learn that the computer has his seat.
    match->RunUntil([&] { return bob.state().match.ai[1]; }, 31);
    match->Asked();
    EXPECT_TRUE(match->Settle().Agree());
    EXPECT_THAT((*match)[0].log.lines, IsEmpty());
  }
}

TEST(Takeover, TheComputerAnswersForALeaverWhoseTurnItIsNot) {
  // In both halts it is seat 1's turn while seat 2 owes the answer: a bid after the field is
  // declined, or a reply to an offered deal.
  for (const Halt& halt : std::vector<Halt>{
           {"a bid", [](OnlineTable& match) { match.LandOn(kFirm).Move(kDeclineField); }},
           {"a deal",
            [](OnlineTable& match) {
              match.Move(kOpenDeal).Move(kChoosePartner, 2).Move(kOfferDeal, 10);
            }},
       }) {
    SCOPED_TRACE(halt.what);
    OnlineTable match(kOnlineGame, 2);
    Table &first = match.At(1), &second = match.At(2);
    halt.reach(match);
    // Without this the test could pass for the wrong reason, with seat 2 leaving when nothing was
    // expected of him.
    ASSERT_TRUE(second.AwaitsTap());
    LeaveBoard(second);
    match.RunUntil([&] { return first.AwaitsTap(); }, 20);
    // The turn has not moved on: seat 1 is asked again within his own turn, once the answer for
    // seat 2 has been given.
    EXPECT_EQ(first.state().players.player, 1);
  }
}

TEST(Takeover, HalfADealIsNeverOfferedInTheLeaversName) {
  OnlineTable match(kOnlineGame, 2);
  // The deal has a partner and field 7 has been picked, but kOfferDeal is not sent. The takeover
  // must drop the window and not pass its contents on as an offer.
  match.Arrange(Endow).Move(kOpenDeal).Move(kChoosePartner, 2).Move(kOpenManagement, 7);
  LeaveBoard(match.At(1));
  EXPECT_FALSE(match.Asked().scene().TradeInterface.shown());
}

TEST(Takeover, TheSecondHumanOfTwoWithAlliesLosesHisOwnSeat) {
  OnlineTable match(kOnlineWithAllies, 2);
  // Ann's seat is read and not assumed to be 1. After Bob goes, hers must be the one seat of the
  // four without the computer.
  const Seat anns = match[0].state().play.myNum;
  LeaveBoard(match[1]);
  match.Wait(4);
  for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(match[0].state().match.ai[seat], seat != anns);
  EXPECT_NE(Panel(match[0]), "");
  // The panel must be seen after 4 and be gone after 3 more, so both its appearance and its
  // removal are covered.
  match.Wait(3);
  EXPECT_EQ(Panel(match[0]), "") << "it lies over the cards";
}

TEST(Takeover, ANewMasterPlaysTheComputersSeatsAndSetsThePace) {
  OnlineTable match(kOnlineVsThreeComputers, 2);
  Table& bob = match[1];
  // The old master goes in the middle of a computer's turn.
  while (!match[0].state().match.ai[match[0].state().players.player]) match.SkipTurn();
  // It is Bob's copy that must show the open card, because he is the one who has to finish this
  // turn as the new master.
  match.RunUntil([&] { return bob.state().card.cardIsOpen; });
  match.network.Drop(match[0].rooms());

  const int turns = TurnsBegun(bob.state());
  match.RunUntil([&] {
    // Keeps Bob from holding up the match: he passes if an auction lets him, and surrenders only
    // when that tap is refused. The order matters, since surrender is the fallback for every other
    // question.
    if (bob.AwaitsTap() && !bob.TapOperation({kAuctionPass})) bob.TapOperation({kPlayerSurrender});
    // More than ten further turns show that the computers' seats keep moving, and not merely that
    // the interrupted turn was finished.
    return TurnsBegun(bob.state()) > turns + 10;
  });
  EXPECT_TRUE(bob.scene().Menu.SpeedScroll.shown());
  EXPECT_TRUE(match[0].device().start_menu());
}

TEST(Takeover, ANewMasterWhoIsBehindCatchesUpBeforeHisComputerActs) {
  const auto match = MatchOpenedBy(0, kOnlineGame, 3);
  Table& ann = (*match)[0];
  // A throw of 1 and 3 leads to kFirm, field 4. These moves go straight to Ann's own table and she
  // leaves right after them, so the others still have her whole turn to catch up with.
  ann.Throw(1, 3);
  for (int flip = 0; flip < 20; ++flip) ann.TapCard();
  ann.Move(kBuyField);
  LeaveBoard(ann);
  Table& asked = match->Asked();
  EXPECT_EQ(asked.state().players.player, 2);
  // The new master must have replayed her move to field 4 before play passed to seat 2.
  EXPECT_EQ(asked.state().chips.position[1], kFirm);
  EXPECT_TRUE(match->Settle().Agree());
  EXPECT_THAT((*match)[2].log.lines, IsEmpty());
}

}  // namespace
}  // namespace corvanta
