#pragma once

#include <glm/gtc/quaternion.hpp>

#include "scene/geometry.h"
#include "support/bare_stage.h"
#include "ui/camera_follow.h"
#include "ui/text_manager.h"

namespace corvanta {

/// As much as a game can put on the board: five chips, both dice, an owner for every Field and
/// full equipment for every group. The Transport Fields are pledged.
struct CrowdedBoard : BareStage {
  explicit CrowdedBoard(Language language = Language::kEn) : BareStage(language) {
    scene.Sun.SetValue(0.7f);
    for (const Seat seat : kSeats) {
      scene.Player[seat].SetTint(seat);
      scene.Player[seat].SetPose(LanePose(seat < 5 ? 3 : 6, seat % kLanes + 1));
      scene.Player[seat].Show();
    }
    scene.Actor.SetNumber(5);
    scene.Die[1].SetPose({{5, 0.5f, 6.5f}});
    scene.Die[2].SetPose({{7, 0.5f, 5.5f}, glm::normalize(glm::quat(1, 1, 0.3f, -0.3f))});
    for (Body& die : scene.Die) die.Show();
    for (Group group = 1; group <= kLastGroup; ++group) Equip(group, group % kMaxSeats + 1);
  }

  /// Lets the camera come to rest on a Field.
  void Look(CameraView view, Field field) {
    state.chips.mode = field;
    camera.SetView(view);
    for (int tick = 0; tick < 10 * Clock::kTicksPerSecond; ++tick) camera.Update();
  }

  TextManager print{stage};
  CameraFollow camera{stage};

 private:
  void Equip(Group group, int color) {
    for (const Field field : FieldsOf(group)) {
      BoardField& shown = scene.Fields[field];
      shown.Own.SetTint(color);
      shown.Own.SetSprite(group == kTransportGroup ? "Pledged" : "Held");
      shown.Own.Show();
      for (Node& machine : shown.MachineMaket) machine.SetShown(IsFirmGroup(group));
    }
    if (!IsFirmGroup(group)) return;
    scene.Firm1[group].SetTint(color);
    scene.Firm1[group].Show();
  }
};

}  // namespace corvanta
