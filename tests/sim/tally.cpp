/*
 * Runs games one after another on consecutive seeds and sorts their outcomes into counters, then
 * prints the totals as JSON. A failed game does not stop the run.
 */
#include "sim/tally.h"

#include <ctime>
#include <iostream>

#include "support/handset.h"

namespace corvanta {

void Tally::PlayAll(const SimOptions& options, const std::function<bool(std::uint64_t)>& play) {
  // The member itself is the loop counter, so on a fresh tally it equals finished, capped and the
  // four kinds of failure together.
  for (; games < options.games; ++games) {
    const std::uint64_t seed = options.seed + games;
    const auto fail = [seed](int& count, const std::exception& failure) {
      ++count;
      std::cout << "Failed: " << failure.what() << ". Repeat with --games 1 --seed " << seed
                << '\n';
    };
    try {
      // The game is played first, and its answer picks the counter. If it throws, neither goes up.
      ++(play(seed) ? finished : capped);
    } catch (const Stall& stall) {
      fail(stalls, stall);
    } catch (const Violation& violation) {
      fail(violations, violation);
    } catch (const Desync& desync) {
      fail(desyncs, desync);
    } catch (const Departure& departure) {
      fail(departures, departure);
    }
  }
}

// Play time is cut to whole seconds, while the processor time covers the whole process so far.
void Tally::Print(std::string_view more) const {
  std::cout << R"({"games":)" << games << R"(,"finished":)" << finished << R"(,"capped":)" << capped
            << R"(,"stalls":)" << stalls << R"(,"violations":)" << violations << R"(,"turns":)"
            << turns << R"(,"play_seconds":)" << ticks / Clock::kTicksPerSecond
            << R"(,"cpu_seconds":)" << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << more
            << "}\n";
}

}  // namespace corvanta
