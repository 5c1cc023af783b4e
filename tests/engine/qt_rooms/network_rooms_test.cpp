/*
 * Runs the real network client against real server processes on loopback ports. Most tests build a
 * Meeting or a Caller, trigger something through the client or with a signal to the server, and
 * then wait in Hears, which pumps the event loop and compares the notices with the expected text.
 * An expectation therefore also moves the exchange forward, and the order of these calls is part
 * of each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <optional>

#include "engine/qt_rooms/network_fixture.h"
#include "support/fakes.h"

namespace corvanta {
namespace {

using namespace std::chrono_literals;

using NetworkRooms = NetworkTest;

TEST_F(NetworkRooms, LastWordsArriveAndTheClientCanConnectAgain) {
  RoomServerProcess server;
  auto [host, guest] = Meeting({LoopbackUrl(server.port())}, "den");
  host.client->Call(CallTarget::kOthers, {"Farewell", {0.3f}});
  // Connecting anew leaves the room at once, yet the call made just before must still reach the
  // guest ahead of the notice of leaving.
  host.client->Connect("den", "Ann");
  EXPECT_TRUE(guest.Hears("Farewell by 1*, Юля left"));
  EXPECT_EQ(guest.last_call.arguments, std::vector<RoomValue>{0.3f});

  EXPECT_TRUE(host.Hears("connected"));
  host.client->JoinRoom("den");
  EXPECT_TRUE(guest.Hears("Ann entered"));
  // Numbers are not used again: Юля was 1 and Bob is 2, so Ann is 3.
  guest.client->CloseOut(3);
  EXPECT_TRUE(host.Hears("joined, closed out"));

  EXPECT_TRUE(guest.Hears("Ann left"));
  server.Signal(SIGKILL);
  EXPECT_TRUE(guest.Hears("lost"));
}

TEST_F(NetworkRooms, AServiceThatCannotBeReachedIsReported) {
  // In turn: nobody listens, the local program does not exist, it exits without serving, the
  // scheme is wrong, the host is missing, the URL is malformed.
  const RoomServiceAddress addresses[] = {
      {LoopbackUrl(FreePort())},
      {LoopbackUrl(FreePort()), "no-such-program"},
      {LoopbackUrl(FreePort()), "false", 100ms},
      {QUrl("http://127.0.0.1")},
      {QUrl("ws://")},
      {QUrl("ws://[")},
  };
  for (const RoomServiceAddress& address : addresses) {
    Caller caller(address, "den", "Ann");
    EXPECT_TRUE(caller.Hears("unreachable"));
    EXPECT_NE(caller.log, "");
  }
}

TEST_F(NetworkRooms, AQuietServerIsKeptAndASilentOneGivenUp) {
  RoomServerProcess server;
  const RoomServiceAddress address{LoopbackUrl(server.port()), "", 300ms};
  auto [host, guest] = Meeting(address, "den");
  QEventLoop quiet;
  // Ten heartbeats of 300 ms make 3 seconds without a word from either player.
  QTimer::singleShot(10 * address.heartbeat, &quiet, &QEventLoop::quit);
  quiet.exec();
  guest.client->CreateToken("hat");
  EXPECT_TRUE(host.Hears("+hat"));

  // A stopped process keeps its sockets open, so only its silence can betray it.
  server.Signal(SIGSTOP);
  EXPECT_TRUE(host.Hears("lost"));
  EXPECT_TRUE(Caller(address, "den", "Cy").Hears("unreachable"));
}

TEST_F(NetworkRooms, TheLocalServiceIsStartedOnceAndOutlivesItsStarter) {
  const RoomServiceAddress address{LoopbackUrl(FreePort()),
                                   ChooseRoomService("", MemoryFiles()).local_server};
  std::optional<Caller> first(std::in_place, address, "den", "Ann");
  ASSERT_TRUE(first->Hears("connected"));
  // The process number follows the log's last space; stoi skips that space and stops at the line's
  // end.
  const pid_t server = std::stoi(first->log.substr(first->log.rfind(' ')));
  first.reset();
  EXPECT_NE(getsid(server), getsid(0));

  const Meeting meeting(address, "den");
  // An empty log shows that the host found the first server still running and started none.
  EXPECT_EQ(meeting.host.log, "");
  kill(server, SIGTERM);
}

TEST_F(NetworkRooms, TheOptionGoesBeforeTheSettingsFileAndThatBeforeTheLocalService) {
  MemoryFiles settings;
  settings.contents["/rooms.txt"] = "# Our club\r\n\r\n  wss://club.example/play \r\n";
  EXPECT_EQ(ChooseRoomService("ws://10.0.0.2:9", settings).url, QUrl("ws://10.0.0.2:9"));
  EXPECT_EQ(ChooseRoomService("", settings).url, QUrl("wss://club.example/play"));
  EXPECT_TRUE(ChooseRoomService("", settings).local_server.isEmpty());
  // A file with nothing but comments counts as no choice.
  settings.contents["/rooms.txt"] = "# None\n";
  EXPECT_EQ(ChooseRoomService("", settings).url, LoopbackUrl(wire::kDefaultPort));
}

}  // namespace
}  // namespace corvanta
