// Plays a few clients against the room service. Each line of the input is one step: its first byte
// chooses the client, its second what he does, and the rest is his own text.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "rooms/service.h"

namespace corvanta {
namespace {

/// Small, so that short inputs reach every one of them.
constexpr ServiceLimits kLimits{.connections = 3,
                                .tokens_per_player = 2,
                                .message_bytes = 400,
                                .properties_per_room = 3,
                                .property_bytes = 16,
                                .buffered_call_bytes = 300,
                                .rate_burst = 12};

/// Good requests, of which the input replaces the first '@' with any text it likes.
constexpr std::array<std::string_view, 15> kPatterns{
    R"(@)",
    R"({"type":"create","room":"@","nickname":"","max_players":3,"visible":true,"properties":{}})",
    R"({"type":"create","room":"","nickname":"","max_players":2,"visible":false,"properties":{}@})",
    R"({"type":"join","room":"@","nickname":"a"})",
    R"({"type":"join_random","nickname":"@"})",
    R"({"type":"set_properties","properties":{"@":{"floats":[1,2]}}})",
    R"({"type":"set_properties","properties":{"a":@}})",
    R"({"type":"call","target":"all","buffered":true,"name":"a","arguments":[@]})",
    R"({"type":"call","target":"master","buffered":false,"name":"@","arguments":[1,"",[2]]})",
    R"({"type":"call","target":@,"buffered":false,"name":"a","arguments":[]})",
    R"({"type":"create_token","name":"@"})",
    R"({"type":"load_scene","scene":"a@"})",
    R"({"type":"close_out","actor":2@})",
    R"({"type":"close_out","actor":@})",
    R"({"type":@})",
};

/// Checks that all the service says can be read, and agrees with what it has said before.
class Stage : ServiceOutput, Log {
 public:
  void Step(std::string_view line) {
    // Both choosing bytes are needed. The text after them may be empty.
    if (line.size() < 2) return;
    // There is one slot more than the service has connections, so the input can also run into a
    // full server. The reference lets a new id be stored back in the slot.
    ConnectionId& id = ids_[static_cast<unsigned char>(line[0]) % ids_.size()];
    // A slot without a view was never opened, was turned away or has been closed, and it comes
    // back as a new connection. Ids are not reused, so the service cannot confuse the old client
    // with the new one.
    if (!views_.contains(id)) {
      id = ++last_id_;
      // The view must exist before Open, which may send or close at once: Send requires a view,
      // and Close removes it.
      views_[id];
      service_.Open(id, now_);
    }
    // Two actions come on top of the fifteen patterns. The byte '0' is 48 and 48 % 17 = 14, the
    // last pattern; '1' gives 15 and hangs up; '2' gives 16 and lets time pass.
    const std::size_t action = static_cast<unsigned char>(line[1]) % (kPatterns.size() + 2);
    if (action < kPatterns.size()) {
      std::string text(kPatterns[action]);
      // Each pattern contains an '@', so find succeeds; a pattern without one would make replace
      // throw. An '@' in the inserted text stays as it is.
      service_.Receive(id, text.replace(text.find('@'), 1, line.substr(2)), now_);
    } else if (action == kPatterns.size()) {
      HangUp(id);
    } else {
      // Half the permitted silence passes and only the chosen client is heard from. The others are
      // swept if such steps go on without them.
      now_ += kLimits.silence / 2;
      service_.Heartbeat(id, now_);
      service_.Sweep(now_);
    }
    // Holds after every step, whichever side closed the connection, because HangUp and Close both
    // remove the view.
    assert(service_.connection_count() == views_.size());
  }

  void Finish() {
    // Slots that were never used, or are already closed, are hung up as well. In the end neither a
    // connection nor a room may be left.
    for (const ConnectionId id : ids_) HangUp(id);
    assert(service_.connection_count() == 0 && service_.room_count() == 0);
  }

 private:
  void HangUp(ConnectionId id) {
    // The view goes first, so anything the service still sent to this client while handling his
    // departure would fail the check in Send.
    views_.erase(id);
    service_.Closed(id, "left");
  }

  void Send(ConnectionId id, const SharedText& text) override {
    assert(views_.contains(id));
    const auto notice = wire::DecodeNotice(*text);
    assert(notice);
    // Picks the Check overload for the kind of notice. Kinds without one of their own fall to the
    // template, which accepts them.
    std::visit([&](const auto& held) { Check(views_[id], held); }, *notice);
  }

  void Close(ConnectionId id, std::string_view) override {
    // The view must still be there, so a connection closed twice, or after it hung up, is caught.
    const bool was_open = views_.erase(id) == 1;
    assert(was_open);
  }

  void Write(std::string_view line) override { assert(line.find('\r') == line.npos); }

  using Actors = std::set<int>;

  static void Check(Actors& actors, const wire::Joined& notice) {
    // The view must be empty, as a client joins one room at most. Actor numbers grow with each
    // arrival, so in a sorted set the master is the first and the newcomer the last: with 2, 3 and
    // 5 the master is 2 and he is 5.
    assert(actors.empty() && std::ssize(notice.room.players) <= notice.room.max_players);
    for (const RoomPlayer& player : notice.room.players) actors.insert(player.actor);
    assert(notice.room.master == *actors.begin() && notice.room.me == *actors.rbegin());
  }
  static void Check(Actors& actors, const wire::PlayerEntered& notice) {
    // A newcomer's number must exceed all those present, which keeps the order of numbers the
    // order of arrival.
    assert(!actors.empty() && notice.player.actor > *actors.rbegin());
    actors.insert(notice.player.actor);
  }
  static void Check(Actors& actors, const wire::PlayerLeft& notice) {
    assert(actors.contains(notice.actor));
    // The leaver is removed before the master is compared, because the notice already names the
    // master among those who remain.
    actors.erase(notice.actor);
    assert(!actors.empty() && notice.master == *actors.begin());
  }
  static void Check(Actors& actors, const wire::PropertiesChanged& notice) {
    // A change must not reach a client after he has been told that its sender left.
    assert(actors.contains(notice.sender.actor));
    assert(notice.sender.master == (notice.sender.actor == *actors.begin()));
  }
  static void Check(Actors& actors, const wire::TokenCreated& notice) {
    assert(actors.contains(notice.token.owner));
  }
  static void Check(Actors&, const auto&) {}

  RoomService service_{*this, *this, kLimits};
  ServiceTime now_{};
  ConnectionId last_id_ = 0;
  std::array<ConnectionId, kLimits.connections + 1> ids_{};
  /// For each open connection, who it has been told is in its room.
  std::map<ConnectionId, Actors> views_;
};

}  // namespace
}  // namespace corvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each input gets a stage of its own, so a result depends on that input alone and can be
  // repeated.
  corvanta::Stage stage;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    // The last line may lack a line break. find then returns npos, and substr takes all that is
    // left.
    const std::string_view line = input.substr(0, input.find('\n'));
    stage.Step(line);
    // The added one skips the line break. Without the minimum a final line "ab" would remove 3 of
    // 2 characters.
    input.remove_prefix(std::min(input.size(), line.size() + 1));
  }
  stage.Finish();
  return 0;
}
