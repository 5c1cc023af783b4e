/*
 * Stages a crowded board by hand and photographs it for the title and for each listed board style.
 * The fixture sets up ownership, figures and dice once per test; a test then aims the camera, runs
 * the window for two seconds and shoots.
 */
#include "support/crowded_board.h"
#include "ui/board_style.h"
#include "window/pictures/pictures.h"

// The pictures of the first screen. assets/make_covers.py runs these.
namespace corvanta {
namespace {

struct Covers : testing::Test {
  Covers() {
    scene.MainMenuButton.Hide();
    scene.Actor.SetNumber(kNobody);
    for (Field field = 0; field < kFieldCount; ++field) {
      const Group group = GroupOf(field);
      const bool founded = group == 2 || group == 5 || group == 8 || group == 11;
      if (IsFirmGroup(group)) scene.Firm1[group].SetShown(founded);
      // Outside the founded groups, every third field is marked unless its group is 0: field 4
      // qualifies, since 4 % 3 is 1, but field 5 does not.
      scene.Fields[field].Own.SetShown(founded || (group != 0 && field % 3 == 1));
      for (Node& machine : scene.Fields[field].MachineMaket) machine.SetShown(founded);
    }
    // The list is in seat order: seat 1 stands on field 1, seat 2 on field 62.
    for (Seat seat = 1; const Field field : {1, 62, 3, 59, 63}) {
      scene.Player[seat++].SetPose(LanePose(field, 1));
    }
    scene.Die[1].SetPose({{8, 0.5f, 9.3f}, glm::quat(glm::vec3(0, 0.2f, glm::half_pi<float>()))});
    scene.Die[2].SetPose({{9.4f, 0.5f, 8.1f}, glm::quat(glm::vec3(glm::pi<float>(), 1.1f, 0))});
  }

  void Look(glm::vec3 from, glm::vec3 at, float field_of_view) {
    // The two points must differ, or the direction cannot be normalized.
    scene.Camera.SetPose({from, glm::quatLookAt(glm::normalize(at - from), {0, 1, 0})});
    scene.FieldOfView.SetValue(field_of_view);
  }

  CrowdedBoard board{PictureLanguage()};
  BoardScene& scene = board.scene;
  WindowDriver driver{scene, board.stage.texts};
};

TEST_F(Covers, Title) {
  Look({18.5f, 8, 22.5f}, {8, 0, 12.2f}, 31);
  Shoot(driver.Run(2), "title");
}

TEST_F(Covers, Styles) {
  Look({33, 14, 30}, {11, -0.6f, 12.2f}, 27);
  for (const BoardStyle style :
       {BoardStyle::kDefault, BoardStyle::kAlternative, BoardStyle::kOldMetal,
        BoardStyle::kLoftStudio, BoardStyle::kSport, BoardStyle::kDepression}) {
    ChangeStyle(scene, style);
    // The picture takes its name from the style's sprite, so the style has to change first.
    Shoot(driver.Run(2), scene.Style.sprite());
  }
}

}  // namespace
}  // namespace corvanta
