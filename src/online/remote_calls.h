#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/log.h"
#include "platform/rooms.h"

namespace corvanta {

/// The calls that a scene answers. No handler ever sees arguments of the wrong number or type.
class RemoteCalls {
 public:
  enum class From { kAnyone, kMaster };

  explicit RemoteCalls(Log& log) : log_(log) {}

  /// The handler checks the values and the moment. If it returns false it has changed nothing.
  template <class Owner, class... Arguments>
  void Add(std::string name, From from, Owner* owner,
           bool (Owner::*handler)(RoomSender, Arguments...)) {
    handlers_[std::move(name)] = [=](const Values& values, RoomSender sender) {
      if (from == From::kMaster && !sender.master) return false;
      if (values.size() != sizeof...(Arguments)) return false;
      return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (std::holds_alternative<std::decay_t<Arguments>>(values[I]) && ...) &&
               (owner->*handler)(sender, std::get<std::decay_t<Arguments>>(values[I])...);
      }
      (std::index_sequence_for<Arguments...>());
    };
  }

  /// Runs the call's handler, or logs that the call was dropped.
  void Dispatch(const RemoteCall& call, RoomSender sender) const;

 private:
  using Values = std::vector<RoomValue>;

  Log& log_;
  std::map<std::string, std::function<bool(const Values&, RoomSender)>> handlers_;
};

/// The one form in which the log tells of something that a peer should not have sent.
void LogDropped(Log& log, std::string_view what, RoomSender sender);

}  // namespace corvanta
