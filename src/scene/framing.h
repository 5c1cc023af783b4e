#pragma once

#include "model/board.h"
#include "platform/pose.h"

/// Where the camera stands. It looks along its own -z, and every pose is fitted to the *clearing*:
/// the middle of the screen, which the controls around its edges leave free.
namespace corvanta {

struct Lens {
  float field_of_view;  ///< Vertical, in degrees.
  float ratio;          ///< Width over height.
};

/// Close up on a Field and the cloth where its dice fall.
Pose FollowPose(Field field, const Lens& lens);
/// The whole board from beside corner 0 to 3, since a chip may go anywhere before the next cut.
Pose CornerPose(int corner, const Lens& lens);
/// The whole board from above.
Pose TopPose(const Lens& lens);
/// The board as a backdrop, filling the screen.
Pose OverviewPose();

/// How far a camera must back away to have a ball in the clearing; 0 if it is there already.
float Retreat(const Pose& camera, const Lens& lens, glm::vec3 centre, float radius);

}  // namespace corvanta
