/*
 * Keeps the timed steps sorted by due time, and each tick runs those now due.
 */
#include "platform/clock.h"

namespace corvanta {

void Clock::After(float seconds, std::function<void()> step) {
  steps_.emplace(now_ + seconds, std::move(step));
}

void Clock::Tick() {
  now_ += delta();
  while (!steps_.empty() && steps_.begin()->first <= now_) {
    // Taken out before it runs, so a step may itself call After.
    steps_.extract(steps_.begin()).mapped()();
  }
}

}  // namespace corvanta
