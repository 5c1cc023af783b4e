#pragma once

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
};

}  // namespace corvanta
