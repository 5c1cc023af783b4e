/*
 * Joins the room service and its clients through queues in memory. A Link stamps each text with
 * the tick at which it is due and queues it on its connection; Tick carries what is due to the
 * service, whose answers come back through Send into the link's inbox, where Receive takes them. A
 * packet without a text is the end of a connection, and it keeps its place behind the texts before
 * it. All times are counted in tick_, so nothing reaches the service until Tick is called.
 */
#include "support/memory_rooms.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "rooms/client.h"
#include "rooms/wire.h"

namespace corvanta {

/// One device's end of the network.
class MemoryRooms::Link final : public RoomTransport {
 public:
  explicit Link(MemoryRooms& network) : network_(network) {}

  void Open(std::string_view) override {
    // The client learns of the failure from broken(), because Cut queues an end that is due at
    // once.
    if (!network_.reachable_) return Cut();
    id = ++network_.last_id_;
    network_.connections_[id].link = this;
  }

  void Close() override {
    // The end must be posted while id still names the connection. Id 0 is never given out, so Post
    // would find nothing.
    Post(nullptr);
    id = 0;
    inbox.clear();
  }

  void Send(std::string text) override {
    Post(std::make_shared<const std::string>(std::move(text)));
  }

  std::optional<std::string> Receive() override {
    // An end stays at the front of the inbox, so broken() holds until Close clears it.
    if (!Arrived(inbox) || !inbox.front().text) return std::nullopt;
    const SharedText text = inbox.front().text;
    inbox.pop_front();
    return *text;
  }

  bool broken() const override { return Arrived(inbox) && !inbox.front().text; }

  /// Loses the texts that have yet to arrive, and breaks the connection.
  void Cut() {
    // Texts already due stay ahead of the end and can still be read. At tick 100 a packet due at
    // 100 is kept, and one due at 101 is lost.
    std::erase_if(inbox, [&](const Packet& packet) { return packet.due > network_.tick_; });
    inbox.push_back({network_.tick_});
  }

  Packet Stamp(SharedText text) const { return {network_.tick_ + delay, std::move(text)}; }
  bool paused() const { return network_.tick_ < paused_until; }
  bool Arrived(const std::deque<Packet>& queue) const {
    // Only the front counts: after the delay is shortened, a newer text still waits behind an
    // older one that is due later.
    return !queue.empty() && queue.front().due <= network_.tick_ && !paused();
  }

  ConnectionId id = 0;  ///< 0 while closed.
  int delay = 0;
  std::int64_t paused_until = 0;
  std::deque<Packet> inbox;

 private:
  void Post(SharedText text) {
    const auto found = network_.connections_.find(id);
    if (found == network_.connections_.end()) return;
    found->second.to_service.push_back(Stamp(std::move(text)));
  }

  MemoryRooms& network_;
};

MemoryRooms::MemoryRooms(ServiceLimits limits) : service_(*this, *this, limits) {}

MemoryRooms::~MemoryRooms() = default;

RoomClient& MemoryRooms::AddClient() {
  auto link = std::make_unique<Link>(*this);
  // The pointer has to be taken before the link is moved into its client.
  Link* const kept = link.get();
  RoomClient& client = *clients_.emplace_back(MakeRoomClient(std::move(link)));
  links_[&client] = kept;
  return client;
}

void MemoryRooms::Tick() {
  ++tick_;
  for (auto it = connections_.begin(); it != connections_.end();) {
    it = Carry(it->first, it->second) ? std::next(it) : connections_.erase(it);
  }
  if (tick_ % Clock::kTicksPerSecond == 0) service_.Sweep(now());
}

bool MemoryRooms::Carry(ConnectionId id, Connection& connection) {
  // A pause holds back the opening and the heartbeat as well as the texts.
  if (connection.link->paused()) return true;
  if (!std::exchange(connection.accepted, true)) service_.Open(id, now());
  if (tick_ % (wire::kHeartbeatSeconds * Clock::kTicksPerSecond) == 0) {
    service_.Heartbeat(id, now());
  }
  for (auto& queue = connection.to_service; connection.link->Arrived(queue); queue.pop_front()) {
    if (!queue.front().text) {
      service_.Closed(id, "left");
      return false;
    }
    service_.Receive(id, *queue.front().text, now());
  }
  return true;
}

void MemoryRooms::SetDelay(const RoomClient& client, int ticks) {
  links_.at(&client)->delay = ticks;
}

void MemoryRooms::Pause(const RoomClient& client, int ticks) {
  links_.at(&client)->paused_until = tick_ + ticks;
}

void MemoryRooms::Drop(const RoomClient& client) {
  Link& link = *links_.at(&client);
  if (connections_.erase(link.id) == 0) return;
  link.Cut();
  service_.Closed(link.id, "dropped");
}

bool MemoryRooms::quiet() const {
  return std::all_of(connections_.begin(), connections_.end(),
                     [](const auto& entry) {
                       // A connection that the service has yet to accept counts as under way, even
                       // with an empty queue.
                       return entry.second.accepted && entry.second.to_service.empty();
                     }) &&
         std::all_of(links_.begin(), links_.end(),
                     [](const auto& entry) { return entry.second->inbox.empty(); });
}

void MemoryRooms::Send(ConnectionId id, const SharedText& text) {
  Link& link = *connections_.at(id).link;
  // A connection stays in the map until its end is carried, and by then its link may be closed or
  // open under a new id. Such a link must not get texts of the old connection.
  if (link.id == id) link.inbox.push_back(link.Stamp(text));
}

// The end travels like a text, with the same delay; the reason is not passed on.
void MemoryRooms::Close(ConnectionId id, std::string_view) { Send(id, nullptr); }

// Multiplying first keeps the parts of a second: at 60 ticks a second, tick 90 gives 1500, where
// dividing first would give 1000.
ServiceTime MemoryRooms::now() const { return ServiceTime(tick_ * 1000 / Clock::kTicksPerSecond); }

}  // namespace corvanta
