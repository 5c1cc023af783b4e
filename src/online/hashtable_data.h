#pragma once

#include <deque>
#include <optional>

#include "model/operation.h"
#include "platform/log.h"
#include "platform/rooms.h"

namespace corvanta {

/// The keys of the operation channel, as a new room holds them.
RoomProperties EmptyChannel();
/// The update that makes this the room's operation `number`. It holds only the keys of its type.
RoomProperties EncodeOperation(int number, const Operation& operation);

/// The operation channel: the moves of a game, numbered from 1, in a ring of eight slots of room
/// properties. Each is copied as its notice arrives, so a device may fall behind by any number.
class HashtableData {
 public:
  struct Received {
    std::optional<Operation> operation;  ///< None if its keys could not be read.
    RoomSender sender;
  };

  HashtableData(RoomClient& rooms, Log& log) : rooms_(rooms), log_(log) {}

  void Write(const Operation& operation);
  /// Copies the operation out of another player's update, readable or not: whether that is a fault
  /// depends on who sent it, which only the replay can tell. False if there is a gap before it,
  /// after which this device cannot follow the game.
  [[nodiscard]] bool Receive(const RoomProperties& update, RoomSender sender);
  /// The oldest operation that waits to be replayed.
  std::optional<Received> Take();

 private:
  RoomClient& rooms_;
  Log& log_;
  int newest_ = 0;  ///< The number of the last operation written or received.
  std::deque<Received> waiting_;
};

}  // namespace corvanta
