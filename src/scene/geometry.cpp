/*
 * Turns board state into positions and rotations around a board centred on the origin, with y up.
 * Lanes, starting places and the dice's spawn point all derive from the one pose per Field, so a
 * change to that pose moves them together. No state is kept between calls.
 */
#include "scene/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace corvanta {
namespace {

Pose OnField(Field field, float right, float outward) {
  Pose pose = FieldPose(field);
  pose.position += pose.rotation * glm::vec3(right, 0, outward);
  return pose;
}

}  // namespace

Pose FieldPose(Field field) {
  const int side = field / kFieldsPerSide;
  const auto offset = static_cast<float>(field % kFieldsPerSide);
  const float ring = kInnerHalfSide + kFieldDepth / 2;
  // Offset 0 is the corner, centred on the ring both ways; offset 1 lies half a Field's width
  // inside the inner edge.
  const float along = offset == 0 ? ring : kInnerHalfSide - (offset - 0.5f) * kFieldWidth;
  const glm::quat turn =
      glm::angleAxis(-glm::half_pi<float>() * static_cast<float>(side), glm::vec3(0, 1, 0));
  return {turn * glm::vec3(along, 0, ring), turn};
}

Pose LanePose(Field field, int lane) {
  return OnField(field, lane % 2 == 1 ? -0.36f : 0.36f, lane <= 2 ? 0.1f : 0.85f);
}

Pose StartingPose(Seat seat) {
  // In a half circle that leaves the name of the Field free.
  const float angle = glm::radians(135.0f + 46 * static_cast<float>(seat - 1));
  // One unit from the Field's middle, from 135 degrees for seat 1 to 273 for seat 4.
  return OnField(kStartField, std::cos(angle), std::sin(angle));
}

Pose FlightPose(const Pose& from, const Pose& to, float fraction) {
  if (fraction >= 1) return to;
  const glm::vec3 a = from.position;
  const glm::vec3 b = to.position;
  // The signed angle from a to b, at most half a turn; subtracting two bearings could go the long
  // way round.
  const float swing = std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z);
  const float bearing = std::atan2(a.x, a.z) + swing * fraction;
  const float radius = glm::mix(std::hypot(a.x, a.z), std::hypot(b.x, b.z), fraction);
  const float apex = std::min(0.3f + 0.15f * glm::distance(a, b), 2.0f);
  // A parabola: 0 at both ends, the apex at fraction 0.5.
  const float height = apex * 4 * fraction * (1 - fraction);
  // From corner to corner the circle would leave the board, and the picture with it.
  const float reach = kOuterHalfSide - 0.2f - 0.8f * height;
  return {{std::clamp(radius * std::sin(bearing), -reach, reach), height,
           std::clamp(radius * std::cos(bearing), -reach, reach)},
          glm::slerp(from.rotation, to.rotation, fraction)};
}

glm::vec3 SpawnPoint(Field field) {
  const float reach = kDiceHalfSide - 1.5f;
  return glm::clamp(FieldPose(field).position, -reach, reach) + glm::vec3(0, 2.6f, 0);
}

glm::vec3 FaceNormal(int face) {
  // Opposite faces add up to 7; at() throws for a face outside 1 to 6.
  constexpr std::array<glm::vec3, 6> kNormals{
      {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
  return kNormals.at(face - 1);
}

}  // namespace corvanta
