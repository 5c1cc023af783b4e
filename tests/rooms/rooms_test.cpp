// The service and its clients together, as the game sees them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <deque>
#include <limits>

#include "platform/clock.h"
#include "platform/random.h"
#include "rooms/diary.h"
#include "support/memory_rooms.h"

namespace corvanta {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

constexpr int kSecond = Clock::kTicksPerSecond;

struct Guest : Diary {
  // The client is handed this object as its listener, so a Guest must stay at one address while it
  // is in use.
  explicit Guest(RoomClient& client) : client(client) { client.Listen(*this); }
  RoomClient& client;
};

class Rooms : public testing::Test {
 protected:
  // Notices reach the diaries in Poll, so a test sees nothing new until it runs. The two ticks of
  // the default are enough for a request and its answer when no delay is set.
  void Run(int ticks = 2) {
    for (int tick = 0; tick < ticks; ++tick) {
      network_.Tick();
      for (Guest& guest : guests_) guest.client.Poll();
    }
  }

  Guest& Connect(const std::string& nickname) {
    Guest& guest = guests_.emplace_back(network_.AddClient());
    guest.client.Connect("key", nickname);
    Run();
    // Taking this line here lets the diaries in the tests begin with whatever comes after
    // connecting.
    EXPECT_EQ(guest.Take(), "connected");
    return guest;
  }

  Guest& Create(const std::string& nickname, const std::string& room, RoomOptions options) {
    Guest& guest = Connect(nickname);
    guest.client.CreateRoom(room, std::move(options));
    Run();
    return guest;
  }

  Guest& Join(const std::string& nickname, const std::string& room = "den") {
    Guest& guest = Connect(nickname);
    guest.client.JoinRoom(room);
    Run();
    return guest;
  }

  std::string JoinRandom() {
    Guest& guest = Connect("Stranger");
    guest.client.JoinRandomRoom();
    Run();
    // Gives the name of the room found or, if there was none, the diary's words for the failure.
    // The stranger stays in the room and keeps his place filled.
    return guest.client.room() ? guest.client.room()->name : guest.Take();
  }

  /// Ann, Bob and Cy in a room for four, with nothing in their diaries.
  std::tuple<Guest&, Guest&, Guest&> Three() {
    Guest& ann = Create("Ann", "den", {.max_players = 4});
    Guest& bob = Join("Bob");
    Guest& cy = Join("Cy");
    for (Guest& guest : guests_) guest.Take();
    return {ann, bob, cy};
  }

  // Declared before the guests, and so destroyed after them, since they hold references to its
  // clients.
  MemoryRooms network_;
  // A deque does not move its elements when it grows at the end, so the references given out and
  // the registered listeners stay valid.
  std::deque<Guest> guests_;
};

TEST_F(Rooms, PlayersMeetByNameAndEachFailureHasItsReason) {
  Guest& ann = Create("Ann", "den", {.max_players = 2, .properties = {{"a", 1}}});
  Guest& bob = Join("Bob", "attic");
  // Neither failure ends Bob's connection: after "not found" and "name taken" he can still join
  // the room.
  bob.client.CreateRoom("den", {});
  Run();
  bob.client.JoinRoom("den");
  Run();
  EXPECT_EQ(ann.Take(), "joined, Bob entered");
  EXPECT_EQ(bob.Take(), "not found, name taken, joined");
  EXPECT_EQ(Join("Cy").Take(), "room full");

  const Room& room = *bob.client.room();
  EXPECT_EQ(room.players, (std::vector<RoomPlayer>{{1, "Ann"}, {2, "Bob"}}));
  EXPECT_EQ(room.players, ann.client.room()->players);
  EXPECT_EQ(room.properties, (RoomProperties{{"a", 1}}));
  EXPECT_TRUE(room.full() && ann.client.is_master() && !bob.client.is_master());

  network_.SetReachable(false);
  // Connecting anew gives up the old connection even though the new one fails, which is why Ann
  // sees him leave.
  bob.client.Connect("key", "Bob");
  Run();
  EXPECT_EQ(bob.Take(), "unreachable");
  EXPECT_FALSE(bob.client.connected());
  EXPECT_EQ(ann.Take(), "Bob left");
}

TEST_F(Rooms, ARandomJoinFindsTheOldestVisibleRoomThatStillWaits) {
  Create("Ann", "named", {});
  EXPECT_EQ(JoinRandom(), "no random room");
  // Three rooms must be passed over: "named" is not visible, "playing" has loaded a scene and
  // "abandoned" has lost its only player.
  Create("Bob", "playing", {.visible = true}).client.LoadScene("game");
  Create("Cy", "abandoned", {.visible = true}).client.Disconnect();
  Guest& dee = Create("Dee", "older", {.visible = true});
  Create("Eve", "newer", {.visible = true});
  // These rooms hold two, so the first stranger fills "older" and the second has to go to "newer".
  // Once Dee leaves, "older" has a place again.
  EXPECT_EQ(JoinRandom(), "older");
  EXPECT_EQ(JoinRandom(), "newer");
  EXPECT_EQ(JoinRandom(), "no random room");
  dee.client.Disconnect();
  EXPECT_EQ(JoinRandom(), "older");
}

TEST_F(Rooms, TheLongestPresentSucceedsTheMasterAndTheLastLeaverEndsTheRoom) {
  auto [ann, bob, cy] = Three();
  // There is no run between the call and the disconnect. The call must still arrive, before the
  // notice that she left and with her star as master.
  ann.client.Call(CallTarget::kOthers, {"Farewell"});
  ann.client.Disconnect();
  Run();
  EXPECT_EQ(ann.Take(), "disconnected");
  EXPECT_EQ(cy.Take(), "Farewell by 1*, Ann left");
  EXPECT_TRUE(bob.client.is_master());
  EXPECT_EQ(cy.client.room()->master, 2);

  Guest& dee = Join("Dee");
  // Actor 1 is free again, but numbers are not given out twice: Dee gets 4. The lowest number
  // present is therefore the longest in the room.
  EXPECT_EQ(dee.client.room()->me, 4);
  for (Guest* guest : {&bob, &cy, &dee}) guest->client.Disconnect();
  Run();
  EXPECT_EQ(network_.service().room_count(), 0);
  EXPECT_EQ(network_.service().connection_count(), 0);
}

TEST_F(Rooms, CallsReachTheirTargetsOnceAndTheSenderAtOnce) {
  auto [ann, bob, cy] = Three();
  ann.client.Call(CallTarget::kMaster, {"Self"}, Buffered::kYes);
  bob.client.Call(CallTarget::kAll, {"All"}, Buffered::kYes);
  bob.client.Call(CallTarget::kOthers, {"Others"});
  cy.client.Call(CallTarget::kMaster, {"Master"}, Buffered::kYes);
  // These two lines are read before the network has run, so a sender who is among the targets gets
  // his own call at once and not a second time later.
  EXPECT_EQ(ann.Take(), "Self by 1*");
  EXPECT_EQ(bob.Take(), "All by 2");
  Run();
  EXPECT_EQ(ann.Take(), "All by 2, Others by 2, Master by 3");
  EXPECT_EQ(bob.Take(), "");
  EXPECT_EQ(cy.Take(), "All by 2, Others by 2");
  // Of the three buffered calls only the one to all is replayed. The calls meant for the master
  // stay with the master of that time.
  EXPECT_EQ(Join("Dee").Take(), "joined, All by 2");
}

TEST_F(Rooms, ACallThatTheBufferCannotHoldIsStillPassedOn) {
  auto [ann, bob, cy] = Three();
  const std::string large(7000, 'x');
  for (int i = 0; i < 4; ++i)
    bob.client.Call(CallTarget::kOthers, {"Fill", {large}}, Buffered::kYes);
  Run();
  // Bob's four calls already hold 28000 characters. Ann's does not fit beside them, so Bob hears
  // it now but Dee, who joins later, does not.
  ann.client.Call(CallTarget::kOthers, {"Over", {large}}, Buffered::kYes);
  Run();
  EXPECT_EQ(bob.Take(), "Over by 1*");
  EXPECT_EQ(Join("Dee").Take(), "joined, Fill by 2, Fill by 2, Fill by 2, Fill by 2");
}

TEST_F(Rooms, ACallToTheMasterFindsHisSuccessor) {
  auto [ann, bob, cy] = Three();
  network_.Drop(ann.client);
  // Bob has not yet heard that Ann is gone. The service settles who is master when the call
  // arrives, so it comes back to Bob himself.
  bob.client.Call(CallTarget::kMaster, {"Hello"});
  Run();
  EXPECT_EQ(ann.Take(), "lost");
  EXPECT_EQ(bob.Take(), "Ann left, Hello by 2*");
}

TEST_F(Rooms, ValuesArriveExactly) {
  auto [ann, bob, cy] = Three();
  Random random(1);
  // The fraction, the smallest positive float and infinity would suffer if floats were sent as
  // rounded decimal text.
  std::vector<float> floats{0.3f, 1e-45f, std::numeric_limits<float>::infinity()};
  for (int i = 0; i < 200; ++i) floats.push_back(random.Value() * 50 - 25);
  // The text holds a quote, a backslash, a line break and a zero byte, which the s suffix keeps.
  // The empty vectors must come back with their own element types for the calls to be equal.
  const RemoteCall call{"Every",
                        {true, INT_MIN, 1.0f, "Юля \"\\\n\0 🎲"s, std::vector<int>{},
                         std::vector<float>{}, std::vector{INT_MAX}, floats}};
  ann.client.Call(CallTarget::kOthers, call);
  // A NaN is not equal even to itself, so it would break the comparison of calls. It travels as a
  // property and is compared by its bits.
  ann.client.SetProperties({{"odd", std::bit_cast<float>(0xFFC00123u)}});
  Run();
  EXPECT_EQ(bob.last_call, call);
  EXPECT_EQ(std::bit_cast<unsigned>(std::get<float>(cy.client.room()->properties.at("odd"))),
            0xFFC00123u);
}

TEST_F(Rooms, LongNamesAreCutBetweenCharacters) {
  std::string name = "x";
  for (int i = 0; i < 100; ++i) name += "я";
  Create(name, name, {});
  const Room* room = Join("Bob", name).client.room();
  ASSERT_TRUE(room);
  // The single x shifts the two-byte letters, so the byte limit falls in the middle of one. That
  // letter is dropped whole, and the name ends one byte short. Bob passes the full name and still
  // finds the room, as his request is cut in the same way.
  EXPECT_EQ(room->players[0].nickname, name.substr(0, kMaxRoomNameBytes - 1));
}

TEST_F(Rooms, CrossingUpdatesComeInOneOrderForAll) {
  auto [ann, bob, cy] = Three();
  network_.SetDelay(ann.client, 10);
  // Ann sends first, but her delay lets Bob's update reach the service before hers. She too must
  // see his first, so her own change cannot be reported to her early. The later one wins for "a",
  // and "c" is untouched by it.
  ann.client.SetProperties({{"a", 1}, {"b", 1}});
  bob.client.SetProperties({{"a", 2}, {"c", 2}});
  Run(30);
  for (Guest* guest : {&ann, &bob, &cy}) EXPECT_EQ(guest->Take(), "set a c by 2, set a b by 1*");
  const RoomProperties expected{{"a", 1}, {"b", 1}, {"c", 2}};
  EXPECT_EQ(bob.client.room()->properties, expected);
  EXPECT_EQ(Join("Dee").client.room()->properties, expected);
}

TEST_F(Rooms, TokensReachLatecomersAndGoWithTheirOwner) {
  auto [ann, bob, cy] = Three();
  ann.client.CreateToken("hat");
  bob.client.CreateToken("boot");
  Run();
  bob.client.Disconnect();
  Run();
  // The token goes before its owner does, so a listener can still look Bob up when the boot
  // disappears.
  EXPECT_EQ(ann.Take(), "+hat, +boot, -boot, Bob left");
  EXPECT_EQ(Join("Dee").Take(), "joined, +hat");
}

TEST_F(Rooms, WhatFollowsASceneLoadWaitsForTheNextScene) {
  auto [ann, bob, cy] = Three();
  ann.client.Call(CallTarget::kOthers, {"Lobby"}, Buffered::kYes);
  ann.client.LoadScene("game");
  ann.client.Call(CallTarget::kOthers, {"Board"}, Buffered::kYes);
  cy.client.Disconnect();
  // A full second is far more than delivery needs, which shows that the later notices are held
  // back and not merely slow.
  Run(kSecond);
  EXPECT_EQ(ann.Take(), "load game");
  EXPECT_EQ(bob.Take(), "Lobby by 1*, load game");
  // The room as Bob's client shows it waits too: Cy has gone, but his leaving has not been handed
  // out yet.
  EXPECT_EQ(bob.client.room()->players.size(), 3);

  Diary board;
  // A new listener takes the place of the old scene. What was held back then arrives in its
  // original order.
  bob.client.Listen(board);
  bob.client.StopListening(bob);
  Run();
  EXPECT_EQ(board.Take(), "Board by 1*, Cy left");

  Guest& late = Join("Dee");
  // Loading the scene empties the buffer, so the call from the lobby is not replayed. The scene
  // itself is part of the room and brings no separate notice.
  EXPECT_EQ(late.Take(), "joined, Board by 1*");
  EXPECT_EQ(late.client.room()->scene, "game");
}

TEST_F(Rooms, OnlyTheMasterLoadsScenesAndClosesPlayersOut) {
  auto [ann, bob, cy] = Three();
  bob.client.LoadScene("game");
  bob.client.CloseOut(3);
  Run();
  // Ann names herself, then an actor who does not exist, then Bob. Only the last has any effect.
  for (const int actor : {1, 99, 2}) ann.client.CloseOut(actor);
  Run();
  EXPECT_EQ(bob.Take(), "closed out");
  EXPECT_EQ(cy.Take(), "Bob left");
  EXPECT_EQ(ann.Take(), "Bob left");
  EXPECT_THAT(network_.log(), Contains(HasSubstr("not the master")).Times(2));
}

TEST_F(Rooms, APauseIsSurvivedButSilenceIsNoticedWithin45Seconds) {
  auto [ann, bob, cy] = Three();
  Run(4 * kSecond);
  // Bob's pause is short enough to survive and Cy's is not. After 29 seconds both are still silent
  // and nobody has been told anything.
  network_.Pause(bob.client, 30 * kSecond);
  network_.Pause(cy.client, 60 * kSecond);
  bob.client.Call(CallTarget::kMaster, {"Late"});
  ann.client.Call(CallTarget::kOthers, {"Early"});
  Run(29 * kSecond);
  EXPECT_TRUE(ann.empty() && bob.empty());
  // Now 41 seconds have passed since the pauses began. Bob is back and his call was delivered
  // late, while Cy has been given up.
  Run(12 * kSecond);
  EXPECT_EQ(ann.Take(), "Late by 2, Cy left");
  EXPECT_EQ(bob.Take(), "Early by 1*, Cy left");
  // This makes 61 seconds, one more than Cy's pause, so he wakes, reads what had been waiting for
  // him and learns that he was lost.
  Run(20 * kSecond);
  EXPECT_EQ(cy.Take(), "Early by 1*, lost");
  EXPECT_TRUE(network_.quiet());
}

TEST(FullServer, TurnsNewcomersAway) {
  MemoryRooms network({.connections = 1});
  Guest ann(network.AddClient());
  Guest bob(network.AddClient());
  // Ann must be connected before Bob tries, since she takes the only place.
  for (Guest* guest : {&ann, &bob}) {
    guest->client.Connect("key", "");
    network.Tick();
    guest->client.Poll();
  }
  EXPECT_EQ(ann.Take(), "connected");
  EXPECT_EQ(bob.Take(), "server full");
  EXPECT_FALSE(bob.client.connected());
}

}  // namespace
}  // namespace corvanta
