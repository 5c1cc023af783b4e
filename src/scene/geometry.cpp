#include "scene/geometry.h"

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
  const float along = offset == 0 ? ring : kInnerHalfSide - (offset - 0.5f) * kFieldWidth;
  const glm::quat turn =
      glm::angleAxis(-glm::half_pi<float>() * static_cast<float>(side), glm::vec3(0, 1, 0));
  return {turn * glm::vec3(along, 0, ring), turn};
}

Pose LanePose(Field field, int lane) {
  return OnField(field, lane % 2 == 1 ? -0.36f : 0.36f, lane <= 2 ? 0.1f : 0.85f);
}

Pose StartingPose(Seat seat) {
  return OnField(kStartField, 0.55f * static_cast<float>(seat - 3), -0.8f);
}

Pose FlightPose(const Pose& from, const Pose& to, float fraction) {
  return {glm::mix(from.position, to.position, fraction),
          glm::slerp(from.rotation, to.rotation, fraction)};
}

}  // namespace corvanta
