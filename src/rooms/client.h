#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rooms.h"

namespace corvanta {

/// Carries texts to and from the room service, whole and in order.
class RoomTransport {
 public:
  virtual ~RoomTransport() = default;

  /// Begins a connection. Any earlier one has been closed.
  virtual void Open(std::string_view routing_key) = 0;
  /// Ends the connection, if there is one, after what was sent. Texts not yet taken are dropped.
  virtual void Close() = 0;
  virtual void Send(std::string text) = 0;
  /// Takes the oldest text that has arrived.
  virtual std::optional<std::string> Receive() = 0;
  /// Whether the connection has failed or been ended from the other side.
  virtual bool broken() const = 0;
};

/// A client that speaks the room protocol over this transport.
std::unique_ptr<RoomClient> MakeRoomClient(std::unique_ptr<RoomTransport> transport);

}  // namespace corvanta
