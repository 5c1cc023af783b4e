/*
 * Follows flights between pairs of Fields in a hundred small steps, checking that they have no
 * jumps, stay within the board's edge and land exactly.
 */
#include "scene/geometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace corvanta {
namespace {

TEST(Geometry, EveryFlightIsOneUnbrokenArcOverTheBoard) {
  constexpr int kSamples = 100;
  for (Field from = 0; from <= kFieldsPerSide; ++from) {
    for (Field to = 0; to < kFieldCount; ++to) {
      SCOPED_TRACE(testing::Message() << from << " to " << to);
      // Starting from the resting pose makes sample 0 check that the flight begins there too.
      glm::vec3 last = LanePose(from, 3).position;
      for (int sample = 0; sample <= kSamples; ++sample) {
        const float fraction = static_cast<float>(sample) / kSamples;
        const glm::vec3 now = FlightPose(LanePose(from, 3), LanePose(to, 3), fraction).position;
        ASSERT_LT(glm::distance(last, now), 0.7f);
        ASSERT_LE(std::max(std::abs(now.x), std::abs(now.z)), kOuterHalfSide);
        // Both sides are booleans: the chip is above the board for samples 1 to 99, and not at 0
        // or 100.
        ASSERT_EQ(now.y > 0, 0 < sample && sample < kSamples);
        last = now;
      }
      EXPECT_EQ(last, LanePose(to, 3).position);
    }
  }
}

}  // namespace
}  // namespace corvanta
