/*
 * Follows online games from the full room to the first move, and checks that the devices begin the
 * same game or go back to the start menu. Meet gathers the players, LoadBoard takes them to the
 * board, and AwaitStart lets the start run its course. The master's device decides mode, style and
 * pace, and the others take these over from its calls. The tests disturb this path with leavers,
 * odd names and calls that come at the wrong step or with wrong values.
 */
#include "online/online_table.h"
#include "ui/board_style.h"

namespace corvanta {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using enum PlayMode;

/// "Name team" for every seat, with a star where this device's computer plays.
std::vector<std::string> Seats(Handset& handset) {
  const GameState& state = handset.state();
  std::vector<std::string> seats;
  // Seats count from 1, so entry 0 of the tables is passed over.
  for (Seat seat = 1; seat <= state.chips.activePlayers; ++seat) {
    seats.push_back(state.players.PlayerName[seat] + ' ' +
                    std::to_string(state.players.team[seat]) + (state.match.ai[seat] ? "*" : ""));
  }
  return seats;
}

// The expected lists differ by device. Computer players are named from the viewer's side, so Ann's
// "Ally 1" is Bob's "Enemy 1", and the stars appear only on the master, whose device plays for all
// of them.
TEST(Start, TheMastersModeSeatsEveryoneWhateverTheOthersHadPicked) {
  struct Case {
    PlayMode mode;
    int humans;
    std::vector<std::string> on_master, on_second;
  };
  const std::vector<std::string> five{"Ann 1", "Bob 1", "Cid 2", "Dan 2", "Eve 2"};
  for (const Case& test : std::vector<Case>{
           {kOnlineGame, 3, {"Ann 0", "Bob 0", "Cid 0"}, {"Ann 0", "Bob 0", "Cid 0"}},
           {kOnlineTeamGame, 5, five, five},
           {kOnlineVsTwoComputers,
            2,
            {"Ann 1", "Bob 1", "Enemy 2*", "Rival 2*"},
            {"Ann 1", "Bob 1", "Enemy 2", "Rival 2"}},
           {kOnlineVsThreeComputers,
            2,
            {"Ann 1", "Bob 1", "Enemy 2*", "Rival 2*", "Opponent 2*"},
            {"Ann 1", "Bob 1", "Enemy 2", "Rival 2", "Opponent 2"}},
           {kOnlineWithAllies,
            2,
            {"Ann 1", "Ally 1*", "Bob 2", "Enemy 2*"},
            {"Ann 1", "Enemy 1", "Bob 2", "Ally 2"}},
           {kRatingMatch,
            2,
            {"Ann 1", "Ally 1*", "Bob 2", "Enemy 2*"},
            {"Ann 1", "Enemy 1", "Bob 2", "Ally 2"}},
       }) {
    SCOPED_TRACE(static_cast<int>(test.mode));
    OnlineTable match;
    // Each device picks type 1 for itself, so a mode taken from a player's own lobby instead of
    // the master's would show.
    while (match.size() < test.humans)
      match.Add().menu().LobbyEnter.controlPanel.MatchType[1].Tap();
    match.Meet(test.mode).LoadBoard().AwaitStart();
    // The order of the seats is left open; only names, teams and who plays for them are compared.
    EXPECT_THAT(Seats(match[0]), UnorderedElementsAreArray(test.on_master));
    EXPECT_THAT(Seats(match[1]), UnorderedElementsAreArray(test.on_second));
    // Settling comes first, since a move that has reached only some of the devices would make
    // their states differ.
    EXPECT_TRUE(match.Settle().Agree());

    const GameState& second = match[1].state();
    EXPECT_EQ(second.play.mode, test.mode);
    EXPECT_EQ(second.match.coop, test.mode != kOnlineGame);
    EXPECT_EQ(second.players.PlayerName[second.play.myNum], "Bob");
    for (Table& table : match) {
      EXPECT_EQ(table.AwaitsTap(), table.state().play.myNum == 1);
      EXPECT_FALSE(table.scene().Fade.shown());
      EXPECT_THAT(table.log.lines, IsEmpty());
    }
  }
}

TEST(Start, TheMasterSetsTheStyleAndThePace) {
  Settings brisk = RegularsSettings();
  brisk.speed = 2;
  brisk.achivment[kTurboOn] = true;
  ChooseStyle(brisk, BoardStyle::kDepression);
  OnlineTable match;
  Handset &ann = match.Add(brisk), &bob = match.Add();
  match.Meet(kOnlineGame).LoadBoard().AwaitStart().Wait(1);
  EXPECT_EQ(bob.scene().Style.sprite(), "depression");
  EXPECT_EQ(bob.device().time_scale(), 2);
  EXPECT_TRUE(bob.state().play.turbo);
  // The pace is the master's to set, so Bob has no slider of his own.
  EXPECT_FALSE(bob.scene().Menu.SpeedScroll.shown());

  ann.scene().MainMenuButton.Tap();
  ann.scene().Menu.SpeedScroll.Drag(0);
  ann.scene().Menu.TurboButton.Tap();
  ann.scene().Menu.Resume.Tap();
  match.Wait(1);
  EXPECT_EQ(bob.device().time_scale(), Settings::kMinSpeed);
  EXPECT_FALSE(bob.state().play.turbo);
  // The master's pace holds for the game only and leaves Bob's own setting as it was.
  EXPECT_EQ(bob.device().settings().speed, Settings::kDefaultSpeed);
}

TEST(Start, NamesAreOneShortLineAndNeverEmpty) {
  OnlineTable match;
  // A name of blanks counts as empty, and the player appears as "Player" with his seat number.
  match.Add().menu().LobbyEnter.controlPanel.PlayerName.Type("  ");
  Handset& bob = match.Add();
  CreateMatch(match[0], kOnlineGame, 2);
  match.Wait(1);
  bob.menu().LobbyEnter.controlPanel.ConnectMatch.Tap();
  // Connecting directly hands over a name that has not passed through the input field. The line
  // break becomes a space and the result is cut to 24 characters: the 7 of "Bob the" and 17
  // exclamation marks.
  bob.rooms().Connect(Party::kMatchName, "Bob\nthe" + std::string(100, '!'));
  match.Wait(1).LoadBoard().AwaitStart();
  const GameState& state = match[0].state();
  EXPECT_EQ(state.players.PlayerName[bob.state().play.myNum], "Bob the" + std::string(17, '!'));
  EXPECT_EQ(state.players.PlayerName[state.play.myNum],
            "Player " + std::to_string(state.play.myNum));
}

TEST(Start, ALeaverSendsTheOthersBackIfTheGameCannotBegin) {
  struct Case {
    const char* what;
    PlayMode mode;
    int humans, leaver;
    bool registered;
  };
  for (const Case& test : {Case{"one who has not registered", kOnlineGame, 3, 2, false},
                           Case{"a master who has not heard the others", kOnlineGame, 3, 0, false},
                           Case{"the only opponent", kOnlineGame, 2, 1, true},
                           Case{"the master of a rating match", kRatingMatch, 2, 0, true}}) {
    SCOPED_TRACE(test.what);
    OnlineTable match;
    while (match.size() < test.humans) match.Add();
    match.Meet(test.mode).LoadBoard();
    // This second lets the players register. Without it the connection drops while registration is
    // still open.
    if (test.registered) match.Wait(1);
    match.network.Drop(match[test.leaver].rooms());
    match.Wait(1);
    // Picks a device that stays: index 1 if the leaver is 0 or 2, and index 0 if it is 1.
    EXPECT_THAT(Panel(match[1 - test.leaver % 2]), testing::EndsWith(" leave the game!"));
    match.Wait(10);
    for (Table& table : match) {
      EXPECT_TRUE(table.device().start_menu());
      // A rating match that does not begin costs nobody a stake, not even the one who left.
      EXPECT_EQ(table.device().settings().rating, Settings::kDefaultRating);
    }
    EXPECT_EQ(match.network.service().connection_count(), 0);
  }
}

TEST(Start, AMasterWhoFindsTooFewAtTheBoardGoesBack) {
  OnlineTable match;
  while (match.size() < 3) match.Add();
  match.Meet(kOnlineTeamGame);
  match.network.Drop(match[2].rooms());
  // Tapped before any time has passed, so Ann's lobby still shows a full room although Cid is
  // gone.
  match[0].menu().LobbyEnter.StartButton.Tap();
  match.RunUntil([&] { return match[1].device().game(); }).Wait(15);
  for (Table& table : match) EXPECT_TRUE(table.device().start_menu());
}

TEST(Start, ANewMasterBeginsTheGameOfThoseWhoAreSeated) {
  OnlineTable match;
  while (match.size() < 3) match.Add();
  // The extra second gets everyone seated before the master leaves; the game can then begin with a
  // computer in her place.
  match.Meet(kOnlineGame).LoadBoard().Wait(1);
  const Seat anns = match[0].state().play.myNum;
  LeaveBoard(match[0]);
  match.AwaitStart();
  EXPECT_TRUE(match.Settle().Agree());
  // Only the new master's computer plays for Ann's seat. If Cid's device did so too, both would
  // move for it.
  EXPECT_TRUE(match[1].state().match.ai[anns]);
  EXPECT_FALSE(match[2].state().match.ai[anns]);
}

TEST(Start, AMastersFalseCallsAreDropped) {
  const DeckOrder whole = UnshuffledDeck();
  const std::vector<int> deck(whole.begin(), whole.end());
  std::vector<int> doubled = deck;
  doubled[3] = 4;
  // Each table is sent while the receiver is at the step that it would belong to.
  const std::vector<std::vector<RemoteCall>> lies{
      {{"SetMode", {1}}, {"SetMode", {7}}, {"SetMode", {5.0f}}, {"SetMode"}, {"Note"}},
      {{"StartReg", {1, 1, 3, 4, 5}}, {"StartReg", {1, 3, 2, 4, 5}}, {"StartGame", {2, 2}}},
      {{"AddOther", {std::string("X"), 9, 1}}, {"AddOther", {std::string("X"), 1, 6}}, {"Note"}},
      {},
      {{"GetChance", {deck, doubled}},
       {"GetChance", {std::vector{0}, deck}},
       {"ChangeStyle", {6}},
       {"StartGame", {5, 2}},
       {"SetMode", {6}}}};
  // One valid call for each step, sent after the false calls of the same index. StartGame with 2
  // and 2 stands in both tables: it is refused during registration and accepted at the end, so the
  // moment counts as well as the values.
  const std::vector<RemoteCall> truths{{"SetMode", {5}},
                                       {"StartReg", {2, 1, 3, 4, 5}},
                                       {"AddOther", {std::string("Ann"), 1, 1}},
                                       {"AddOther", {std::string("Bob"), 2, 2}},
                                       {"StartGame", {2, 2}}};
  OnlineTable match;
  RoomClient& master = match.Add().rooms();
  Handset& bob = match.Add();
  match.Meet(kOnlineGame);
  // Takes the room to the board through the room client, so that Bob hears only the calls sent by
  // this test.
  master.LoadScene("game");
  // From here on, Ann's own game does not run.
  const auto deliver = [&] {
    for (int tick = 0; tick < 5; ++tick) match.network.Tick(), bob.Tick();
  };
  deliver();
  for (std::size_t step = 0; step < truths.size(); ++step) {
    // The false calls go first, while Bob still waits for the true one; the other way round he
    // would have moved on to the next step.
    for (const RemoteCall& lie : lies[step]) master.Call(CallTarget::kOthers, lie);
    master.Call(CallTarget::kOthers, truths[step]);
    deliver();
    // The log is emptied at each step, so a refusal that is missing or one too many is reported
    // where it happened.
    EXPECT_EQ(std::exchange(bob.log.lines, {}).size(), lies[step].size()) << "step " << step;
  }
  // The true calls alone must be enough to bring Bob to his first move.
  EXPECT_TRUE(bob.AwaitsTap());
  bob.Audit();
}

}  // namespace
}  // namespace corvanta
