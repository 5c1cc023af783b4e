/*
 * Drives the lobby of simulated handsets that share one network, and reads back what each screen
 * shows. A test adds handsets to a Party, taps their controls and then lets the party's time run,
 * because an answer from the service reaches a screen only as time passes. The handsets are called
 * Ann, Bob, Cid and Dan in the order in which they are added. The helpers turn player slots and
 * statistics columns into plain strings, so that a whole list is compared at once.
 */
#include "online/online_table.h"

namespace corvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum PlayMode;

LobbyPage& Lobby(Handset& handset) { return handset.menu().LobbyEnter; }

std::vector<std::string> Tokens(Handset& handset) {
  std::vector<std::string> names;
  for (const Label& slot : Lobby(handset).PlayerSlot) {
    if (slot.shown()) names.push_back(slot.text());
  }
  return names;
}

// In a rating room, column 1 holds the device owner's record and column 2 the opponent's.
std::vector<std::string> Column(Handset& handset, int column) {
  const Statistics& shown = Lobby(handset).StatisticList.Column[column];
  return {shown.Rank.text(), shown.Turn.text(), shown.Capital.text(), shown.Percent.text()};
}

TEST(Lobby, OnlyTheMasterOfAFullRoomCanStart) {
  Party party;
  Handset &ann = party.Add(), &bob = party.Add(), &cid = party.Add();
  party.Meet(kOnlineGame);
  EXPECT_THAT(Tokens(cid), ElementsAre("Ann", "Bob", "Cid"));
  EXPECT_TRUE(Lobby(ann).StartButton.InReach());
  // Times(1) fails on a second sound as well as on none, although three devices meet here.
  EXPECT_THAT(ann.audio.played, Contains("connect").Times(1));
  EXPECT_FALSE(Lobby(bob).StartButton.shown());
  EXPECT_EQ(bob.rooms().room()->properties.size(), 49);

  ann.device().Back();
  party.Wait(1);
  EXPECT_TRUE(Lobby(ann).controlPanel.CreateMatch.InReach());
  EXPECT_THAT(Tokens(ann), ElementsAre());
  EXPECT_THAT(Tokens(bob), ElementsAre("Bob", "Cid"));
  EXPECT_TRUE(Lobby(bob).waitLabel.shown());
  EXPECT_FALSE(Lobby(bob).StartButton.shown());

  // Ann's return fills the room again, but the start button stays with Bob: the role of master
  // does not go back to her.
  Lobby(ann).controlPanel.ConnectMatch.Tap();
  party.Wait(1);
  EXPECT_TRUE(Lobby(bob).StartButton.InReach());
}

TEST(Lobby, AnHeirWhoseMatchDoesNotFitTheRoomStartsAClassicGame) {
  Party party;
  Handset &ann = party.Add(), &bob = party.Add(), &cid = party.Add();
  // Bob's own choice, type 4, seats only two. It lies idle while Ann is master and matters once he
  // inherits a room of three, where the game falls back to kOnlineGame.
  Lobby(bob).controlPanel.MatchType[4].Tap();
  party.Meet(kOnlineTeamGame);
  ann.device().Back();
  Lobby(ann).controlPanel.ConnectMatch.Tap();
  party.Wait(1);
  Lobby(bob).StartButton.Tap();
  party.Wait(1).AwaitStart();
  EXPECT_EQ(cid.state().play.mode, kOnlineGame);
  EXPECT_EQ(cid.state().chips.activePlayers, 3);
}

TEST(Lobby, EachMatchTypeOffersOnlyTheSizesThatItCanSeat) {
  Party party;
  LobbyControls& controls = Lobby(party.Add()).controlPanel;
  controls.count[3].Tap();
  // The chosen size is starred.
  for (const auto& [type, sizes] : std::vector<std::pair<int, std::string>>{
           {0, "2 3 4 5* "}, {2, "3 4 5* "}, {1, "2* "}, {3, "2* "}, {4, "2* "}, {2, "3 4* 5 "}}) {
    // The entries build on each other, so their order matters. Type 2 keeps the 5 chosen before
    // it, but when it is tapped again after types that allow only 2, it moves to 4, as it cannot
    // seat two.
    controls.MatchType[type].Tap();
    std::string offered;
    for (const Toggle& size : controls.count) {
      if (size.interactable()) offered += std::to_string(size.number()) + (size.on() ? "* " : " ");
    }
    EXPECT_EQ(offered, sizes) << "match type " << type;
  }
}

TEST(Lobby, RemembersTheNames) {
  Party party;
  Handset& ann = party.Add();
  Lobby(ann).controlPanel.Rating.PlayerNick.Type("Ace");
  ann.Restart();
  const LobbyControls& controls = Lobby(ann).controlPanel;
  EXPECT_EQ(controls.PlayerName.text(), "Ann");
  EXPECT_EQ(controls.Rating.PlayerNick.text(), "Ace");
  EXPECT_EQ(controls.MatchName.text(), Party::kMatchName);
  EXPECT_EQ(ann.preferences.Get("RoomName"), Party::kMatchName);
}

TEST(Lobby, StoresANameWhenTheTypingPausesNotAtEveryKey) {
  Party party;
  Handset& ann = party.Add();
  InputField& nick = Lobby(ann).controlPanel.Rating.PlayerNick;
  for (const std::string typed : {"A", "Ac", "Ace"}) {
    nick.Type(typed);
    // The delay counts from the last key: 1.5 seconds after the first key nothing is stored yet.
    // The name must be there 1.5 seconds after the last one.
    party.Wait(0.5f);
    EXPECT_FALSE(ann.preferences.Get("PlayerNick")) << typed;
  }
  party.Wait(1);
  EXPECT_EQ(ann.preferences.Get("PlayerNick"), "Ace");
  // So does a tap that ends the typing.
  nick.Type("Aces");
  Lobby(ann).controlPanel.Rating.RatingButton.Tap();
  // No time passes between the tap and this check, so the tap itself must store the name.
  EXPECT_EQ(ann.preferences.Get("PlayerNick"), "Aces");
}

TEST(Lobby, EveryFailureIsToldAndBringsTheControlsBack) {
  // Three connections are enough for Ann, Bob and one more. Cid's failed attempts must give theirs
  // back, or Dan could not connect later on.
  Party party(1, {.connections = 3});
  Handset &ann = party.Add(), &bob = party.Add(), &cid = party.Add(), &dan = party.Add();
  LobbyControls& controls = Lobby(cid).controlPanel;
  const Texts& texts = cid.device().texts();
  // Returns the message that is left after one attempt. The tap must succeed, which also proves
  // that the failure before it brought the controls back.
  const auto answer_to = [&](Button& button) {
    EXPECT_TRUE(button.Tap());
    EXPECT_EQ(Lobby(cid).Connecting.text(), texts.connect);
    party.Wait(1);
    EXPECT_FALSE(Lobby(cid).progressLabel.shown());
    return Lobby(cid).Connecting.text();
  };

  party.network.SetReachable(false);
  EXPECT_EQ(answer_to(controls.Rating.RatingButton), texts.unreachable);
  party.network.SetReachable(true);
  // No room has been created yet, so there is nothing to join.
  EXPECT_EQ(answer_to(controls.ConnectMatch), texts.lost);

  CreateMatch(ann, kOnlineGame, 2);
  party.Wait(1);
  EXPECT_EQ(answer_to(controls.CreateMatch), texts.busy);
  Lobby(bob).controlPanel.ConnectMatch.Tap();
  party.Wait(1);
  EXPECT_EQ(answer_to(controls.ConnectMatch), texts.lost) << "the room is full";

  // A rating match draws its own room name, so it does not clash with Ann's room. Dan takes the
  // third connection, and Cid's next attempt is refused by the service itself.
  CreateMatch(dan, kRatingMatch, 2);
  party.Wait(1);
  EXPECT_EQ(answer_to(controls.ConnectMatch), texts.server);

  party.network.Drop(bob.rooms());
  party.Wait(1);
  EXPECT_EQ(Lobby(bob).Connecting.text(), texts.connectionLost);
  EXPECT_TRUE(Lobby(bob).controlPanel.ConnectMatch.InReach());
}

TEST(Lobby, BackCallsOffAConnectionThatHangs) {
  Party party;
  Handset& ann = party.Add();
  party.network.Pause(ann.rooms(), 5 * Clock::kTicksPerSecond);
  CreateMatch(ann, kOnlineGame, 2);
  ann.device().Back();
  // Waits beyond the five seconds of the pause, so that whatever was held up has come through
  // before the rooms are counted.
  party.Wait(6);
  EXPECT_TRUE(Lobby(ann).controlPanel.shown());
  EXPECT_EQ(party.network.service().room_count(), 0);
  // The first Back only called off the connection; this one leaves the lobby.
  ann.device().Back();
  EXPECT_TRUE(ann.menu().Title.shown());
}

TEST(Lobby, ATakenRatingRoomNameIsDrawnAgain) {
  // The same seed draws the same first name.
  const auto rating_room = [](const std::string& taken) {
    Party party;
    Handset &ann = party.Add(), &bob = party.Add();
    // Bob occupies the name with an ordinary match before Ann draws hers. "Friday" leaves her
    // first draw free; the second run takes exactly that draw away from her.
    Lobby(bob).controlPanel.MatchName.Type(taken);
    CreateMatch(bob, kOnlineGame, 2);
    party.Wait(1);
    CreateMatch(ann, kRatingMatch, 2);
    party.Wait(1);
    EXPECT_THAT(Tokens(ann), ElementsAre("Ann"));
    return ann.rooms().room()->name;
  };
  const std::string first = rating_room("Friday");
  EXPECT_THAT(rating_room(first),
              testing::AllOf(testing::StartsWith("Match "), testing::Ne(first)));
}

TEST(Lobby, RatingOpponentsSeeEachOthersRecords) {
  Settings veteran = RegularsSettings();
  veteran.rating = 9000;
  veteran.turns = 57;
  veteran.capital = 31'000;
  std::fill_n(veteran.achivment.begin() + 1, 8, true);
  Party party;
  Handset &ann = party.Add(veteran), &bob = party.Add();
  party.Meet(kRatingMatch);
  const auto& rank = ann.device().texts().rank;
  EXPECT_THAT(Column(ann, 1), ElementsAre(rank[2], "57", "31000", "25"));
  EXPECT_THAT(Column(bob, 1), ElementsAre(rank[0], "", "", ""));
  // Each record is compared across the devices, so what the opponent sees must equal what the
  // owner sees.
  EXPECT_EQ(Column(bob, 2), Column(ann, 1));
  EXPECT_EQ(Column(ann, 2), Column(bob, 1));

  bob.device().Back();
  party.Wait(1);
  EXPECT_THAT(Column(ann, 2), ElementsAre("", "", "", ""));
  EXPECT_FALSE(Lobby(ann).StartButton.shown());
}

TEST(Lobby, NobodyGetsIntoAGameThatHasBegun) {
  OnlineTable match(kOnlineGame, 3);
  // Cid's leaving means that the refusal below cannot be put down to three players still being at
  // the board.
  LeaveBoard(match[2]);
  Handset& late = match.Wait(1).Add();
  Lobby(late).controlPanel.ConnectMatch.Tap();
  match.Wait(1);
  EXPECT_EQ(Lobby(late).Connecting.text(), late.device().texts().lost);
  EXPECT_THAT(Panel(match[0]), testing::Not(testing::HasSubstr("Dan")));
}

}  // namespace
}  // namespace corvanta
