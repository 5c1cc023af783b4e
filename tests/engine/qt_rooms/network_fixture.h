#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "engine/qt_rooms/network_rooms.h"
#include "rooms/diary.h"
#include "rooms/server/child_process.h"

namespace corvanta {

/// Gives a test the event loop that real sockets need.
class NetworkTest : public testing::Test {
  int argc_ = 1;
  std::string name_ = "test";
  char* argv_ = name_.data();
  QCoreApplication application_{argc_, &argv_};
};

/// A device that has begun to connect with the game's real client.
struct Caller : Diary, Log {
  Caller(RoomServiceAddress address, const std::string& key, const std::string& nickname)
      : client(MakeNetworkRoomClient(std::move(address), *this)) {
    client->Listen(*this);
    client->Connect(key, nickname);
  }

  /// Waits for notices until they make up at least as much text as `expected`.
  testing::AssertionResult Hears(const std::string& expected) {
    std::string heard;
    Eventually([&] {
      QCoreApplication::processEvents();
      client->Poll();
      if (!empty()) heard += (heard.empty() ? "" : ", ") + Take();
      return heard.size() >= expected.size() || (!heard.empty() && !client->connected());
    });
    if (heard == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "heard \"" << heard << "\"; log: " << log;
  }

  void Write(std::string_view line) override { log.append(line).append("\n"); }

  std::string log;
  std::unique_ptr<RoomClient> client;
};

/// Two players, of whom the first creates a room and the second joins it.
struct Meeting {
  Meeting(const RoomServiceAddress& address, const std::string& room)
      : host(address, room, "Юля"), guest(address, room, "Bob") {
    EXPECT_TRUE(host.Hears("connected"));
    host.client->CreateRoom(room, {});
    EXPECT_TRUE(host.Hears("joined"));
    EXPECT_TRUE(guest.Hears("connected"));
    guest.client->JoinRoom(room);
    EXPECT_TRUE(guest.Hears("joined"));
    EXPECT_TRUE(host.Hears("Bob entered"));
  }

  Caller host;
  Caller guest;
};

inline QUrl LoopbackUrl(int port) { return QUrl("ws://127.0.0.1:" + QString::number(port)); }

}  // namespace corvanta
