#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

/// The least that a WebSocket client on loopback can be: light enough for one process to hold ten
/// thousand, and willing to misbehave. It blocks, but never for more than half a minute.
class BareSocket {
 public:
  enum class Opcode { kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

  struct Frame {
    Opcode opcode = Opcode::kText;
    std::string payload;
  };

  /// Connects and shakes hands, or throws.
  explicit BareSocket(int port);
  BareSocket(const BareSocket&) = delete;
  ~BareSocket();

  int descriptor() const { return descriptor_; }

  /// At most 65,535 bytes.
  void Send(std::string_view payload, Opcode opcode = Opcode::kText);
  void SendBytes(std::string_view bytes);

  /// Waits for more bytes. False once the connection has ended.
  bool Fill();
  /// The next whole frame among the bytes that have been read.
  std::optional<Frame> TakeFrame();
  /// Waits for the next text. Nothing if the connection ends first.
  std::optional<std::string> Receive();

 private:
  int descriptor_;
  std::string input_;
};

}  // namespace corvanta
