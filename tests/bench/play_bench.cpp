// How fast whole games run without a window, and whether late turns cost more than early ones.

#include <ctime>

#include "figure.h"
#include "support/referee.h"
#include "support/table.h"

namespace corvanta {
namespace {

constexpr int kGames = 10;
constexpr int kTurnsMeasured = 200;
constexpr int kTurnsBetween = 1600;

struct Cost {
  double cpu_seconds = 0;
  double play_seconds = 0;
};

void PlayTurns(Table& table, int turns, Cost& cost) {
  const std::clock_t start = std::clock();
  for (const int last = TurnsBegun(table.state()) + turns; TurnsBegun(table.state()) < last;) {
    table.Tick();
    cost.play_seconds += 1.0 / Clock::kTicksPerSecond;
  }
  cost.cpu_seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace
}  // namespace corvanta

int main() {
  using namespace corvanta;
  Cost early;
  Cost between;
  Cost late;
  for (int game = 0; game < kGames; ++game) {
    Seating seating = WithComputers(Humans(4), {1, 2, 3, 4});
    seating.seed = game;
    Table table{seating};
    // Nobody may go bankrupt before the late turns have been measured.
    for (const Seat seat : {1, 2, 3, 4}) table.SetCheques(seat, 10'000'000);
    PlayTurns(table, kTurnsMeasured, early);
    PlayTurns(table, kTurnsBetween, between);
    PlayTurns(table, kTurnsMeasured, late);
  }
  bool met = Report("play: seconds of play in a second of one core",
                    early.play_seconds / early.cpu_seconds, Bar::kAtLeast, 5000);
  met &= Report("play: cost of turns 1801-2000 over that of 1-200",
                late.cpu_seconds / early.cpu_seconds, Bar::kUnder, 1.25);
  return met ? 0 : 1;
}
