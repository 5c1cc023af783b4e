// One room server on loopback under 10,000 clients in rooms of four. In every room the players
// take turns to write one throw of the dice a second, the largest operation that the game has.

#include <sys/epoll.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rooms/server/bare_socket.h"
#include "rooms/server/child_process.h"
#include "rooms/wire.h"

namespace corvanta {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kClients = 10'000;
constexpr int kRoomSize = 4;
constexpr int kRooms = kClients / kRoomSize;
constexpr int kSeconds = 20;
// 2,500 rooms for 20 seconds make 50,000 operations. Each is heard by all four clients of its
// room, the writer included, so 200,000 relays are expected.
constexpr int kOperations = kRooms * kSeconds;
constexpr int kSlots = 8;

Time Now() { return std::chrono::steady_clock::now(); }

// Slots are reused in a ring: operation 9 overwrites the properties of operation 1.
RoomProperties Operation(int number) {
  const std::string slot = std::to_string(number % kSlots);
  return {{"CurrentOperation", number}, {"OperationNum-" + slot, number},
          {"OperationType-" + slot, 2}, {"Int1-" + slot, 3},
          {"Int2-" + slot, 4},          {"DiceTransform-" + slot, std::vector<float>(14, 0.3f)}};
}

RoomProperties FirstProperties() {
  RoomProperties properties;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Only the keys of `Operation` matter here. Each starts as the integer 0, even the one that
    // later holds 14 floats.
    for (const auto& [key, value] : Operation(slot)) properties[key] = 0;
    properties["Float1-" + std::to_string(slot)] = 0;
  }
  return properties;
}

// Reads the peak resident memory that Linux keeps for a process. The process must still be
// running, since its status file goes with it.
double PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes;
  }
  throw std::runtime_error("the server is gone");
}

// All the clients, served by one thread. A client's index gives its room, index / 4, and its place
// there, index % 4, so client 6 is the third in room 1.
class Crowd {
 public:
  explicit Crowd(int port) {
    const RoomOptions options{.max_players = kRoomSize, .properties = FirstProperties()};
    for (int index = 0; index < kClients; ++index) {
      const std::string room = "Room " + std::to_string(index / kRoomSize);
      BareSocket& socket = sockets_.emplace_back(port);
      socket.Send(index % kRoomSize == 0 ? wire::Encode(wire::Create{room, "Host", options})
                                         : wire::Encode(wire::Join{room, "Guest"}));
      // Waiting for both answers before the next client connects ensures that a room exists when
      // its guests ask to join.
      if (!socket.Receive() || !socket.Receive()) throw std::runtime_error("a client was refused");
      epoll_event event{.events = EPOLLIN, .data = {.u32 = static_cast<std::uint32_t>(index)}};
      epoll_ctl(epoll_, EPOLL_CTL_ADD, socket.descriptor(), &event);
    }
    // Reads the notices left over from the joining until 100 ms pass in silence, so that they do
    // not burden the measured part.
    while (Listen(100ms)) {
    }
  }

  /// Operations and heartbeats are spread evenly over time.
  void Play() {
    const Time start = Now();
    int pings = 0;
    while (std::ssize(sent_) < kOperations) {
      // The number due follows from the time elapsed, so a slow pass is made up for in the next:
      // after half a second 1,250 operations should have been sent.
      const double seconds = std::chrono::duration<double>(Now() - start).count();
      while (std::ssize(sent_) < std::min<double>(kOperations, seconds * kRooms)) WriteOperation();
      for (; pings < seconds * kClients / wire::kHeartbeatSeconds; ++pings) {
        sockets_[pings % kClients].Send("", BareSocket::Opcode::kPing);
      }
      Listen(1ms);
    }
    // Late relays are awaited until none is missing or nothing has come for two seconds.
    while (lost() > 0 && Listen(2s)) {
    }
  }

  int lost() const { return kOperations * kRoomSize - std::ssize(relay_times_); }
  int reordered() const { return reordered_; }

  // Sorts the times in place. The quantile must be below 1: with 200,000 times, 0.99 reads index
  // 198,000.
  double RelayTime(double quantile) {
    std::sort(relay_times_.begin(), relay_times_.end());
    return relay_times_.at(quantile * relay_times_.size()).count();
  }

 private:
  void WriteOperation() {
    // The count of operations sent decides who writes. With 2,501 sent, the next is number 2 of
    // room 1, written by client 1 * 4 + 2 = 6.
    const int room = sent_.size() % kRooms;
    const int number = sent_.size() / kRooms + 1;
    const std::string text = wire::Encode(wire::SetProperties{Operation(number)});
    // The clock is read after encoding but before sending, so the relay time includes the send.
    sent_.push_back(Now());
    sockets_[room * kRoomSize + number % kRoomSize].Send(text);
  }

  /// False if nothing came.
  bool Listen(std::chrono::milliseconds patience) {
    std::array<epoll_event, 256> events;
    const int count = epoll_wait(epoll_, events.data(), events.size(), patience.count());
    for (int event = 0; event < count; ++event) {
      const int client = events[event].data.u32;
      if (!sockets_[client].Fill()) throw std::runtime_error("a client was dropped");
      // One read can bring several frames, and epoll does not report again what has already been
      // taken from the socket, so they are all handled now.
      while (const auto frame = sockets_[client].TakeFrame()) {
        if (frame->opcode == BareSocket::Opcode::kText) Hear(client, frame->payload);
      }
    }
    return count > 0;
  }

  void Hear(int client, const std::string& text) {
    const wire::Notice notice = wire::DecodeNotice(text).value();
    const auto* change = std::get_if<wire::PropertiesChanged>(&notice);
    if (!change) return;
    const int number = std::get<int>(change->properties.at("CurrentOperation"));
    // Each room counts from 1 and `last_heard_` starts at 0. The comparison is with the last
    // number heard, so a single late operation can count more than once.
    if (number != last_heard_[client] + 1) ++reordered_;
    last_heard_[client] = number;
    // Inverts the numbering of `WriteOperation`: number 2 heard in room 1 is entry 1 * 2,500 + 1 =
    // 2,501.
    relay_times_.push_back(Now() - sent_.at((number - 1) * kRooms + client / kRoomSize));
  }

  const int epoll_ = epoll_create1(0);
  std::deque<BareSocket> sockets_;
  std::vector<int> last_heard_ = std::vector<int>(kClients);
  std::vector<Time> sent_;
  std::vector<Milliseconds> relay_times_;
  int reordered_ = 0;
};

bool Report(const char* figure, double value, double bar) {
  std::printf("rooms: %-42s %8.2f  (bar: under %g)%s\n", figure, value, bar,
              value < bar ? "" : "  MISSED");
  return value < bar;
}

bool Run() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // Each client needs a descriptor of its own, so the soft limit is raised to the hard one. This
  // comes before the server starts because a child process inherits the limits.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const RoomServerProcess server;
  Crowd crowd(server.port());
  crowd.Play();
  // A bar of under 1 means that not one may be lost. `&=` evaluates each report, so a missed bar
  // does not hide the figures after it.
  bool met = Report("operations lost among 10,000 clients", crowd.lost(), 1);
  met &= Report("operations out of order", crowd.reordered(), 1);
  met &= Report("relay time, 99th percentile, ms", crowd.RelayTime(0.99), 10);
  met &= Report("server's peak memory for each client, KB", PeakKilobytes(server.pid()) / kClients,
                30);
  return met;
}

}  // namespace
}  // namespace corvanta

int main() {
  try {
    return corvanta::Run() ? 0 : 1;
  } catch (const std::exception& error) {
    std::printf("rooms: FAILED: %s\n", error.what());
    return 1;
  }
}
