#include "support/referee.h"

#include <numeric>
#include <utility>

#include "support/random_tapper.h"

namespace corvanta {
namespace {

// In game seconds. The longest step is a walk that ends in a taxi ride; the longest turn holds a
// bidding war in steps of ten cheques.
constexpr float kLongestStep = 60;
constexpr float kLongestComputerTurn = 3600;

}  // namespace

int TurnsBegun(const GameState& state) {
  return std::accumulate(state.bank.turns.begin(), state.bank.turns.end(), 0);
}

bool Referee::Watch() {
  const GameState& state = handset_.state();
  if (!state.play.started || state.play.over) return false;
  const float delta = handset_.device().time_scale() / Clock::kTicksPerSecond;
  step_seconds_ = state.turn.action ? step_seconds_ + delta : 0;
  computer_seconds_ = state.match.ai[state.turn.actor] ? computer_seconds_ + delta : 0;
  if (step_seconds_ > kLongestStep) throw Stall("a step never ends");
  if (computer_seconds_ > kLongestComputerTurn) throw Stall("a computer's turn never ends");

  // A step that is over within its tick shows only in the timer that it has reset.
  const bool timer_reset = std::exchange(timer_, state.turn.timer) > state.turn.timer;
  // A device that is catching up begins each step in the tick in which the last one ends.
  if (timer_reset && state.play.online) step_seconds_ = 0;
  const bool step_changed = std::exchange(in_step_, state.turn.action) != state.turn.action;
  if (step_changed || (timer_reset && !in_step_)) {
    handset_.Audit();
    if (!in_step_) CheckThatSomeoneCanAct();
  }
  const int turns = TurnsBegun(state);
  const bool new_turn = std::exchange(turns_, turns) != turns;
  if (new_turn) computer_seconds_ = 0;
  return new_turn;
}

void Referee::CheckThatSomeoneCanAct() {
  const BoardScene& scene = handset_.scene();
  if (!handset_.AwaitsTap() || scene.Menu.shown()) return;
  const bool can_give_up = scene.Debt.shown() && scene.Menu.SurrenderButton.shown();
  if (!can_give_up && WaysOn(handset_).empty()) throw Stall("the player has no way on");
}

}  // namespace corvanta
