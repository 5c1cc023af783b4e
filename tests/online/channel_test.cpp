/*
 * Checks how moves travel between devices. A move made on one Table is written to the room's
 * properties as a numbered operation, in one of eight slots that are used in a ring; the other
 * devices read it, check that it is on offer, and replay it on their own state. Helpers such as
 * Settle and Agree let the network come to rest and compare the devices. The tests go from the
 * encoding through late, missing and overlapping moves to messages that must not change a game:
 * those from the wrong sender are dropped, while a bad one from the mover ends the game on the
 * device that refuses it.
 */
#include <limits>

#include "online/hashtable_data.h"
#include "online/online_table.h"

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum OperationType;
using enum PlayMode;

constexpr Field kFirm = 4;
constexpr Field kGoldField = 22;
constexpr Field kPenaltyField = 3;
constexpr int kPenaltyAuctionCard = 2;

TEST(Channel, AnOperationWritesOnlyItsOwnKeysIntoItsSlot) {
  // The slot is the number modulo 8: 13 goes to slot 5 and 16 to slot 0. A bid has no use for the
  // second integer, so no key is written for it.
  EXPECT_EQ(EncodeOperation(13, {kAuctionBid, 450, 0, 0.3f}),
            (RoomProperties{{"CurrentOperation", 13},
                            {"OperationNum-5", 13},
                            {"OperationType-5", 6},
                            {"Int1-5", 450},
                            {"Float1-5", 0.3f}}));
  // glm::quat takes w first, but the list holds the position and then x, y, z, w: hence 4, 5, 6, 7
  // below, and a final 1 for the untouched second die.
  const Pose die{{1, 2, 3}, glm::quat(7, 4, 5, 6)};
  EXPECT_EQ(EncodeOperation(16, {kRollDice, 2, 5, 0, {die, Pose()}}),
            (RoomProperties{{"CurrentOperation", 16},
                            {"OperationNum-0", 16},
                            {"OperationType-0", 2},
                            {"Int1-0", 2},
                            {"Int2-0", 5},
                            {"DiceTransform-0",
                             std::vector<float>{1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 1}}}));
}

TEST(Channel, ADeviceFarBehindReplaysEveryMoveAndSeesTheSameDice) {
  OnlineTable match(kOnlineGame, 2);
  Table &mover = match.At(1), &watcher = match.At(2);
  // He alone runs, for two throws and more than twice round the ring.
  mover.Throw(2, 2);
  // 18 taps exceed two rounds of eight slots, so early moves are overwritten before the watcher
  // runs. He can catch up only from the separate updates, not from the properties as they stand at
  // the end.
  for (int flip = 0; flip < 18; ++flip) mover.TapCard();
  // The double brought him to Field 4 and earned another throw, whose 3 lead on to Field 7.
  mover.Move(kBuyField).Throw(1, 2).Move(kBuyField);
  mover.TapOperation({kPassTurn});

  match.RunUntil([&] { return watcher.AwaitsTap(); });
  EXPECT_TRUE(match.Settle().Agree());
  EXPECT_EQ(watcher.Owner(7), 1);
  // The dice must lie in the very same pose, not just show the same faces.
  EXPECT_EQ(watcher.scene().Die[2].pose(), mover.scene().Die[2].pose());
  EXPECT_THAT(watcher.log.lines, IsEmpty());
}

TEST(Channel, AfterATrueGapTheDeviceLeavesAndSaysSo) {
  // The first operation would be number 1. Number 7 skips some within one round of the ring, while
  // 8 is a whole round ahead of the start; each has its own message.
  for (const auto& [number, message] :
       {std::pair{7, "Wrong Operation Num !"}, std::pair{8, "Bad Connection !"}}) {
    OnlineTable match(kOnlineGame, 2);
    Table &mover = match.At(1), &watcher = match.At(2);
    mover.rooms().SetProperties(EncodeOperation(number, {kOpenDeal}));
    match.Wait(1);
    EXPECT_THAT(watcher.log.lines, ElementsAre(message));
    EXPECT_EQ(Panel(watcher), "The connection was lost!");
    match.Wait(10);
    EXPECT_TRUE(watcher.device().start_menu());
    EXPECT_TRUE(mover.state().match.ai[2]);
  }
}

/// Each of these has a move right behind it that is on offer only once its step has ended.
TEST(Channel, AReplayedMoveHoldsBackTheNextUntilItsWholeStepHasEnded) {
  struct Case {
    const char* what;
    std::function<void(Table&)> arrange, play;
  };
  for (const Case& test : std::vector<Case>{
           {"the penalty auction's pick",
            [](Table& table) {
              // Three steps before the penalty Field, so that the throw of 1 and 2 lands on it.
              // The other two players have no cheques to bid with.
              table.Give(1, {kFirm}).Place(1, kPenaltyField - 3);
              table.Stack(Deck::kShtraf, kPenaltyAuctionCard).SetCheques(2, 0).SetCheques(3, 0);
            },
            [](Table& table) {
              table.Throw(1, 2).TapCard().TapCard().Move(kChooseField, kFirm);
              table.TapOperation({kPassTurn});
            }},
           {"the Gold offer",
            [](Table& table) { table.Give(2, {kGoldField}).Place(1, kGoldField - 3); },
            [](Table& table) {
              table.Throw(1, 2);
              // The throw may end in a rent that waits for a tap; without one there is nothing to
              // tap away.
              if (table.state().turn.rent) table.TapCard();
              table.Move(kBuyGoldField).TapOperation({kPassTurn});
            }},
           {"a tap that changes nothing", [](Table& table) { table.Give(1, {kFirm}); },
            [](Table& table) {
              table.Move(kOpenDeal).Move(kChoosePartner, 2);
              // Opening the same Field a second time alters nothing, yet it is a numbered move
              // that the others must replay in its turn.
              table.Move(kOpenManagement, kFirm).Move(kOpenManagement, kFirm).Move(kCloseDeal);
              table.TapOperation({kPlayerSurrender});
            }},
           {"a surrender", [](Table&) {},
            [](Table& table) { table.TapOperation({kPlayerSurrender}); }},
       }) {
    SCOPED_TRACE(test.what);
    OnlineTable match(kOnlineGame, 3);
    match.Arrange(test.arrange);
    test.play(match.At(1));
    // The third device hears nothing until the second player has thrown too.
    Table &second = match.At(2), &third = match.At(3);
    // After the pause the whole turn and the second player's throw reach the third device in one
    // burst, so it must itself hold each move back until the step before has ended.
    match.network.Pause(third.rooms(), 33 * Clock::kTicksPerSecond);
    match.RunUntil([&] { return second.AwaitsTap(); });
    // Fixed faces make the result known: 3 and 4 take the second player from the start to Field 7,
    // which the third device must show as well.
    second.game().managers().Di.FixNextFaces(3, 4);
    second.TapOperation({kRollDice});
    EXPECT_TRUE(match.Settle().Agree());
    EXPECT_EQ(third.state().chips.position[2], 7);
    EXPECT_THAT(third.log.lines, IsEmpty());
  }
}

TEST(Channel, TheAmountThatWasSentIsTheOneApplied) {
  OnlineTable match(kOnlineGame, 2);
  match.Arrange([](Table& table) {
    table.SetCheques(1, 9'876'540).SetCheques(2, 7'654'320).SetGold(1, 1030);
  });
  Table &first = match.At(1), &second = match.At(2);
  // The receiver's own bar stands somewhere else, as it may after a move that it never heard of.
  const auto move_with_amount = [&](Table& receiver, OperationType type, int amount) {
    // The bar is set to half the amount, so a receiver that trusted its own bar would apply
    // another sum and the devices would disagree.
    receiver.game().operations().AmountOf(type)->MoveTo(amount / 2);
    match.Move(type, amount);
  };
  match.Move(kOpenGoldExchange);
  move_with_amount(second, kCloseGoldExchange, 375);
  match.Move(kOpenDeal).Move(kChoosePartner, 2);
  move_with_amount(second, kOfferDeal, -1'234'570);
  match.Move(kAcceptDeal).Throw(1, 3).Move(kDeclineField);
  move_with_amount(first, kAuctionBid, 3'333'330);
  match.Move(kAuctionPass);

  EXPECT_TRUE(match.Agree());
  // Five cheques cost one Gold, so 375 cheques take 75 of the 1030 and leave 955.
  EXPECT_EQ(second.state().bank.valut[1], 1030 - 75);
  // The negative offer is paid by the proposer: 9,876,540 + 375 - 1,234,570 = 8,642,345.
  EXPECT_EQ(second.Cheques(1), 9'876'540 + 375 - 1'234'570);
  EXPECT_EQ(first.Cheques(2), 7'654'320 + 1'234'570 - 3'333'330);
}

/// Moves that no honest device sends, each as the channel's operation `number`: none is on offer,
/// and some cannot even be read.
std::vector<RoomProperties> Lies(int number) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  std::vector<RoomProperties> lies;
  // Among them are dice faces 0 and 7, a pose that is not a number, a Field outside the board, and
  // moves such as a bid for which no auction is running.
  for (const Operation& lie : std::vector<Operation>{
           {OperationType{0}},
           {OperationType{9}},
           {OperationType{35}},
           {kPassTurn},
           {kBuyField},
           {kRollDice, 0, 3},
           {kRollDice, 3, 7},
           {kRollDice, 3, 4, 0, {Pose{{kNan, 0, 0}}}},
           {kOpenManagement, 64},
           {kOpenManagement, 7},
           {kChooseField, -1},
           {kChoosePartner, 6},
           {kPlayHeldCard, 6, 1},
           {kOpenFirmCard, 0, 2},
           {kAuctionBid, 500},
       }) {
    lies.push_back(EncodeOperation(number, lie));
  }
  // Each starts as a proper throw of 1 and 3 and has one key of its slot replaced: a number that
  // contradicts CurrentOperation, a type sent as a float, a face sent as text, and a list too
  // short for a pose.
  for (const auto& [key, value] : RoomProperties{{"OperationNum-", number + 1},
                                                 {"OperationType-", 2.0f},
                                                 {"Int2-", std::string("3")},
                                                 {"DiceTransform-", std::vector{0.0f}}}) {
    RoomProperties update = EncodeOperation(number, {kRollDice, 1, 3});
    update[key + std::to_string(number % 8)] = value;
    lies.push_back(update);
  }
  return lies;
}

/// Amounts that the gold exchange's bar cannot show, once the exchange is open.
std::vector<RoomProperties> FalseExchanges(int number) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  std::vector<RoomProperties> lies;
  // The tests give the player 50 Gold, worth 250 cheques, so 375 is too much. Then come an amount
  // below zero, one between the bar's steps, and a possible amount whose bar position is not a
  // number.
  for (const auto& [amount, bar] : {std::pair{375, 1.0f}, {-125, 0}, {120, 0}, {125, kNan}}) {
    lies.push_back(EncodeOperation(number, {kCloseGoldExchange, amount, 0, bar}));
  }
  return lies;
}

TEST(Channel, AMoveFromAnyoneButTheMoverIsDroppedAndTheGameGoesOn) {
  OnlineTable match(kOnlineGame, 3);
  match.Arrange([](Table& table) { table.Give(1, {kFirm}).Give(2, {7}).SetGold(1, 50); });
  Table &mover = match.At(1), &watcher = match.At(2), &third = match.At(3);
  int number = 0;
  const auto expect_dropped = [&](Table& sender, const RoomProperties& update) {
    const SavedGame before = watcher.state();
    sender.rooms().SetProperties(update);
    match.Settle();
    // Emptying the log here makes each check see the line of its own message only.
    EXPECT_THAT(std::exchange(watcher.log.lines, {}), ElementsAre(StartsWith("Dropped ")))
        << "number " << number;
    EXPECT_TRUE(watcher.state() == before && !watcher.scene().TradeInterface.shown());
  };

  // With the exchange open, its amounts are tried too.
  mover.Move(kOpenGoldExchange);
  // Opening the exchange used number 1. Every lie then carries the next number, as an honest move
  // would, so that it cannot be dropped merely for being old.
  ++number;
  match.Settle();
  ASSERT_TRUE(watcher.scene().ValutChangeInterface.shown());
  // The list is built anew for each lie, because the number and the slot are part of the message.
  for (std::size_t lie = 0; lie < Lies(0).size(); ++lie) expect_dropped(third, Lies(++number)[lie]);
  for (std::size_t lie = 0; lie < FalseExchanges(0).size(); ++lie) {
    expect_dropped(third, FalseExchanges(++number)[lie]);
  }
  // The move itself is sound and on offer; only its sender is wrong.
  expect_dropped(third, EncodeOperation(++number, {kCloseGoldExchange, 125}));
  // From the mover too: one that he has written already, and a false claim of a win.
  expect_dropped(mover, EncodeOperation(1, {kOpenDeal}));
  expect_dropped(mover, {{"Winner", 1}});
  EXPECT_EQ(Panel(watcher), "");
  EXPECT_TRUE(match.Agree());
}

/// The mover's own device has made the move already: one that refuses it could follow no further.
TEST(Channel, AMoveFromTheMoverThatADeviceRefusesEndsTheGameOnThatDeviceAlone) {
  std::vector<std::pair<bool, RoomProperties>> lies;
  for (const RoomProperties& lie : Lies(1)) lies.emplace_back(false, lie);
  // Opening the exchange takes number 1, so these follow as number 2.
  for (const RoomProperties& lie : FalseExchanges(2)) lies.emplace_back(true, lie);
  for (const auto& [in_exchange, lie] : lies) {
    SCOPED_TRACE(testing::PrintToString(lie));
    // Each lie ends the watcher's game, so the next one needs a new match.
    OnlineTable match(kOnlineGame, 2);
    match.Arrange([](Table& table) { table.SetGold(1, 50); });
    Table &mover = match.At(1), &watcher = match.At(2);
    if (in_exchange) {
      // Written straight to the room, like the lie after it, so the mover's own table does not act
      // on either.
      mover.rooms().SetProperties(EncodeOperation(1, {kOpenGoldExchange}));
      match.Settle();
      ASSERT_TRUE(watcher.scene().ValutChangeInterface.shown());
    }
    mover.rooms().SetProperties(lie);
    match.Wait(1);
    EXPECT_THAT(watcher.log.lines, ElementsAre(StartsWith("Refused ")));
    EXPECT_EQ(Panel(watcher), "The connection was lost!");
    match.Wait(10);
    EXPECT_TRUE(watcher.device().start_menu());
    // The mover plays on, with the computer in the seat that was left.
    EXPECT_TRUE(mover.state().match.ai[2] && !mover.state().play.over);
    EXPECT_THAT(mover.log.lines, IsEmpty());
  }
}

TEST(Channel, FalseCallsAreDropped) {
  OnlineTable match(kOnlineTeamGame, 3);
  match.Settle();
  Table &ann = match[0], &bob = match[1], &cid = match[2];
  const SavedGame before = cid.state();
  // Bob's calls are not his to make, and one has an unknown name. Ann's have wrong contents, such
  // as a speed of 0, one that is not a number, and one sent as an integer instead of a float.
  const std::vector<std::pair<Table*, RemoteCall>> lies{
      {&bob, {"Speed", {2.0f, true}}},
      {&bob, {"AddMaster", {std::string("Bob"), 2}}},
      {&bob, {"Dialog", {3}}},
      {&bob, {"TimeDefeat", {1, 2, std::string("Cid")}}},
      {&bob, {"SendRating", {5000, 1}}},
      {&bob, {"Explode"}},
      {&ann, {"Speed", {0.0f, true}}},
      {&ann, {"Speed", {std::numeric_limits<float>::quiet_NaN(), true}}},
      {&ann, {"Speed", {2, true}}},
      {&ann, {"Team", {std::vector{0, 1, 1, 1, 0, 0}}}},
      {&ann, {"StartGame", {3, 3}}},
      {&ann, {"SetMode", {5}}},
  };
  for (const auto& [sender, call] : lies) sender->rooms().Call(CallTarget::kOthers, call);
  ann.rooms().LoadScene("game");
  match.Settle();
  EXPECT_THAT(cid.log.lines, testing::Each(StartsWith("Dropped ")));
  // One line for each call and one for the scene. Without the count, an empty log would satisfy
  // the check above.
  EXPECT_EQ(cid.log.lines.size(), lies.size() + 1);
  EXPECT_TRUE(cid.state() == before);
  EXPECT_EQ(cid.device().time_scale(), Settings::kDefaultSpeed);
  EXPECT_TRUE(match.SkipTurn().Agree());
}

TEST(Channel, AStrangerMovesNothingAndIsClosedOut) {
  const auto match = MatchOpenedBy(2, kOnlineGame, 3);
  LeaveBoard((*match)[1]);
  struct Stranger : RoomListener {
    explicit Stranger(RoomClient& client) : rooms(client) {}
    void OnConnected() override { rooms.JoinRoom(Party::kMatchName); }
    void OnJoinedRoom() override {
      // Number 1 passes for the first move of the game and 99 for a huge gap. Neither may
      // surrender for a player or make a device believe that its connection is lost.
      rooms.SetProperties(EncodeOperation(1, {kPlayerSurrender}));
      rooms.SetProperties(EncodeOperation(99, {kPlayerSurrender}));
    }
    void OnLeftRoom(LeaveReason why) override { reason = why; }
    RoomClient& rooms;
    std::optional<LeaveReason> reason;
  } stranger(match->Wait(10).network.AddClient());
  // The delay slows the first device down, which gives the stranger time to join and write before
  // he is closed out.
  match->network.SetDelay((*match)[0].rooms(), 10);
  stranger.rooms.Listen(stranger);
  stranger.rooms.Connect(Party::kMatchName, "Mallory");
  // The comma polls first and tests afterwards; the stranger belongs to no Table, so his notices
  // are fetched here.
  match->RunUntil([&] { return stranger.rooms.Poll(), stranger.reason.has_value(); });
  EXPECT_EQ(stranger.reason, LeaveReason::kClosedOut);
  match->Wait(1);
  EXPECT_EQ(Panel((*match)[0]), "");

  match->Throw(1, 3).Move(kBuyField);
  // One line for each of the stranger's two messages and none for the real moves, which go through
  // although he had used number 1 before them.
  EXPECT_EQ((*match)[0].log.lines.size(), 2);
  EXPECT_EQ((*match)[0].Owner(kFirm), 1);
}

}  // namespace
}  // namespace corvanta
