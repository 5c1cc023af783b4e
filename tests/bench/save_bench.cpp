// A save and a load of a full game through real files, with everything but the flush to disk.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/posix/posix_files.h"
#include "engine/posix/stderr_log.h"
#include "save/game_file.h"
#include "save/sample_game.h"

/// The linker sends the game's flushes here.
extern "C" int __wrap_fsync(int /*fd*/) { return 0; }

namespace corvanta {
namespace {

constexpr int kRepeats = 1000;
constexpr double kBarMilliseconds = 1;

/// Prints the median time of `run`, which says whether it worked. Returns whether the bar is met.
bool Measure(const char* name, const auto& run) {
  using Watch = std::chrono::steady_clock;
  std::vector<double> times;
  bool worked = true;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    const Watch::time_point start = Watch::now();
    worked = run() && worked;
    times.push_back(std::chrono::duration<double, std::milli>(Watch::now() - start).count());
  }
  std::ranges::sort(times);
  const double median = times[kRepeats / 2];
  const bool met = worked && median < kBarMilliseconds;
  std::printf("saves: %-42s %8.2f  (bar: under %g)%s\n", name, median, kBarMilliseconds,
              met ? "" : "  MISSED");
  return met;
}

}  // namespace
}  // namespace corvanta

int main() {
  using namespace corvanta;
  const auto folder =
      std::filesystem::temp_directory_path() / ("corvanta-bench-" + std::to_string(getpid()));
  PosixFiles files(folder);
  StderrLog log;
  const SavedGame game = SampleGame();
  const bool saves = Measure("a save, ms", [&] { return WriteGame(files, SaveSlot::kAuto, game); });
  const bool loads =
      Measure("a load, ms", [&] { return ReadGame(files, SaveSlot::kAuto, {}, log) == game; });
  std::filesystem::remove_all(folder);
  return saves && loads ? 0 : 1;
}
