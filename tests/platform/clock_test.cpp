/*
 * Checks that delayed steps run in scaled time, and that steps due at the same moment keep the
 * order in which they were added.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

void RunFor(Clock& clock, int real_seconds) {
  for (int tick = 0; tick < real_seconds * Clock::kTicksPerSecond; ++tick) clock.Tick();
}

TEST(Clock, RunsStepsInOrderAndInScaledTime) {
  Clock clock;
  std::string ran;
  clock.After(2.5f, [&] { ran += 'd'; });
  clock.After(1, [&] {
    ran += 'a';
    clock.After(0.5f, [&] { ran += 'c'; });
  });
  clock.After(1, [&] { ran += 'b'; });

  clock.SetTimeScale(0);
  RunFor(clock, 5);
  EXPECT_EQ(ran, "");
  clock.SetTimeScale(2);
  // One real second at scale 2 is two scaled ones: a and b run at 1, c at 1 + 0.5, and d still
  // waits for 2.5.
  RunFor(clock, 1);
  EXPECT_EQ(ran, "abc");
}

}  // namespace
}  // namespace corvanta
