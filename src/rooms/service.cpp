/*
 * Applies the rules of rooms to two tables, the clients by id and the rooms by name, and answers
 * through `ServiceOutput`. `Receive` charges a message to its sender's rate, `Dispatch` decodes it
 * and picks the `Handle` for its type, and the handlers change the room and tell its members. A
 * handler that returns an offence gets the client expelled, while a request that merely cannot be
 * met gets a notice or a line in the log. Expelling comes last because it destroys the `Client`
 * that the handlers work on. Clients and `waiting_` point straight at rooms, which holds because a
 * map does not move its elements.
 */
#include "rooms/service.h"

#include <algorithm>
#include <cassert>
#include <type_traits>
#include <utility>

namespace corvanta {
namespace {

constexpr std::string_view kMalformed = "malformed message";

// Having a nickname marks the requests that enter a room: `Create`, `Join` and `JoinRandom`.
template <typename Request>
concept AsksForRoom = requires(Request request) {
  request.nickname;
};

bool FitsName(const std::string& name) { return name.size() <= kMaxRoomNameBytes; }

// Encodes once, so that a notice to a whole room costs one string however many receive it.
SharedText Share(wire::Notice notice) {
  return std::make_shared<const std::string>(wire::Encode(std::move(notice)));
}

// Counts the payload only: a number by its own size, anything else by its elements, so ten
// elements of 4 bytes make 40.
std::size_t Bytes(const RoomValue& value) {
  return std::visit(
      []<typename Held>(const Held& held) {
        if constexpr (std::is_arithmetic_v<Held>) {
          return sizeof held;
        } else {
          return held.size() * sizeof held[0];
        }
      },
      value);
}

}  // namespace

void RoomService::Open(ConnectionId id, ServiceTime now) {
  assert(!clients_.contains(id));
  // Measured before the newcomer is added: with a limit of 2, the third client finds 2 and is
  // turned away. He is added all the same, so that `Expel` logs and removes him like any other.
  const bool full = clients_.size() >= limits_.connections;
  clients_[id] = {.id = id, .last_heard = now, .paid_until = now};
  if (full) {
    // Sent before `Expel`, since closing lets earlier texts out first and takes no later ones.
    Tell(id, wire::Failed{RoomFailure::kServerFull});
    Expel(id, "server full");
  } else {
    Tell(id, wire::Welcome{});
  }
}

void RoomService::Receive(ConnectionId id, std::string_view text, ServiceTime now) {
  const auto found = clients_.find(id);
  // Texts may still come from a client who has just been expelled.
  if (found == clients_.end()) return;
  // The size and rate are checked before decoding, so a message over the limits costs no parsing.
  Offence offence = Admit(found->second, text.size(), now);
  if (!offence) offence = Dispatch(found->second, text);
  if (offence) Expel(id, *offence);
}

void RoomService::Heartbeat(ConnectionId id, ServiceTime now) {
  const auto found = clients_.find(id);
  if (found == clients_.end()) return;
  // A heartbeat is charged as one byte, which is one unit, so a flood of pings meets the same
  // limit as messages.
  if (const Offence offence = Admit(found->second, 1, now)) Expel(id, *offence);
}

void RoomService::Closed(ConnectionId id, std::string_view reason) {
  // Extracting takes the client out of the table but keeps his data for `Leave`. After `Expel` the
  // connection's own end calls this again, finds nothing and stops here.
  const auto node = clients_.extract(id);
  if (!node) return;
  Note(id, "is gone: " + std::string(reason));
  if (node.mapped().room) Leave(node.mapped());
}

void RoomService::Sweep(ServiceTime now) {
  // `all_heard_since_` is no later than the last sign of life of any client, so nobody can be
  // overdue before this. If the quietest was heard at 100 s and the limit is 40 s, the next walk
  // comes at 140 s.
  if (now - all_heard_since_ < limits_.silence) return;
  all_heard_since_ = now;
  // Gathered first, because `Expel` erases from the map that the loop walks.
  std::vector<ConnectionId> silent;
  for (const auto& [id, client] : clients_) {
    if (now - client.last_heard >= limits_.silence) {
      silent.push_back(id);
    } else {
      all_heard_since_ = std::min(all_heard_since_, client.last_heard);
    }
  }
  for (const ConnectionId id : silent) Expel(id, "silent");
}

RoomService::Offence RoomService::Admit(Client& client, std::size_t bytes, ServiceTime now) const {
  if (bytes > limits_.message_bytes) return "message too large";
  // Rounds up: with units of 256 bytes, 256 bytes cost 1 and 257 cost 2.
  const auto units =
      static_cast<int>((bytes + limits_.rate_unit_bytes - 1) / limits_.rate_unit_bytes);
  client.last_heard = now;
  // Each unit moves `paid_until` on by 20 ms, and time spent quiet earns no credit beyond the
  // present moment. After a pause, 500 units at once reach 10 s ahead and pass, and one more is
  // too many.
  client.paid_until = std::max(client.paid_until, now) + units * limits_.rate_interval;
  if (client.paid_until - now > limits_.rate_burst * limits_.rate_interval) {
    return "too many messages";
  }
  return {};
}

RoomService::Offence RoomService::Admit(const RoomProperties& present,
                                        const RoomProperties& changes) const {
  std::size_t count = present.size();
  for (const auto& [key, value] : changes) {
    if (!FitsName(key) || Bytes(value) > limits_.property_bytes) return "property too large";
    // Only new keys count. With 63 properties present and a limit of 64, a change to an old key
    // plus one new key passes, and two new keys do not.
    if (!present.contains(key)) ++count;
  }
  if (count > limits_.properties_per_room) return "too many properties";
  return {};
}

RoomService::Offence RoomService::Dispatch(Client& client, std::string_view text) {
  auto request = wire::DecodeRequest(text);
  if (!request) return kMalformed;
  return std::visit(
      [&]<typename Request>(Request& held) -> Offence {
        // Those who enter must be outside a room and all others inside one. The handlers below
        // rely on this when they use `client.room` unchecked.
        if constexpr (AsksForRoom<Request>) {
          if (client.room) return "already in a room";
          if (!FitsName(held.nickname)) return kMalformed;
        } else if (!client.room) {
          return "not in a room";
        }
        return Handle(client, std::move(held));
      },
      *request);
}

RoomService::Offence RoomService::Handle(Client& client, wire::Create request) {
  RoomOptions& options = request.options;
  if (!FitsName(request.room)) return kMalformed;
  if (options.max_players < 1 || options.max_players > limits_.players_per_room) return kMalformed;
  // All checks come before the room is made, so a refused request leaves nothing behind.
  if (const Offence offence = Admit({}, options.properties)) return offence;
  if (rooms_.contains(request.room)) {
    Tell(client.id, wire::Failed{RoomFailure::kNameTaken});
    return {};
  }
  // The name is copied as the key here, so it can be moved from on the next line.
  HostedRoom& room = rooms_[request.room];
  room.name = std::move(request.room);
  room.max_players = options.max_players;
  room.visible = options.visible;
  // A client stays in his one room until his connection ends, so his id stands for one room only
  // and can serve as its key in `waiting_`.
  room.founder = client.id;
  room.properties = std::move(options.properties);
  Enter(client, room, std::move(request.nickname));
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::Join request) {
  const auto found = rooms_.find(request.room);
  // A failed join is only answered, and the client may ask again.
  if (found == rooms_.end()) {
    Tell(client.id, wire::Failed{RoomFailure::kNotFound});
  } else if (found->second.full()) {
    Tell(client.id, wire::Failed{RoomFailure::kRoomFull});
  } else {
    Enter(client, found->second, std::move(request.nickname));
  }
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::JoinRandom request) {
  if (waiting_.empty()) {
    Tell(client.id, wire::Failed{RoomFailure::kNoRandomRoom});
  } else {
    // Needs no check for space, as `Relist` takes full rooms out of `waiting_`.
    Enter(client, *waiting_.begin()->second, std::move(request.nickname));
  }
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::SetProperties request) {
  HostedRoom& room = *client.room;
  if (const Offence offence = Admit(room.properties, request.properties)) return offence;
  // Keys that the request does not name keep their values. The copying must come before the move
  // in the next line.
  for (const auto& [key, value] : request.properties) room.properties[key] = value;
  TellRoom(room, wire::PropertiesChanged{client.sender(), std::move(request.properties)});
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::Call request) {
  HostedRoom& room = *client.room;
  const SharedText text = Share(wire::Called{client.sender(), std::move(request.call)});
  // A call to the master goes to him alone and is not buffered, even if it asks to be.
  if (request.target == CallTarget::kMaster) {
    // This may be the sender himself, if he has yet to hear that he is the master.
    output_.Send(room.members.front().connection, text);
    return {};
  }
  if (request.buffered) Buffer(client, text);
  // The sender of a call to all has run it already.
  for (const Member& member : room.members) {
    if (member.connection != client.id) output_.Send(member.connection, text);
  }
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::CreateToken request) {
  if (!FitsName(request.name)) return kMalformed;
  HostedRoom& room = *client.room;
  const auto owned =
      std::count_if(room.tokens.begin(), room.tokens.end(),
                    [&](const RoomToken& token) { return token.owner == client.actor; });
  // With a limit of 4, the fifth token closes the client. Tokens dropped by `LoadScene` no longer
  // count.
  if (owned >= limits_.tokens_per_player) return "too many tokens";
  room.tokens.push_back({client.actor, std::move(request.name)});
  TellRoom(room, wire::TokenCreated{room.tokens.back()});
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::LoadScene request) {
  // An empty scene name means that none is loaded yet, which `Relist` depends on, so it cannot be
  // loaded.
  if (request.scene.empty() || !FitsName(request.scene)) return kMalformed;
  if (!RequireMaster(client, "load a scene")) return {};
  HostedRoom& room = *client.room;
  room.scene = std::move(request.scene);
  // Newcomers are sent the room's tokens and buffered calls, and those of the previous scene must
  // not reach them. The byte count has to be reset along with the calls.
  room.tokens.clear();
  room.buffered_calls.clear();
  room.buffered_bytes = 0;
  // A room with a scene is closed to random joins but can still be joined by name.
  Relist(room);
  Note(client.id, "loads " + wire::Quoted(room.scene) + " for " + wire::Quoted(room.name));
  TellRoom(room, wire::SceneLoaded{room.scene});
  return {};
}

RoomService::Offence RoomService::Handle(Client& client, wire::CloseOut request) {
  if (!RequireMaster(client, "close a player out")) return {};
  const std::vector<Member>& members = client.room->members;
  // The search starts behind the first member, who is the master making the request, so he cannot
  // close himself out. An unknown actor is ignored.
  const auto other = std::find_if(members.begin() + 1, members.end(), [&](const Member& member) {
    return member.player.actor == request.actor;
  });
  if (other != members.end()) {
    Tell(other->connection, wire::ClosedOut{});
    // This erases the member that `other` points to, so `other` must not be used afterwards.
    Expel(other->connection, "closed out");
  }
  return {};
}

void RoomService::Buffer(const Client& client, const SharedText& call) {
  HostedRoom& room = *client.room;
  // A call that does not fit is left out for later players only, as those present still receive
  // it.
  if (room.buffered_bytes + call->size() > limits_.buffered_call_bytes) {
    return Note(client.id, "finds no space for a buffered call");
  }
  room.buffered_bytes += call->size();
  room.buffered_calls.push_back(call);
}

void RoomService::Enter(Client& client, HostedRoom& room, std::string nickname) {
  client.room = &room;
  // Actor numbers start at 1 and are not given out again when a player leaves, so a token's owner
  // stays unambiguous.
  client.actor = ++room.last_actor;
  const RoomPlayer player{client.actor, std::move(nickname)};
  // Told before the newcomer is a member, so that he does not hear of himself. He learns of the
  // room from `Joined` instead.
  TellRoom(room, wire::PlayerEntered{player});
  room.members.push_back({player, client.id});
  Relist(room);
  Note(client.id,
       "enters " + wire::Quoted(room.name) + " as actor " + std::to_string(player.actor));

  Room view{.name = room.name,
            .max_players = room.max_players,
            .me = client.actor,
            .master = room.master(),
            .properties = room.properties,
            .scene = room.scene};
  for (const Member& member : room.members) view.players.push_back(member.player);
  Tell(client.id, wire::Joined{std::move(view)});
  // These follow `Joined`, so that he knows the room before its tokens and calls arrive, the calls
  // in the order they were made.
  for (const RoomToken& token : room.tokens) Tell(client.id, wire::TokenCreated{token});
  for (const SharedText& call : room.buffered_calls) output_.Send(client.id, call);
}

void RoomService::Leave(const Client& client) {
  HostedRoom& room = *client.room;
  std::erase_if(room.members, [&](const Member& member) { return member.connection == client.id; });
  std::erase_if(room.tokens, [&](const RoomToken& token) { return token.owner == client.actor; });
  // Must come before the room is erased, or `waiting_` would keep a pointer to it. For a full room
  // that loses a player, it opens the place to random joins again.
  Relist(room);
  if (room.members.empty()) {
    log_.Write("room " + wire::Quoted(room.name) + " ends");
    rooms_.erase(rooms_.find(room.name));
  } else {
    // Members stand in order of entering, so if the master left, the next oldest is named here.
    TellRoom(room, wire::PlayerLeft{client.actor, room.master()});
  }
}

void RoomService::Expel(ConnectionId id, std::string_view reason) {
  // Forgets the client and tells his room before closing. The id is taken by value, as any
  // reference to his `Client` is dead after this.
  Closed(id, reason);
  output_.Close(id, reason);
}

void RoomService::Relist(HostedRoom& room) {
  // Has to run after each change to the members or the scene. Doing it again without a change is
  // harmless.
  if (room.visible && room.scene.empty() && !room.members.empty() && !room.full()) {
    waiting_[room.founder] = &room;
  } else {
    waiting_.erase(room.founder);
  }
}

bool RoomService::RequireMaster(const Client& client, std::string_view request) {
  // Reads the client's room, so it may be asked only about a client who is in one.
  if (client.sender().master) return true;
  Note(client.id, "is not the master and may not " + std::string(request));
  return false;
}

void RoomService::Tell(ConnectionId id, wire::Notice notice) {
  output_.Send(id, Share(std::move(notice)));
}

void RoomService::TellRoom(const HostedRoom& room, wire::Notice notice) {
  const SharedText text = Share(std::move(notice));
  // Includes the player who caused the notice, if he is a member. The output must not call back,
  // since a member removed here would break the loop.
  for (const Member& member : room.members) output_.Send(member.connection, text);
}

void RoomService::Note(ConnectionId id, const std::string& event) {
  log_.Write("client " + std::to_string(id) + " " + event);
}

}  // namespace corvanta
