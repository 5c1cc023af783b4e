/*
 * Runs programs as children of the test, catches their output in an in-memory file and polls for
 * what they do. The room server is asked for port 0, so the kernel picks a free port, and the
 * number is read back from the server's own output. Eventually is the one waiting loop, for the
 * server's start and for a child's exit alike.
 */
#include "rooms/server/child_process.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace corvanta {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> ServerCommand(std::vector<std::string> options) {
  options.insert(options.begin(), {RoomServerProcess::Program(), "--listen", "127.0.0.1:0"});
  return options;
}

}  // namespace

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
  close(probe);
  if (!found) throw std::runtime_error("no free port");
  return ntohs(address.sin_port);
}

ChildProcess::ChildProcess(std::vector<std::string> command)
    : output_(memfd_create("output", MFD_CLOEXEC)) {
  // The pointers lead into command, which stays alive until execvp; the array must end with a
  // null.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (pid_ > 0) return;
  // Has the kernel kill the child when the thread that forked it ends, even by a crash.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(output_, STDOUT_FILENO);
  dup2(output_, STDERR_FILENO);
  execvp(argv[0], argv.data());
  std::perror(argv[0]);
  // Skips the exit handlers and stream buffers that the child has copied from the test.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
  close(output_);
}

std::string ChildProcess::Output() const {
  struct stat file {};
  fstat(output_, &file);
  std::string text(file.st_size, '\0');
  // Reading at a given offset leaves alone the file position shared with the child, which would
  // otherwise go on writing in the wrong place.
  text.resize(std::max<ssize_t>(0, pread(output_, text.data(), text.size(), 0)));
  return text;
}

void ChildProcess::Signal(int signal) const {
  // After a successful Wait pid_ is 0, and kill with 0 would hit the test's own process group.
  if (pid_ > 0) kill(pid_, signal);
}

std::optional<int> ChildProcess::Wait() {
  int status = 0;
  if (pid_ == 0 || !Eventually([&] { return waitpid(pid_, &status, WNOHANG) != 0; })) return {};
  pid_ = 0;
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string RoomServerProcess::Program() { return CORVANTA_ROOMS_PROGRAM; }

RoomServerProcess::RoomServerProcess(const std::vector<std::string>& options)
    : ChildProcess(ServerCommand(options)) {
  const std::string listening = "listening on 127.0.0.1:";
  if (!Eventually([&] { return Output().find(listening) != std::string::npos; })) {
    throw std::runtime_error("the room server did not start: " + Output());
  }
  const std::string output = Output();
  port_ = std::stoi(output.substr(output.find(listening) + listening.size()));
}

}  // namespace corvanta
