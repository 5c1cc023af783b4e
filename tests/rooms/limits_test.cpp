// What the service does with clients that break the protocol or its bounds.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rooms/service.h"

namespace corvanta {
namespace {

using namespace std::chrono_literals;

constexpr ConnectionId kHost = 1;
constexpr ConnectionId kGuest = 2;
constexpr ConnectionId kOutsider = 3;

/// A service with a host and a guest in a room, and an outsider who is only connected.
struct Stage : ServiceOutput, Log {
  // The service is declared after the two maps, so they already exist when these calls make it
  // send or close something.
  Stage() {
    for (const ConnectionId id : {kHost, kGuest, kOutsider}) service.Open(id, 0s);
    service.Receive(kHost, wire::Encode(wire::Create{"den", "Ann"}), 0s);
    service.Receive(kGuest, R"({"type":"join","room":"den","nickname":"Bob"})", 0s);
  }

  // Only the latest text for each connection is kept, which is enough to see how the others were
  // told of an event.
  void Send(ConnectionId id, const SharedText& text) override { last_sent[id] = *text; }
  void Close(ConnectionId id, std::string_view reason) override { closed[id] = reason; }
  // Checks every line of the log, so a room name with a line break in it cannot start a line of
  // its own.
  void Write(std::string_view line) override { EXPECT_EQ(line.find('\n'), line.npos); }

  std::map<ConnectionId, std::string> last_sent;
  std::map<ConnectionId, std::string> closed;
  RoomService service{*this, *this};
};

// The argument goes in unescaped, so a case can place broken or ill-typed JSON there. An empty
// string gives a valid call without arguments.
std::string Calling(const std::string& argument) {
  return R"({"type":"call","target":"all","buffered":false,"name":"x","arguments":[)" + argument +
         "]}";
}

std::string Setting(const std::string& key, std::size_t bytes) {
  return wire::Encode(wire::SetProperties{{{key, std::string(bytes, 'x')}}});
}

// The keys run from "0" to one below the count, so a later setting of "0" replaces a value and
// adds none.
std::string Filling(int keys) {
  RoomProperties properties;
  for (int key = 0; key < keys; ++key) properties[std::to_string(key)] = 0;
  return wire::Encode(wire::SetProperties{properties});
}

TEST(Limits, AnOffenderIsClosedAndNoOneElse) {
  struct Case {
    ConnectionId who;
    std::vector<std::string> texts;  ///< Only the last one offends.
    std::string reason = "malformed message";
  };
  const std::string long_name(kMaxRoomNameBytes + 1, 'x');
  // Earlier texts in a case lie just inside a bound and the last one just outside: 2147483647 is
  // accepted and 2147483648 is not, 512 bytes pass and 513 do not. After 64 properties "0" may
  // still be changed, but "a" would be the 65th. The guest's join already counts as a message, so
  // the last of 500 calls is his 501st. Eighteen long calls also exceed the rate, so size counts
  // as well as number.
  const Case cases[] = {
      {kGuest, {""}},
      {kGuest, {"[]"}},
      {kGuest, {R"({"type":"close_out"})"}},
      {kGuest, {R"({"type":"close_out","actor":"1"})"}},
      {kGuest, {R"({"type":"player_left","actor":1,"master":2})"}},
      {kGuest, {R"({"type":"call","target":"me","buffered":false,"name":"","arguments":[]})"}},
      {kGuest, {Calling("2147483647"), Calling("2147483648")}},
      {kGuest, {Calling(R"({"float":4294967295})"), Calling(R"({"float":-1})")}},
      {kGuest, {Calling("1.5")}},
      {kGuest, {Calling("null")}},
      {kGuest, {Calling("[1,true]")}},
      {kGuest, {Calling("\"\xff\"")}},
      {kGuest, {std::string(8000, '[')}},
      {kOutsider, {wire::Encode(wire::Join{"den", long_name})}},
      {kOutsider, {wire::Encode(wire::Create{long_name})}},
      {kOutsider, {wire::Encode(wire::Create{.options = {.max_players = 0}})}},
      {kOutsider, {wire::Encode(wire::Create{.options = {.max_players = 9}})}},
      {kOutsider, {Calling("")}, "not in a room"},
      {kOutsider,
       {wire::Encode(wire::Create{"a\nforged line"}), wire::Encode(wire::JoinRandom{})},
       "already in a room"},
      {kGuest, {Setting("a", 8192)}, "message too large"},
      {kGuest, {Setting("a", 512), Setting("a", 513)}, "property too large"},
      {kGuest, {Setting(long_name, 1)}, "property too large"},
      {kGuest, {Filling(64), Setting("0", 512), Setting("a", 1)}, "too many properties"},
      {kGuest, std::vector(5, wire::Encode(wire::CreateToken{})), "too many tokens"},
      {kGuest, std::vector(500, Calling("")), "too many messages"},
      {kGuest, std::vector(18, Calling(wire::Quoted(std::string(7000, 'x')))), "too many messages"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.texts.back().substr(0, 100));
    Stage stage;
    for (const std::string& text : test.texts) {
      // Proves that the texts before the last one were accepted, since the connection must still
      // be open before each is sent.
      EXPECT_TRUE(stage.closed.empty());
      stage.service.Receive(test.who, text, 0s);
    }
    // Comparing the whole map shows both that the offender was closed for this reason and that
    // nobody else was.
    EXPECT_EQ(stage.closed, (std::map<ConnectionId, std::string>{{test.who, test.reason}}));
    // The outsider is not in the host's room, so his removal gives the host nothing to hear.
    if (test.who == kGuest) {
      EXPECT_EQ(stage.last_sent[kHost], R"({"type":"player_left","actor":2,"master":1})");
    }
  }
}

TEST(Limits, ASteadyRateIsAllowedForEverButEarnsNoCredit) {
  Stage stage;
  // One call every 25 ms makes 2400 in a minute, far more than a burst of 500, so the allowance
  // must refill as time passes.
  for (ServiceTime now = 0s; now < 60s; now += 25ms)
    stage.service.Receive(kGuest, Calling(""), now);
  EXPECT_TRUE(stage.closed.empty());
  // These 501 heartbeats all come at the same moment, so nothing refills between them. The minute
  // before must not have saved up more than the usual burst.
  for (int ping = 0; ping <= 500; ++ping) stage.service.Heartbeat(kGuest, 60s);
  EXPECT_EQ(stage.closed[kGuest], "too many messages");
}

TEST(Limits, ASenderCannotPoseAsAnother) {
  Stage stage;
  stage.service.Receive(kGuest,
                        R"({"type":"call","sender":1,"from_master":true,"target":"others",)"
                        R"("buffered":false,"name":"Speed","arguments":[{"float":1069547520}]})",
                        0s);
  // The claimed sender and master flag are ignored. The service fills in both from the connection
  // that the text came through.
  EXPECT_EQ(stage.last_sent[kHost], R"({"type":"called","sender":2,"from_master":false,)"
                                    R"("name":"Speed","arguments":[{"float":1069547520}]})");
}

}  // namespace
}  // namespace corvanta
