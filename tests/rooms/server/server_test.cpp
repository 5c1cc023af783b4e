// The real server, over real sockets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <thread>

#include "rooms/server/bare_socket.h"
#include "rooms/server/child_process.h"
#include "rooms/wire.h"

namespace corvanta {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// The quotes are part of the match, so "joined" does not match a longer type. An ended connection,
// which Receive reports as nothing, fails the match too.
auto Is(const std::string& type) { return Optional(HasSubstr(R"("type":")" + type + '"')); }

/// A client in the room "den", which the first of them creates.
struct Player : BareSocket {
  // Once constructed, the player is in the room, with the welcome and the answer to its request
  // already read. What a test receives next is therefore news from later on.
  Player(const RoomServerProcess& server, wire::Request request) : BareSocket(server.port()) {
    EXPECT_THAT(Receive(), Is("welcome"));
    Send(wire::Encode(std::move(request)));
    EXPECT_THAT(Receive(), Is("joined"));
  }
};

const wire::Create kCreate{"den", "Host", {.max_players = 8}};
const wire::Join kJoin{"den", "Guest"};

TEST(Server, ABadMessageClosesThatConnectionAlone) {
  RoomServerProcess server;
  Player host(server, kCreate);
  const std::string good = wire::Encode(wire::CreateToken{});
  const std::function<void(Player&)> offences[] = {
      [&](Player& guest) { guest.Send("{not json"); },
      [&](Player& guest) { guest.Send("\xff\xfe"); },
      [&](Player& guest) { guest.Send(good, BareSocket::Opcode::kBinary); },
      [&](Player& guest) { guest.Send(good + std::string(9000, ' ')); },
      [&](Player& guest) { guest.SendBytes("no frame at all"); },
      [&](Player& guest) {
        for (int ping = 0; ping < 2000; ++ping) guest.Send("", BareSocket::Opcode::kPing);
      },
  };
  for (const auto& offend : offences) {
    {
      Player guest(server, kJoin);
      offend(guest);
      // Had the server kept the connection, this valid request would be answered with a text and
      // Receive would not come back empty.
      guest.Send(good);
      EXPECT_EQ(guest.Receive(), std::nullopt);
    }
    // Reading both events in each round shows that the host stayed connected, and leaves nothing
    // queued before the final check.
    EXPECT_THAT(host.Receive(), Is("player_entered"));
    EXPECT_THAT(host.Receive(), Is("player_left"));
  }
  host.Send(good);
  EXPECT_THAT(host.Receive(), Is("token_created"));
}

TEST(Server, DropsAClientThatDoesNotRead) {
  RoomServerProcess server;
  Player deaf(server, kCreate);
  Player witness(server, kJoin);
  const std::string large =
      wire::Encode(wire::Call{.target = CallTarget::kMaster, .call = {std::string(7000, 'x')}});
  const auto dropped = [&] { return server.Output().find("too slowly") != std::string::npos; };
  // No single sender is allowed enough to fill another's queue.
  for (int sender = 0; sender < 100 && !dropped(); ++sender) {
    Player guest(server, kJoin);
    for (int call = 0; call < 15; ++call) guest.Send(large);
    guest.Send("");
    // Reads until the server hangs up on the empty text, so the calls sent before it have been
    // taken in when the next guest starts.
    while (guest.Receive()) {
    }
  }
  EXPECT_THAT(server.Output(), HasSubstr("client 1 is gone: reads too slowly"));
  // Skips the comings and goings of the senders. If the witness itself were cut off, value() would
  // throw and fail the test instead of looping on.
  while (witness.Receive().value() != wire::Encode(wire::PlayerLeft{.actor = 1, .master = 2})) {
  }
}

TEST(Server, SaysWhenItIsFull) {
  RoomServerProcess server({"--max-clients", "1"});
  Player host(server, kCreate);
  // A plain BareSocket, because Player would expect a welcome that a full server does not send.
  BareSocket late(server.port());
  EXPECT_THAT(late.Receive(), Optional(HasSubstr("server_full")));
  EXPECT_EQ(late.Receive(), std::nullopt);
}

TEST(Server, StopsCleanlyOnSigtermAndNamesNoOneALeaver) {
  RoomServerProcess server;
  Player host(server, kCreate);
  {
    Player guest(server, kJoin);
    EXPECT_THAT(host.Receive(), Is("player_entered"));
    server.Signal(SIGTERM);
    EXPECT_EQ(guest.Receive(), std::nullopt);
  }
  // Any text still waiting here, such as a player_left for the guest, would fail the check.
  EXPECT_EQ(host.Receive(), std::nullopt);
  EXPECT_EQ(server.Wait(), 0);  // Though the host never answers its goodbye.
}

TEST(Server, ExitsWhenIdleAndOnlyThen) {
  RoomServerProcess server({"--exit-when-idle", "2"});
  {
    Player host(server, kCreate);
    // Stays connected for 3.2 seconds, past the limit of 2, so a server that took a quiet client
    // for idleness would have stopped by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    EXPECT_THAT(server.Output(), Not(HasSubstr("stopping")));
  }
  EXPECT_EQ(server.Wait(), 0);
}

TEST(Server, RefusesBadOptionsAndATakenPort) {
  const auto status = [](const std::string& option, const std::string& value) {
    // A server that accepted the option would keep running; Wait would then give nothing after
    // half a minute, which equals no status.
    return ChildProcess({RoomServerProcess::Program(), option, value}).Wait();
  };
  EXPECT_EQ(status("--listen", "127.0.0.1:70000"), 2);
  EXPECT_EQ(status("--listen", "7464"), 2);
  EXPECT_EQ(status("--exit-when-idle", "-1"), 2);
  const RoomServerProcess first;
  // A port in use ends with 1, apart from the 2 for options that cannot be accepted.
  EXPECT_EQ(status("--listen", "127.0.0.1:" + std::to_string(first.port())), 1);
}

}  // namespace
}  // namespace corvanta
