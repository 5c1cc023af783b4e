#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float3.hpp>

namespace corvanta {

/// Where something stands and how it is turned. The world is right-handed with y up; one unit is
/// the edge of a die.
struct Pose {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};

  bool operator==(const Pose&) const = default;
};

}  // namespace corvanta
