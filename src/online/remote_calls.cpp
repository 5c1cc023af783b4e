/*
 * Finds a peer's call by name and runs its handler; an unknown name and a handler's false both end
 * in one log line that carries the sender's actor number.
 */
#include "online/remote_calls.h"

namespace corvanta {

void RemoteCalls::Dispatch(const RemoteCall& call, RoomSender sender) const {
  const auto found = handlers_.find(call.name);
  if (found == handlers_.end()) {
    LogDropped(log_, "an unknown call", sender);
  } else if (!found->second(call.arguments, sender)) {
    LogDropped(log_, "the call " + found->first, sender);
  }
}

void LogDropped(Log& log, std::string_view what, RoomSender sender) {
  log.Write("Dropped " + std::string(what) + " from actor " + std::to_string(sender.actor));
}

}  // namespace corvanta
