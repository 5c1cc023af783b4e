#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/log.h"
#include "rooms/service.h"
#include "rooms/wire.h"

namespace corvanta {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = wire::kDefaultPort;  ///< 0 takes any free port; the log says which.
  /// Stop after having had no client for this long.
  std::optional<std::chrono::seconds> idle_exit;
  ServiceLimits limits;
};

/// Serves rooms over WebSockets, on this thread, until SIGTERM, SIGINT or the idle time.
/// False if it cannot listen.
[[nodiscard]] bool ServeRooms(const ServerOptions& options, Log& log);

}  // namespace corvanta
