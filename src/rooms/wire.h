#pragma once

// The messages between a client and the room service, as docs/rooms-protocol.md describes them.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/rooms.h"

namespace corvanta::wire {

inline constexpr int kVersion = 1;
inline constexpr int kDefaultPort = 7464;
/// A client shows this often that it is alive, by a WebSocket ping if it has nothing to say.
inline constexpr int kHeartbeatSeconds = 5;

// Requests: from a client to the service.

struct Create {
  std::string room;
  std::string nickname;
  RoomOptions options;
};
struct Join {
  std::string room;
  std::string nickname;
};
struct JoinRandom {
  std::string nickname;
};
struct SetProperties {
  RoomProperties properties;
};
struct Call {
  CallTarget target = CallTarget::kAll;
  bool buffered = false;
  RemoteCall call;
};
struct CreateToken {
  std::string name;
};
struct LoadScene {
  std::string scene;
};
struct CloseOut {
  int actor = 0;
};

using Request =
    std::variant<Create, Join, JoinRandom, SetProperties, Call, CreateToken, LoadScene, CloseOut>;

// Notices: from the service to a client.

struct Welcome {
  int version = kVersion;
};
struct Failed {
  RoomFailure reason = RoomFailure::kNotFound;
};
struct Joined {
  Room room;  ///< Without its tokens, which follow one by one.
};
struct PlayerEntered {
  RoomPlayer player;
};
struct PlayerLeft {
  int actor = 0;
  int master = 0;
};
struct PropertiesChanged {
  RoomSender sender;
  RoomProperties properties;
};
struct Called {
  RoomSender sender;
  RemoteCall call;
};
struct TokenCreated {
  RoomToken token;
};
struct SceneLoaded {
  std::string scene;
};
struct ClosedOut {};

using Notice = std::variant<Welcome, Failed, Joined, PlayerEntered, PlayerLeft, PropertiesChanged,
                            Called, TokenCreated, SceneLoaded, ClosedOut>;

std::string Encode(Request request);
std::string Encode(Notice notice);

/// Nothing if the text is malformed.
std::optional<Request> DecodeRequest(std::string_view text);
std::optional<Notice> DecodeNotice(std::string_view text);

/// The text in quotes and escaped, so that a stranger's words cannot forge a line of the log.
std::string Quoted(std::string_view text);

}  // namespace corvanta::wire
