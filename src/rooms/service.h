#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/rooms.h"
#include "rooms/wire.h"

namespace corvanta {

using ConnectionId = std::uint64_t;
/// Time since any fixed moment. It never runs backwards.
using ServiceTime = std::chrono::milliseconds;
/// An encoded notice, shared by all who receive it.
using SharedText = std::shared_ptr<const std::string>;

/// What one client can cost the service. A game stays far below each of these.
struct ServiceLimits {
  std::size_t connections = 16'000;
  int players_per_room = 8;
  int tokens_per_player = 4;
  std::size_t message_bytes = 8 * 1024;

  // No player can use up a room's space and so get another closed: overwriting a property never
  // depends on the rest, and a call that the buffer cannot hold is still passed on.
  std::size_t properties_per_room = 64;
  std::size_t property_bytes = 512;
  std::size_t buffered_call_bytes = 32 * 1024;

  /// A message counts once for every `rate_unit_bytes` it begins, so that no one can flood another
  /// player's connection with a few large ones.
  std::size_t rate_unit_bytes = 256;
  ServiceTime rate_interval{20};  ///< 50 messages a second in the long run,
  int rate_burst = 500;           ///< and this many at once.

  ServiceTime silence = std::chrono::seconds(40);
};

/// The service's way out to its clients. Neither call may call the service back.
class ServiceOutput {
 public:
  virtual ~ServiceOutput() = default;
  virtual void Send(ConnectionId id, const SharedText& text) = 0;
  /// Ends the connection after what was sent to it. The service has already forgotten it.
  virtual void Close(ConnectionId id, std::string_view reason) = 0;
};

/// The rules of rooms, without sockets or a clock: the same calls always give the same output.
/// Calls about a connection that has ended do nothing.
class RoomService {
 public:
  RoomService(ServiceOutput& output, Log& log, ServiceLimits limits = {})
      : output_(output), log_(log), limits_(limits) {}

  /// A client has connected. No id may be used twice.
  void Open(ConnectionId id, ServiceTime now);
  void Receive(ConnectionId id, std::string_view text, ServiceTime now);
  /// A sign of life that is no message, such as a ping.
  void Heartbeat(ConnectionId id, ServiceTime now);
  /// The connection has ended from outside; `reason` is for the log.
  void Closed(ConnectionId id, std::string_view reason);
  /// Closes the connections that have been silent too long. Call it about once a second.
  void Sweep(ServiceTime now);

  std::size_t connection_count() const { return clients_.size(); }
  std::size_t room_count() const { return rooms_.size(); }

 private:
  struct Member {
    RoomPlayer player;
    ConnectionId connection = 0;
  };

  struct HostedRoom {
    int master() const { return members.front().player.actor; }
    bool full() const { return std::ssize(members) >= max_players; }

    std::string name;
    int max_players = 0;
    bool visible = false;
    ConnectionId founder = 0;
    int last_actor = 0;
    std::vector<Member> members;  ///< In order of entering.
    RoomProperties properties;
    std::vector<RoomToken> tokens;
    std::vector<SharedText> buffered_calls;
    std::size_t buffered_bytes = 0;
    std::string scene;
  };

  struct Client {
    RoomSender sender() const { return {actor, actor == room->master()}; }

    ConnectionId id = 0;
    ServiceTime last_heard{};
    ServiceTime paid_until{};  ///< When his messages so far would have been within the rate.
    HostedRoom* room = nullptr;
    int actor = 0;
  };

  /// Why a client must be closed, if he must.
  using Offence = std::optional<std::string_view>;

  Offence Admit(Client& client, std::size_t bytes, ServiceTime now) const;
  Offence Admit(const RoomProperties& present, const RoomProperties& changes) const;
  Offence Dispatch(Client& client, std::string_view text);
  Offence Handle(Client& client, wire::Create request);
  Offence Handle(Client& client, wire::Join request);
  Offence Handle(Client& client, wire::JoinRandom request);
  Offence Handle(Client& client, wire::SetProperties request);
  Offence Handle(Client& client, wire::Call request);
  Offence Handle(Client& client, wire::CreateToken request);
  Offence Handle(Client& client, wire::LoadScene request);
  Offence Handle(Client& client, wire::CloseOut request);

  void Buffer(const Client& client, const SharedText& call);
  void Enter(Client& client, HostedRoom& room, std::string nickname);
  void Leave(const Client& client);
  void Expel(ConnectionId id, std::string_view reason);
  /// Keeps `waiting_` true after a change to the room.
  void Relist(HostedRoom& room);
  /// Logs a request that only the master may make, if the client is not the master.
  bool RequireMaster(const Client& client, std::string_view request);

  void Tell(ConnectionId id, wire::Notice notice);
  void TellRoom(const HostedRoom& room, wire::Notice notice);
  void Note(ConnectionId id, const std::string& event);

  ServiceOutput& output_;
  Log& log_;
  const ServiceLimits limits_;
  std::map<ConnectionId, Client> clients_;
  /// Spares most sweeps the walk over every client, which holds up all rooms for milliseconds.
  ServiceTime all_heard_since_{};
  std::map<std::string, HostedRoom> rooms_;
  /// The rooms that a random join may enter, by founder and so the oldest first.
  std::map<ConnectionId, HostedRoom*> waiting_;
};

}  // namespace corvanta
