/*
 * Speaks just enough WebSocket over one blocking TCP socket to let a test drive a server. The
 * constructor connects and finishes the handshake before anything else can be sent. From then on
 * received bytes gather in input_: Fill appends at the back, TakeFrame cuts whole frames off the
 * front, and Receive alternates the two until a text turns up. Bytes that came in behind the
 * handshake stay in input_, so an early frame is not lost.
 */
#include "rooms/server/bare_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace corvanta {
namespace {

constexpr int kFinalBit = 0x80;
constexpr int kMaskBit = 0x80;
/// In the place of a frame's length: the length follows in two bytes.
constexpr std::size_t kLongLength = 126;

constexpr std::string_view kUpgrade =
    "GET /?key=test HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";

}  // namespace

BareSocket::BareSocket(int port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  const timeval patience{.tv_sec = 30};
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // This timeout makes recv fail with EAGAIN, which Fill turns into an exception; without it a
  // silent server would hang the test.
  setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    throw std::system_error(errno, std::system_category(), "connect");
  }
  SendBytes(kUpgrade);
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  while (input_.find(kBlankLine) == std::string::npos) {
    if (!Fill()) throw std::runtime_error("no WebSocket handshake");
  }
  input_.erase(0, input_.find(kBlankLine) + kBlankLine.size());
}

BareSocket::~BareSocket() { close(descriptor_); }

void BareSocket::Send(std::string_view payload, Opcode opcode) {
  std::string frame{static_cast<char>(kFinalBit | static_cast<int>(opcode))};
  if (payload.size() < kLongLength) {
    frame += static_cast<char>(kMaskBit | payload.size());
  } else {
    // A payload of 300 bytes gives the marker 126, then 1 and 44, high byte first.
    frame += {static_cast<char>(kMaskBit | kLongLength), static_cast<char>(payload.size() >> 8),
              static_cast<char>(payload.size())};
  }
  frame.append(4, '\0');  // A mask of zeros leaves the payload as it is.
  SendBytes(frame.append(payload));
}

void BareSocket::SendBytes(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a connection that the server has closed could kill the test
  // with SIGPIPE.
  send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool BareSocket::Fill() {
  std::array<char, 4096> bytes;
  const ssize_t count = recv(descriptor_, bytes.data(), bytes.size(), 0);
  if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server neither sends nor closes");
  if (count > 0) input_.append(bytes.data(), count);
  return count > 0;
}

std::optional<BareSocket::Frame> BareSocket::TakeFrame() {
  // The cast to unsigned keeps bytes from 0x80 up from turning negative and spoiling a length.
  const auto byte = [&](int at) -> std::size_t { return static_cast<unsigned char>(input_[at]); };
  if (input_.size() < 2) return std::nullopt;
  const bool is_long = byte(1) == kLongLength;
  const std::size_t header = is_long ? 4 : 2;
  if (input_.size() < header) return std::nullopt;
  const std::size_t length = is_long ? byte(2) << 8 | byte(3) : byte(1);
  // Nothing is removed until the whole frame is there, so a later call can try again.
  if (input_.size() < header + length) return std::nullopt;
  Frame frame{static_cast<Opcode>(byte(0) & ~kFinalBit), input_.substr(header, length)};
  input_.erase(0, header + length);
  return frame;
}

std::optional<std::string> BareSocket::Receive() {
  do {
    // Buffered frames come first, since Fill could block although a text is already here. Other
    // opcodes are dropped, and pings get no answer.
    while (auto frame = TakeFrame()) {
      if (frame->opcode == Opcode::kText) return std::move(frame->payload);
      if (frame->opcode == Opcode::kClose) return std::nullopt;
    }
  } while (Fill());
  return std::nullopt;
}

}  // namespace corvanta
