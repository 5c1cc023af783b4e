#pragma once

#include <optional>

#include "scene/framing.h"
#include "ui/stage.h"

namespace corvanta {

/// The board camera and its three views.
class CameraFollow : Component {
 public:
  /// Binds the view buttons, and looks over the board while the game is being set up.
  explicit CameraFollow(const Stage& stage);

  /// Enters a view and keeps it in the settings.
  void SetView(CameraView view);
  /// The follow view heads for the Field in focus; `temp` is a factor on its pace.
  void MoveCamera(float temp = 1);
  /// The static view cuts to the corner of the Field in focus.
  void ChangePoint();
  /// Width over height.
  void SetScreenRatio(float ratio);
  /// Once a tick. A camera that has settled changes nothing.
  void Update();

 private:
  Lens LensOf(CameraView view) const;
  void CutTo(const Pose& pose, const Lens& lens);
  /// Takes the pose of the view at once, unless it is the follow view, which glides there.
  void Aim();
  void Glide();
  Pose KeepingPiecesInSight(Pose pose);

  std::optional<CameraView> view_;  ///< None during the set-up.
  float ratio_ = 16.0f / 9;
  int point_ = 0;  ///< The corner of the static view.
  Field look_ = kStartField;
  Pose target_;  ///< The follow pose of `look_`.
  float temp_ = 1;
  bool settled_ = true;
  Seat escorted_ = kNobody;  ///< Whose chip has come into sight, and is not let out of it again.
};

}  // namespace corvanta
