#pragma once

#include "platform/pose.h"

namespace corvanta {

/// The rigid bodies of die 1 and die 2 on a table whose top is y = 0.
class DicePhysics {
 public:
  virtual ~DicePhysics() = default;

  /// Takes both dice off the table and walls in the square that reaches `half_side` from its
  /// centre. What follows does not depend on earlier throws.
  virtual void Reset(float half_side) = 0;
  virtual void Launch(int die, const Pose& pose, glm::vec3 impulse, glm::vec3 torque_impulse) = 0;
  virtual void FreezeRotation(int die) = 0;
  virtual void Advance(float seconds) = 0;
  virtual Pose PoseOf(int die) const = 0;
};

}  // namespace corvanta
