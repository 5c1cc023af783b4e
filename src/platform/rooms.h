#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvanta {

/// What properties and the arguments of calls are made of. A float arrives bit for bit as it was
/// sent, so a peer can also send one that is not a number. Strings are UTF-8.
using RoomValue = std::variant<bool, int, float, std::string, std::vector<int>, std::vector<float>>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

/// Longer nicknames and room names are cut to this many bytes, between two characters.
inline constexpr std::size_t kMaxRoomNameBytes = 128;

struct RoomOptions {
  int max_players = 2;   ///< 1 to 8.
  bool visible = false;  ///< Whether a random join may find the room.
  RoomProperties properties;
};

struct RoomPlayer {
  int actor = 0;  ///< 1, 2, 3... in order of entering. A room never gives a number twice.
  std::string nickname;

  bool operator==(const RoomPlayer&) const = default;
};

/// An object that one player creates on every device of the room, those that enter later too.
struct RoomToken {
  int owner = 0;  ///< An actor number.
  std::string name;

  bool operator==(const RoomToken&) const = default;
};

/// Who made a call or changed properties. The service vouches for it; the sender cannot choose it.
struct RoomSender {
  int actor = 0;
  bool master = false;  ///< Whether he was the master then, whoever is by now.

  bool operator==(const RoomSender&) const = default;
};

struct RemoteCall {
  std::string name;
  std::vector<RoomValue> arguments;

  bool operator==(const RemoteCall&) const = default;
};

enum class CallTarget { kAll, kOthers, kMaster };
/// A buffered call also reaches those who enter later. A call to the master is never buffered.
enum class Buffered : bool { kNo, kYes };

enum class RoomFailure {
  kUnreachable,  ///< The client is not connected afterwards.
  kServerFull,   ///< Nor after this one. After the others it may ask for another room.
  kNotFound,
  kNameTaken,
  kRoomFull,
  kNoRandomRoom,
};

enum class LeaveReason { kDisconnected, kClosedOut, kConnectionLost };

/// A room as far as the notices delivered so far have described it.
struct Room {
  std::string name;
  int max_players = 0;
  int me = 0;                       ///< This device's actor number.
  int master = 0;                   ///< The player who has been in the room longest.
  std::vector<RoomPlayer> players;  ///< In order of entering, this device included.
  std::vector<RoomToken> tokens;    ///< In order of creation. Loading a scene clears them.
  RoomProperties properties;
  /// The scene last loaded for the room, or empty. Who enters later is not asked to load it.
  std::string scene;

  bool full() const { return std::ssize(players) >= max_players; }

  /// The player with this actor number, or null if he is not in the room.
  const RoomPlayer* Find(int actor) const {
    for (const RoomPlayer& player : players) {
      if (player.actor == actor) return &player;
    }
    return nullptr;
  }
};

/// What a scene hears from the room service. Every device of a room hears things in the same
/// order, and `RoomClient::room()` already shows each change. A notice may call the client freely.
class RoomListener {
 public:
  virtual ~RoomListener() = default;

  /// The service is ready to be asked for a room.
  virtual void OnConnected() {}
  /// Connecting, creating or joining has failed.
  virtual void OnFailed(RoomFailure) {}
  /// The room's tokens and then its buffered calls follow, each with its own notice.
  virtual void OnJoinedRoom() {}
  /// This device is out of the room and no longer connected.
  virtual void OnLeftRoom(LeaveReason) {}

  virtual void OnPlayerEntered(const RoomPlayer&) {}
  /// If he was the master, the room already has its new one. Follows the end of his tokens.
  virtual void OnPlayerLeft(const RoomPlayer&) {}
  virtual void OnTokenCreated(const RoomToken&) {}
  virtual void OnTokenDestroyed(const RoomToken&) {}

  /// The keys of one update with their new values. The device that sent it hears it too.
  virtual void OnPropertiesChanged(const RoomProperties&, RoomSender) {}
  virtual void OnCall(const RemoteCall&, RoomSender) {}
  /// The master has loaded a scene for the room. This is the listener's last notice: all later
  /// ones wait for the next `Listen`, so every device starts the scene with the same `room()`.
  virtual void OnLoadScene(std::string_view) {}
};

/// A device's connection to the room service. It outlives the scenes.
///
/// A request made at the wrong time (for a room when not connected or already in one, within a
/// room when in none) does nothing, since a connection can end at any moment.
class RoomClient {
 public:
  virtual ~RoomClient() = default;

  /// Notices go to this listener from now on. While there is none they wait.
  virtual void Listen(RoomListener& listener) = 0;
  /// For a listener's destructor. Does nothing if another has taken its place.
  virtual void StopListening(const RoomListener& listener) = 0;
  /// Delivers the notices that have arrived. The device calls it once a tick.
  virtual void Poll() = 0;

  /// Starts afresh, forgetting any earlier connection and its undelivered notices. Devices can
  /// meet only if they give the same routing key, which chooses the server.
  virtual void Connect(std::string_view routing_key, std::string_view nickname) = 0;
  /// Leaves at once, though what was sent before still arrives. If the device was in a room, the
  /// next `Poll` brings `OnLeftRoom`, and nothing else.
  virtual void Disconnect() = 0;
  /// True from `OnConnected` on, in a room or not.
  virtual bool connected() const = 0;

  virtual void CreateRoom(std::string_view name, RoomOptions options) = 0;
  virtual void JoinRoom(std::string_view name) = 0;
  /// Joins the visible room that has waited longest, has space and has loaded no scene.
  virtual void JoinRandomRoom() = 0;

  /// Null when in no room. Do not keep it across a notice.
  virtual const Room* room() const = 0;
  bool is_master() const { return room() && room()->master == room()->me; }

  /// One update. Like everyone else, this device sees it only once its notice arrives. A room
  /// holds 64 keys with values of up to 512 bytes; to pass that is to lose the connection.
  virtual void SetProperties(RoomProperties changes) = 0;
  /// A call to all, or by the master to the master, reaches this device's listener (if it has
  /// one) before this returns.
  virtual void Call(CallTarget target, RemoteCall call, Buffered buffered = Buffered::kNo) = 0;
  /// The token lasts until its owner leaves. He too hears of it by `OnTokenCreated`.
  virtual void CreateToken(std::string_view name) = 0;
  /// For the master only, who hears `OnLoadScene` like the others. Drops earlier buffered calls.
  virtual void LoadScene(std::string_view scene) = 0;
  /// For the master only: puts another player out of the room.
  virtual void CloseOut(int actor) = 0;
};

}  // namespace corvanta
