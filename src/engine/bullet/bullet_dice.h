#pragma once

#include <memory>

#include "platform/physics.h"

namespace corvanta {

/// Two cubes in Bullet. A die that has come to rest keeps exactly the same pose until it is hit.
class BulletDice : public DicePhysics {
 public:
  BulletDice();
  ~BulletDice() override;

  void Reset(float half_side) override;
  void Launch(int die, const Pose& pose, glm::vec3 impulse, glm::vec3 torque_impulse) override;
  void FreezeRotation(int die) override;
  void Advance(float seconds) override;
  Pose PoseOf(int die) const override;

 private:
  class Tray;

  /// Built anew for each throw, since Bullet's caches would carry one throw into the next.
  std::unique_ptr<Tray> tray_;
};

}  // namespace corvanta
