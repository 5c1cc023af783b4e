/*
 * Implements the room client as a state machine over a transport that carries encoded requests and
 * notices. `Connect` opens the transport, a welcome makes the client ready, and only then is a
 * request for a room sent; the other requests need a room. `Poll` drives the incoming side:
 * `DeliverNext` takes one step at a time, `Expected` checks a notice against the stage, and an
 * `Apply` overload acts on it. A notice that cannot be decoded or is out of place ends the
 * connection.
 */
#include "rooms/client.h"

#include <algorithm>
#include <utility>

#include "rooms/wire.h"

namespace corvanta {
namespace {

std::string CutName(std::string_view name) {
  // UTF-8 continuation bytes have the form 10xxxxxx, and a cut must not fall in front of one. With
  // a limit of 4, "abcé" has 5 bytes and the byte at 4 is the tail of é, so the size drops to 3
  // and "abc" is left.
  const auto inside_character = [&](std::size_t at) { return (name[at] & 0xC0) == 0x80; };
  std::size_t size = std::min(name.size(), kMaxRoomNameBytes);
  while (size > 0 && size < name.size() && inside_character(size)) --size;
  return std::string(name.substr(0, size));
}

/// Notices wait in the transport until they can be delivered, so `room_` never runs ahead of what
/// the listener has heard. A listener may disconnect or stop listening within any notice, which is
/// why each `Apply` tells it last.
class ProtocolClient final : public RoomClient {
 public:
  explicit ProtocolClient(std::unique_ptr<RoomTransport> transport)
      : transport_(std::move(transport)) {}

  void Listen(RoomListener& listener) override { listener_ = &listener; }

  void StopListening(const RoomListener& listener) override {
    // A listener that has been replaced cannot remove its successor.
    if (listener_ == &listener) listener_ = nullptr;
  }

  void Poll() override {
    while (listener_ && DeliverNext()) {
    }
  }

  void Connect(std::string_view routing_key, std::string_view nickname) override {
    // Drops any earlier connection without telling the listener, even if it was in a room.
    Reset();
    nickname_ = CutName(nickname);
    stage_ = Stage::kConnecting;
    transport_->Open(CutName(routing_key));
  }

  void Disconnect() override {
    // A second call would otherwise reset the stage to offline and lose the pending notice.
    if (stage_ == Stage::kLeaving) return;
    const bool was_in_room = stage_ == Stage::kInRoom;
    Reset();
    // The listener hears of it from `DeliverNext`, not from inside this call.
    if (was_in_room) stage_ = Stage::kLeaving;
  }

  bool connected() const override { return stage_ >= Stage::kReady; }

  void CreateRoom(std::string_view name, RoomOptions options) override {
    AskForRoom(wire::Create{CutName(name), nickname_, std::move(options)});
  }
  void JoinRoom(std::string_view name) override {
    AskForRoom(wire::Join{CutName(name), nickname_});
  }
  void JoinRandomRoom() override { AskForRoom(wire::JoinRandom{nickname_}); }

  const Room* room() const override { return stage_ == Stage::kInRoom ? &room_ : nullptr; }

  void SetProperties(RoomProperties changes) override {
    SendInRoom(wire::SetProperties{std::move(changes)});
  }

  void Call(CallTarget target, RemoteCall call, Buffered buffered) override {
    if (!room()) return;
    // The master calling the master needs no round trip, so nothing is sent.
    const bool only_here = target == CallTarget::kMaster && is_master();
    // Sent first, so that the others get it before any call that its handler makes.
    if (!only_here) SendInRoom(wire::Call{target, buffered == Buffered::kYes, call});
    if (listener_ && (only_here || target == CallTarget::kAll)) {
      listener_->OnCall(call, {room_.me, is_master()});
    }
  }

  void CreateToken(std::string_view name) override {
    SendInRoom(wire::CreateToken{std::string(name)});
  }
  void LoadScene(std::string_view scene) override {
    SendInRoom(wire::LoadScene{std::string(scene)});
  }
  void CloseOut(int actor) override { SendInRoom(wire::CloseOut{actor}); }

 private:
  // The order matters: `connected` counts every stage from `kReady` on.
  enum class Stage {
    kOffline,
    kLeaving,  ///< Offline, but the listener has yet to hear of it.
    kConnecting,
    kReady,
    kEntering,
    kInRoom,
  };

  void AskForRoom(wire::Request request) {
    if (stage_ != Stage::kReady) return;
    // Leaving `kReady` at once makes any further request for a room void until an answer has come.
    stage_ = Stage::kEntering;
    transport_->Send(wire::Encode(std::move(request)));
  }

  void SendInRoom(wire::Request request) {
    if (room()) transport_->Send(wire::Encode(std::move(request)));
  }

  void Reset() {
    transport_->Close();
    stage_ = Stage::kOffline;
    leaver_.reset();
  }

  /// False when there was nothing to deliver.
  bool DeliverNext() {
    if (stage_ == Stage::kOffline) return false;
    if (stage_ == Stage::kLeaving) {
      End(LeaveReason::kDisconnected);
    } else if (leaver_) {
      // Comes before `Receive`, so that a departure is delivered in full before the next notice.
      ContinueLeaver();
    } else if (const auto text = transport_->Receive()) {
      Deliver(*text);
    } else if (transport_->broken()) {
      // Asked only when nothing is left to receive, so what arrived before the break is still
      // delivered.
      Lose();
    } else {
      return false;
    }
    return true;
  }

  void Deliver(std::string_view text) {
    auto notice = wire::DecodeNotice(text);
    if (!notice || !Expected(*notice)) return Lose();
    std::visit([&](auto& held) { Apply(std::move(held)); }, *notice);
  }

  bool Expected(const wire::Notice& notice) const {
    if (const auto* welcome = std::get_if<wire::Welcome>(&notice)) {
      return stage_ == Stage::kConnecting && welcome->version == wire::kVersion;
    }
    // A failure can answer the connection or a request for a room, so it fits any stage but in a
    // room.
    if (std::holds_alternative<wire::Failed>(notice)) return stage_ != Stage::kInRoom;
    if (std::holds_alternative<wire::Joined>(notice)) return stage_ == Stage::kEntering;
    return stage_ == Stage::kInRoom;
  }

  void Lose() {
    if (room()) return End(LeaveReason::kConnectionLost);
    Reset();
    // `Poll` has checked `listener_` before each delivery, so it is set here.
    listener_->OnFailed(RoomFailure::kUnreachable);
  }

  void End(LeaveReason reason) {
    Reset();
    listener_->OnLeftRoom(reason);
  }

  /// One departure is several notices: one for each of the leaver's tokens, then his own.
  void ContinueLeaver() {
    // A copy, because `leaver_` is cleared before the last notice goes out.
    const wire::PlayerLeft left = *leaver_;
    if (const auto token = Take(room_.tokens, &RoomToken::owner, left.actor)) {
      return listener_->OnTokenDestroyed(*token);
    }
    leaver_.reset();
    // Set before the notice, so the listener already finds the new master in `room_`.
    room_.master = left.master;
    if (const auto player = Take(room_.players, &RoomPlayer::actor, left.actor)) {
      listener_->OnPlayerLeft(*player);
    }
  }

  /// Removes and returns the first item that belongs to this actor.
  template <typename T>
  static std::optional<T> Take(std::vector<T>& items, int T::*whose, int actor) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const T& item) { return item.*whose == actor; });
    if (found == items.end()) return std::nullopt;
    T item = std::move(*found);
    items.erase(found);
    return item;
  }

  void Apply(wire::Welcome) {
    stage_ = Stage::kReady;
    listener_->OnConnected();
  }

  void Apply(wire::Failed notice) {
    if (stage_ == Stage::kEntering) {
      // A refused room leaves the connection open, and the client can ask for another.
      stage_ = Stage::kReady;
    } else {
      Reset();
    }
    listener_->OnFailed(notice.reason);
  }

  void Apply(wire::Joined notice) {
    stage_ = Stage::kInRoom;
    room_ = std::move(notice.room);
    listener_->OnJoinedRoom();
  }

  void Apply(const wire::PlayerEntered& notice) {
    room_.players.push_back(notice.player);
    listener_->OnPlayerEntered(notice.player);
  }

  void Apply(wire::PlayerLeft notice) { leaver_ = notice; }

  void Apply(const wire::PropertiesChanged& notice) {
    // Only the named keys are overwritten; the rest keep their values.
    for (const auto& [key, value] : notice.properties) room_.properties[key] = value;
    listener_->OnPropertiesChanged(notice.properties, notice.sender);
  }

  void Apply(const wire::Called& notice) { listener_->OnCall(notice.call, notice.sender); }

  void Apply(const wire::TokenCreated& notice) {
    room_.tokens.push_back(notice.token);
    listener_->OnTokenCreated(notice.token);
  }

  void Apply(const wire::SceneLoaded& notice) {
    room_.scene = notice.scene;
    room_.tokens.clear();
    // The listener is detached before it is called, so `Poll` stops and later notices wait until
    // `Listen` is called, which may happen within this very call.
    std::exchange(listener_, nullptr)->OnLoadScene(notice.scene);
  }

  void Apply(wire::ClosedOut) { End(LeaveReason::kClosedOut); }

  const std::unique_ptr<RoomTransport> transport_;
  RoomListener* listener_ = nullptr;
  Stage stage_ = Stage::kOffline;
  std::string nickname_;
  Room room_;
  std::optional<wire::PlayerLeft> leaver_;
};

}  // namespace

std::unique_ptr<RoomClient> MakeRoomClient(std::unique_ptr<RoomTransport> transport) {
  return std::make_unique<ProtocolClient>(std::move(transport));
}

}  // namespace corvanta
