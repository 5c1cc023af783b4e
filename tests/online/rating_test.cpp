/*
 * Plays rating matches between Ann and Bob, each with a computer ally, and checks who wins and
 * what the ratings become. The fixture brings both to the board with Ann to move; a test then
 * steers time, the network or the game state towards one ending. Most endings go through
 * ExpectWinner, which compares the end menus of both devices and afterwards the ratings in their
 * files. Setting turn.timer to 101 is how the tests make a device claim the match on time.
 */
#include "online/online_table.h"
#include "save/settings_file.h"

namespace corvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum OperationType;

constexpr int kSecond = Clock::kTicksPerSecond;

Settings Rated(int rating) {
  Settings settings = RegularsSettings();
  settings.rating = rating;
  return settings;
}

/// Ann stakes 10 points a round and Bob 50. It is Ann's first throw.
class Rating : public testing::Test {
 protected:
  // Runs after the member initialisers, so both players have been added before they meet.
  Rating() { match.Meet(PlayMode::kRatingMatch).LoadBoard().AwaitStart(); }
  // A fatal assertion cannot stand in a constructor. Here it also keeps the test body from running
  // with the wrong player to move.
  void SetUp() override { ASSERT_TRUE(ann.AwaitsTap()) << "the seed no longer seats Ann first"; }

  // Reads the rating from the device's files, not from the settings in its memory.
  static int Stored(Handset& handset) {
    return SettingsFile(handset.files, handset.log).LoadMenu()->rating;
  }

  /// "Name rating" for each human of the results, once the end menu has come.
  std::vector<std::string> Results(Handset& handset) {
    match.RunUntil([&] { return handset.scene().EndMenu.shown(); }, 60);
    std::vector<std::string> rows;
    for (const ResultRow& row : handset.scene().EndMenu.Result) {
      // Rows without a rating are left out, which leaves the two humans.
      if (!row.Rating.text().empty())
        rows.push_back(row.ResultName.text() + ' ' + row.Rating.text());
    }
    return rows;
  }

  // The winner gains what the loser staked. If Ann wins after one round, the ratings are 2050 and
  // 9950; if Bob wins after three, they are 1970 and 10030.
  void ExpectWinner(Handset& winner, int rounds = 1) {
    const int won_by_ann = rounds * (&winner == &ann ? 50 : -10);
    const std::string anns = "Ann " + std::to_string(2000 + won_by_ann);
    const std::string bobs = "Bob " + std::to_string(10'000 - won_by_ann);
    const auto table = &winner == &ann ? std::vector{anns, bobs} : std::vector{bobs, anns};
    EXPECT_EQ(Results(ann), table);
    EXPECT_EQ(Results(bob), table);
    const auto& rows = bob.scene().EndMenu.Result;
    EXPECT_EQ(rows[0].sprite(), "Victory");
    EXPECT_EQ(std::ranges::count(rows, "Victory", &ResultRow::sprite), 2) << "He and his ally";
    // A minute later the files must still hold the same result, so a late second booking would
    // show up.
    match.Wait(60);
    EXPECT_EQ(Stored(ann), 2000 + won_by_ann);
    EXPECT_EQ(Stored(bob), 10'000 - won_by_ann);
  }

  /// The computer on the human's own device plays for him until the condition holds.
  void PlayUntil(const std::function<bool()>& done) {
    match.RunUntil([&] {
      for (Table& table : match) {
        // The condition is tested again for each table, so no computer takes over once it holds.
        if (table.AwaitsTap() && !done())
          table.game().computer().TakeOver(table.state().play.myNum);
      }
      return done();
    });
  }

  // Must be declared before ann and bob, whose initialisers call Add on it. The seed 3 decides who
  // sits first.
  OnlineTable match{3};
  Table& ann = match.Add(Rated(2000));
  Table& bob = match.Add(Rated(10'000));
};

TEST_F(Rating, RunsAtTopSpeedWithTheOtherSideInItsOwnColours) {
  for (Table& table : match) {
    const GameState& state = table.state();
    const Seat opponent = (&table == &ann ? bob : ann).state().play.myNum;
    EXPECT_EQ(table.device().time_scale(), Settings::kMaxSpeed);
    EXPECT_TRUE(state.play.turbo);
    EXPECT_FALSE(table.scene().Menu.SpeedScroll.shown());
    // Colours belong to the device: both players see themselves in 1 and the other in 5, so the
    // two colour tables differ.
    EXPECT_EQ(state.players.color[state.play.myNum], 1);
    EXPECT_EQ(state.players.color[opponent], 5);
  }
}

TEST_F(Rating, TheStakesAreStoredAtOnceAndGrowFromTheSecondRoundOn) {
  for (const auto& [turn, stakes] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 3}}) {
    // Both stakes are already gone while the match is still open. Turns 1 and 2 cost one stake and
    // each later turn one more: at turn 4 Ann is down to 1970 and Bob to 9850.
    PlayUntil([&, turn = turn] { return bob.state().bank.turns[1] == turn; });
    EXPECT_EQ(Stored(ann), 2000 - 10 * stakes) << "turn " << turn;
    EXPECT_EQ(Stored(bob), 10'000 - 50 * stakes) << "turn " << turn;
  }
}

TEST_F(Rating, ASlowMoveCostsALifeAndTheThirdTheMatch) {
  const MoveTimer& timer = ann.scene().TimerInterface;
  match.Wait(14.5);
  EXPECT_FALSE(timer.TimerBackground.shown());
  // After 20.5 seconds the label shows 10, so a move has about 30 seconds. The next wait passes
  // that limit and costs the first life, Hurt[3].
  match.Wait(6);
  EXPECT_EQ(timer.TimerBackground.label.text(), "10");
  EXPECT_THAT(ann.audio.played, Contains("timer").Times(1));
  EXPECT_FALSE(bob.scene().TimerInterface.TimerBackground.shown());
  match.Wait(12);
  EXPECT_FALSE(timer.TimerBackground.shown() || timer.Hurt[3].shown() || ann.AwaitsTap());
  EXPECT_TRUE(timer.Hurt[2].shown());

  // She has her seat back for each new throw, and lets the time run out again.
  match.RunUntil([&] {
    if (bob.AwaitsTap()) bob.game().computer().TakeOver(bob.state().play.myNum);
    return ann.state().play.over;
  });
  // The same count as for the stored stakes: one less than the turn, but at least one.
  const int rounds = std::max(ann.state().bank.turns[1] - 1, 1);
  match.Wait(2);
  EXPECT_FALSE(timer.Hurt[1].shown());
  EXPECT_EQ(Panel(ann), "Player Ann receives a Technical Defeat!");
  EXPECT_EQ(Panel(bob), Panel(ann));
  ExpectWinner(bob, rounds);
}

TEST_F(Rating, ADoubleEarnsFreshTime) {
  match.Wait(20);
  // The two waits make 40 seconds, more than one move is allowed. Ann keeps all her lives only
  // because the double starts the time anew.
  match.Throw(2, 2).Move(kBuyField).Wait(20);
  EXPECT_TRUE(ann.AwaitsTap());
  EXPECT_TRUE(ann.scene().TimerInterface.Hurt[3].shown());
}

TEST_F(Rating, ADeviceThatFallsSilentLosesOnTime) {
  // Ann's game hangs while her connection lives.
  for (int tick = 0; tick < 47 * kSecond; ++tick) match.network.Tick(), bob.Tick();
  EXPECT_EQ(Panel(bob), "Player Ann receives a Technical Defeat!");
  // Ann's game runs again from here, and she must accept the defeat that Bob declared while it
  // hung.
  ExpectWinner(bob);
}

TEST_F(Rating, AMoveHeldUpOnOnesOwnLineIsNoSilence) {
  // Ann moves in time, but Bob hears of it only after his limit for silence has passed.
  match.Wait(25);
  // Bob hears of the move some 50 seconds after the start, later than the 47 within which a silent
  // opponent has lost.
  match.network.Pause(bob.rooms(), 25 * kSecond);
  // Move would settle the network first and so use up the pause; the bare tap leaves it in force.
  ann.TapOperation({kOpenDeal});
  match.Wait(28);
  EXPECT_FALSE(ann.state().play.over || bob.state().play.over);
  EXPECT_THAT(bob.log.lines, testing::IsEmpty());
  EXPECT_THAT(ann.log.lines, testing::IsEmpty());
}

class CrossedEndings : public Rating, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, CrossedEndings, testing::Values(0, 1));

TEST_P(CrossedEndings, TheClaimThatReachesTheServiceFirstDecidesForBoth) {
  Table& quicker = match[GetParam()];
  // Both delays are long enough for each side to claim before it hears the other. The claim with 2
  // seconds to travel arrives before the one with 3, and the slower side must give up its own
  // victory.
  match.network.SetDelay(quicker.rooms(), 2 * kSecond);
  match.network.SetDelay(match[1 - GetParam()].rooms(), 3 * kSecond);
  for (Table& table : match) table.state().turn.timer = 101;
  match.RunUntil([&] { return ann.state().play.over && bob.state().play.over; }, 7);
  ASSERT_EQ(Panel(ann) + Panel(bob), "") << "both have claimed, and neither has heard a claim";
  ExpectWinner(quicker);
}

TEST_F(Rating, AClaimOnTimeCanOvertakeAWinByTheRules) {
  match.Arrange([](Table& table) { table.state().bank.turns.fill(100); });
  match.Arrange([](Table& table) { table.state().bank.capital[1] = 50'000; });
  match.LandOn(kParkingField).Move(kFlipCard);
  // Ann's win at the turn limit is held on her line for ten seconds, while Bob's claim, made
  // later, gets through at once.
  match.network.Pause(ann.rooms(), 10 * kSecond);
  ann.TapOperation({kPassTurn});
  match.RunUntil([&] { return ann.state().play.over; }, 5);
  bob.state().turn.timer = 101;
  ExpectWinner(bob);
}

TEST_F(Rating, AtTheTurnLimitTheRicherSideWins) {
  match.Arrange([](Table& table) { table.state().bank.turns.fill(100); });
  match.Arrange([](Table& table) { table.state().bank.capital[1] = 50'000; });
  match.network.SetDelay(bob.rooms(), kSecond);
  match.SkipTurn().Wait(1);
  EXPECT_EQ(Panel(bob), "The maximum duration\nof the Match reached!\nWinner - Ann !");
  // One stake changes hands although the turn counters say 100, because those rounds were set and
  // not played.
  ExpectWinner(ann);
}

TEST_F(Rating, TheLastSideLeftWinsEvenIfOnlyItsComputerIsLeft) {
  const Seat bobs = bob.state().play.myNum;
  match.Arrange([&](Table& table) {
    // Seat 1 is Ann's, and she surrenders below. Her ally and Bob are ruined by debt, which leaves
    // Bob's computer ally as the last one in play.
    for (Seat seat = 2; seat <= 4; ++seat) {
      if (table.state().players.team[seat] == 1 || seat == bobs) table.SetCheques(seat, -9000);
    }
  });
  match.Move(kPlayerSurrender);
  PlayUntil([&] { return !Panel(ann).empty(); });
  EXPECT_EQ(Panel(ann), "Winner - Bob!");
  ExpectWinner(bob);
}

TEST_F(Rating, WhoeverIsCutOffLosesHisStakeEvenIfHeClaimsTheMatch) {
  ann.state().turn.timer = 101;
  match.RunUntil([&] { return ann.state().play.over; }, 1);
  // Cut off right after her claim, Ann counts as the one who left: Bob gains her 10 points and her
  // own file shows the loss.
  match.network.Pause(ann.rooms(), 60 * kSecond);
  match.RunUntil([&] { return !Panel(bob).empty(); });
  EXPECT_EQ(Panel(bob), "Player Ann leave the game!");
  EXPECT_THAT(Results(bob), ElementsAre("Bob 10010", "Ann 1990"));
  match.RunUntil([&] { return ann.device().start_menu(); });
  EXPECT_EQ(Stored(ann), 1990);
  EXPECT_EQ(Stored(bob), 10'010);
}

TEST_F(Rating, PhrasesReachTheOpponentAndFalseCallsDoNot) {
  const Seat anns = ann.state().play.myNum;
  for (const RemoteCall& lie : std::vector<RemoteCall>{{"Dialog", {10}},
                                                       {"Dialog", {-1}},
                                                       {"Speed", {1.5f, false}},
                                                       {"SendRating", {900'000, anns}},
                                                       {"TimeDefeat", {anns, 9, std::string()}}}) {
    ann.rooms().Call(CallTarget::kOthers, lie);
  }
  ann.rooms().SetProperties({{"Winner", 6}});
  match.Wait(1);
  // Five calls and one property make six refusals, each with a line of its own in Bob's log.
  EXPECT_EQ(bob.log.lines.size(), 6);
  EXPECT_FALSE(bob.scene().EnemyDialog.shown());

  ann.scene().DialogButton.Tap();
  // Phrase 9 is accepted, while 10 and -1 were refused above.
  ann.scene().DialogInterface.Dialog[9].Tap();
  match.Wait(1);
  EXPECT_EQ(bob.scene().EnemyDialog.text(), bob.device().texts().dialog[9]);
}

}  // namespace
}  // namespace corvanta
