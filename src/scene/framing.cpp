#include "scene/framing.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <span>

#include "scene/geometry.h"

namespace corvanta {
namespace {

/// The controls are laid out for at least this screen, and scaled up to fit the real one.
constexpr glm::vec2 kSmallestScreen{800, 360};
constexpr glm::vec2 kLeftAndBottomControls{170, 60};
constexpr glm::vec2 kRightAndTopControls{130, 52};
/// How far the dice roll, but for a few.
constexpr float kDiceRun = 7;

/// The edges of the clearing, as sideways and upward offsets per unit of depth.
struct Clearing {
  glm::vec2 low;
  glm::vec2 high;
};

Clearing ClearingOf(const Lens& lens) {
  const float height = std::max(kSmallestScreen.y, kSmallestScreen.x / lens.ratio);
  const glm::vec2 half = glm::vec2(lens.ratio, 1) * height / 2.0f;
  const float slope = std::tan(glm::radians(lens.field_of_view) / 2) / half.y;
  return {(kLeftAndBottomControls - half) * slope, (half - kRightAndTopControls) * slope};
}

/// In degrees: `round` the board in the direction of play, and `down` from the horizon.
glm::quat Looking(float round, float down) {
  return glm::angleAxis(glm::radians(-round), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(-down), glm::vec3(1, 0, 0));
}

/// The nearest camera with this rotation that has all the points in the clearing.
Pose Fit(glm::quat rotation, const Lens& lens, std::span<const glm::vec3> points) {
  const auto [low, high] = ClearingOf(lens);
  // In the camera's axes, where it may stand in the plane z = 0 without losing a point over the
  // high edges (`least`) or the low ones (`most`). Backing away widens that range.
  glm::vec2 least(std::numeric_limits<float>::lowest());
  glm::vec2 most(std::numeric_limits<float>::max());
  for (const glm::vec3& point : points) {
    const glm::vec3 p = glm::conjugate(rotation) * point;
    least = glm::max(least, glm::vec2(p) + high * p.z);
    most = glm::min(most, glm::vec2(p) + low * p.z);
  }
  const glm::vec2 needed = (least - most) / (high - low);
  const float back = std::max(needed.x, needed.y);
  const glm::vec2 middle = (least + most - (high + low) * back) / 2.0f;
  return {rotation * glm::vec3(middle, back), rotation};
}

Pose FitBoard(glm::quat rotation, const Lens& lens) {
  constexpr float kLanesEnd = kOuterHalfSide - 0.3f;
  std::array<glm::vec3, 8> points;
  auto point = points.begin();
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) {
      *point++ = {x * kOuterHalfSide, 0, z * kOuterHalfSide};
      *point++ = {x * kLanesEnd, kChipHeight + 0.7f, z * kLanesEnd};
    }
  }
  return Fit(rotation, lens, points);
}

}  // namespace

Pose FollowPose(Field field, const Lens& lens) {
  // Square to the middle of a side, and turning part of the way towards the next near a corner.
  const int side = field / kFieldsPerSide;
  const float off_middle = 2 * static_cast<float>(field % kFieldsPerSide) / kFieldsPerSide - 1;
  const float round = 90 * static_cast<float>(side) + 20 * off_middle * off_middle * off_middle;

  const auto beside = [here = FieldPose(field)](float right, float outward) {
    return here.position + here.rotation * glm::vec3(right, 0, outward);
  };
  const glm::vec3 spawn = SpawnPoint(field) * glm::vec3(1, 0, 1);
  const std::array points{
      beside(-1.5f, 2.1f), beside(1.5f, 2.1f), FieldPose(Advance(field, -3)).position,
      FieldPose(Advance(field, 4)).position, spawn - kDiceRun * glm::normalize(spawn)};
  return Fit(Looking(round, 47), lens, points);
}

Pose CornerPose(int corner, const Lens& lens) {
  // As steep as the clearing has room for.
  const float down = std::clamp(100 - 30 * lens.ratio, 33.0f, 56.0f);
  return FitBoard(Looking(90 * static_cast<float>(corner) - 6, down), lens);
}

Pose TopPose(const Lens& lens) { return FitBoard(Looking(0, 90), lens); }

Pose OverviewPose() { return {{3, 17, 15}, Looking(-12, 55)}; }

float Retreat(const Pose& camera, const Lens& lens, glm::vec3 centre, float radius) {
  const auto [low, high] = ClearingOf(lens);
  const glm::vec3 p = glm::conjugate(camera.rotation) * (centre - camera.position);
  const glm::vec2 depth = glm::max((glm::vec2(p) + radius) / high, (glm::vec2(p) - radius) / low);
  return std::max({0.0f, depth.x + p.z, depth.y + p.z});
}

}  // namespace corvanta
