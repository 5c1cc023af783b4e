/*
 * Reads the command line into `ServerOptions`, fits the client limit to the descriptors the
 * process may hold, and hands over to `ServeRooms`, which returns when serving ends. A wrong
 * option shows the usage text and ends the program before it touches signals or limits. The exit
 * status is 0 after serving or `--help`, 1 if the server cannot listen, and 2 for a bad command
 * line.
 */
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <span>
#include <string_view>

#include "rooms/server/server.h"

namespace corvanta {
namespace {

// `PrintUsage` fills the placeholders in this order, so their number and types must change
// together with its arguments.
constexpr const char* kUsage = R"(Usage: corvanta-rooms [OPTION]...
Serves the rooms in which Corvanta's players meet. Logs to standard error.

  --listen HOST:PORT        where to listen (%s:%d); 0.0.0.0 is every network
  --max-clients COUNT       turn further clients away (%zu)
  --exit-when-idle SECONDS  stop after so long without a client (never)
  --help                    show this text
)";

void PrintUsage(std::FILE* out) {
  const ServerOptions defaults;
  std::fprintf(out, kUsage, defaults.host.c_str(), defaults.port, defaults.limits.connections);
}

class TimedLog : public Log {
 public:
  void Write(std::string_view line) override {
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%FT%TZ", std::gmtime(&now));
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s %.*s\n", stamp.data(), static_cast<int>(line.size()), line.data());
  }
};

// Takes the whole text or fails: "80x" stops at the x and is refused, and so is a number too large
// for the type.
template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

/// "HOST:PORT", where an IPv6 host stands in brackets.
bool ParseAddress(std::string_view text, ServerOptions& options) {
  // The last colon is the one that counts, so "[::1]:8080" splits into "[::1]" and "8080".
  const std::size_t colon = text.rfind(':');
  // Sixteen bits make the parser itself refuse a port such as 65536.
  std::uint16_t port = 0;
  if (colon == text.npos || !ParseNumber(text.substr(colon + 1), port)) return false;
  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  options.host = host;
  options.port = port;
  return !host.empty();
}

bool ParseOption(std::string_view name, std::string_view value, ServerOptions& options) {
  if (name == "--listen") return ParseAddress(value, options);
  if (name == "--max-clients") return ParseNumber(value, options.limits.connections);
  std::uint32_t seconds = 0;
  if (name != "--exit-when-idle" || !ParseNumber(value, seconds)) return false;
  options.idle_exit = std::chrono::seconds(seconds);
  return true;
}

std::optional<ServerOptions> ParseOptions(std::span<char*> arguments) {
  ServerOptions options;
  // Options are taken as pairs of name and value. A name left over without a value makes the whole
  // line invalid, and a repeated option keeps its last value.
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    if (!ParseOption(arguments[0], arguments[1], options)) return std::nullopt;
  }
  return arguments.empty() ? std::optional(options) : std::nullopt;
}

/// Takes all the file descriptors that the system allows, and returns for how many clients they
/// suffice. Some stay spare, so that a newcomer can still be told that the server is full.
std::size_t ClaimDescriptors() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const rlimit raised{files.rlim_max, files.rlim_max};
  // If the soft limit cannot be raised to the hard one, the count rests on the old soft limit. A
  // limit of 1024 gives 1024 - 64 = 960 clients.
  if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  return files.rlim_cur - files.rlim_cur / 16;
}

int Main(std::span<char*> arguments) {
  if (arguments.size() == 1 && std::string_view(arguments[0]) == "--help") {
    PrintUsage(stdout);
    return 0;
  }
  auto options = ParseOptions(arguments);
  if (!options) {
    PrintUsage(stderr);
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);  // The games go on even if the log's reader has gone.
  TimedLog log;
  if (const std::size_t capacity = ClaimDescriptors(); capacity < options->limits.connections) {
    options->limits.connections = capacity;
    log.Write("the limit on open files allows only " + std::to_string(capacity) + " clients");
  }
  return ServeRooms(*options, log) ? 0 : 1;
}

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return corvanta::Main({argv + 1, argv + argc}); }
