#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvanta {

/// Asks again and again until the answer is yes. False if it is still no after half a minute.
bool Eventually(const std::function<bool()>& done);

/// A loopback port that was free a moment ago.
int FreePort();

/// A program that runs beside a test and does not outlive it, even if the test crashes.
class ChildProcess {
 public:
  /// The program, looked up on the PATH, and its arguments.
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  /// All that it has written to standard output and standard error.
  std::string Output() const;
  void Signal(int signal) const;
  /// Its exit status, or nothing if it does not exit by itself in good time.
  std::optional<int> Wait();

 private:
  int output_;
  pid_t pid_;
};

/// The real room server, listening on a port of its own by the time it is constructed.
class RoomServerProcess : public ChildProcess {
 public:
  static std::string Program();

  explicit RoomServerProcess(const std::vector<std::string>& options = {});

  int port() const { return port_; }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(port_); }

 private:
  int port_ = 0;
};

}  // namespace corvanta
