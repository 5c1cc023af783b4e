#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/rooms.h"
#include "rooms/service.h"

namespace corvanta {

/// The real room service and its real clients, joined by a network in memory that moves only when
/// it is ticked. Each connection keeps its order whatever is done to it.
///
///     MemoryRooms network;
///     RoomClient& ann = network.AddClient();
///     ann.Listen(lobby);
///     ann.Connect("key", "Ann");
///     network.Tick();  // once for each tick of the devices' clocks
///     ann.Poll();
class MemoryRooms : private ServiceOutput, private Log {
 public:
  explicit MemoryRooms(ServiceLimits limits = {});
  ~MemoryRooms() override;

  /// A new device's client. It lives as long as the network.
  RoomClient& AddClient();

  /// A sixtieth of a second passes. Without delays, whatever was sent before is ready to be polled.
  void Tick();

  /// From now on this client's texts take so many ticks each way.
  void SetDelay(const RoomClient& client, int ticks);
  /// Nothing passes either way for so many ticks, and then all of it does. After 35 to 40 seconds
  /// of this the service gives the client up.
  void Pause(const RoomClient& client, int ticks);
  /// Cuts the connection. Both ends notice at once; what was under way is lost.
  void Drop(const RoomClient& client);
  /// While unreachable, every attempt to connect fails.
  void SetReachable(bool reachable) { reachable_ = reachable; }

  /// Whether nothing is under way or waiting to be polled.
  bool quiet() const;
  const RoomService& service() const { return service_; }
  /// The service's log.
  const std::vector<std::string>& log() const { return log_; }

 private:
  class Link;

  /// A text on its way, or without one the end of the connection.
  struct Packet {
    std::int64_t due = 0;
    SharedText text;
  };

  struct Connection {
    Link* link = nullptr;
    bool accepted = false;
    std::deque<Packet> to_service;
  };

  void Send(ConnectionId id, const SharedText& text) override;
  void Close(ConnectionId id, std::string_view reason) override;
  void Write(std::string_view line) override { log_.emplace_back(line); }

  /// Hands the service what has reached it. False once the connection has ended.
  bool Carry(ConnectionId id, Connection& connection);
  ServiceTime now() const;

  std::int64_t tick_ = 0;
  bool reachable_ = true;
  ConnectionId last_id_ = 0;
  std::vector<std::string> log_;
  RoomService service_;
  std::map<ConnectionId, Connection> connections_;
  std::map<const RoomClient*, Link*> links_;
  std::vector<std::unique_ptr<RoomClient>> clients_;
};

}  // namespace corvanta
