#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/rooms.h"
#include "rooms/wire.h"

namespace corvanta {

struct RoomServiceAddress {
  QUrl url;  ///< ws:// or wss://. With any other, connecting fails and the log says why.
  /// The server to start for `url` when nothing answers there. Empty for a remote service.
  QString local_server;
  std::chrono::milliseconds heartbeat = std::chrono::seconds(wire::kHeartbeatSeconds);
};

/// The URL given by `--rooms` if it is not empty, or else the one in the data folder's rooms.txt
/// (its first line that is neither blank nor begins with #), or else the service on this machine.
RoomServiceAddress ChooseRoomService(const QString& option, const Files& files);

/// The game's room client. It touches the network only once asked to connect, and needs this
/// thread's event loop to run.
std::unique_ptr<RoomClient> MakeNetworkRoomClient(RoomServiceAddress address, Log& log);

}  // namespace corvanta
