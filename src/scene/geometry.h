#pragma once

#include "model/board.h"
#include "platform/pose.h"

/// Where things are on the board. Its face lies in the plane y = 0 around the origin, with Start in
/// the corner at +x, +z, and play runs clockwise.
namespace corvanta {

inline constexpr float kFieldWidth = 1.5f;
inline constexpr float kFieldDepth = 2.9f;
/// From the centre to the inner edge of the Fields, and to their outer edge.
inline constexpr float kInnerHalfSide = kFieldWidth * (kFieldsPerSide - 1) / 2;
inline constexpr float kOuterHalfSide = kInnerHalfSide + kFieldDepth;
/// Unseen walls keep the dice this near the centre, off the Fields and what stands beside them.
inline constexpr float kDiceHalfSide = kInnerHalfSide - 0.9f;
inline constexpr float kChipHeight = 1.4f;

/// The centre of a Field, turned so that its own -z points at the middle of the board.
Pose FieldPose(Field field);
/// One of the four standing spots of a Field.
Pose LanePose(Field field, int lane);
/// Where a chip waits on Start before its first move.
Pose StartingPose(Seat seat);
/// A chip on its way between two spots; `fraction` runs from 0 to 1. It swings round the centre of
/// the board, and rises the higher the further it goes.
Pose FlightPose(const Pose& from, const Pose& to, float fraction);

/// The point in the air from which the dice are thrown for a Field.
glm::vec3 SpawnPoint(Field field);
/// Where the face with 1 to 6 pips looks on a die that is not turned.
glm::vec3 FaceNormal(int face);

}  // namespace corvanta
