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
    for (Seat seat = 1; const Field field : {1, 62, 4, 58, 0}) {
      scene.Player[seat++].SetPose(LanePose(field, 1));
    }
    scene.Die[1].SetPose({{6.4f, 0.5f, 8}, glm::quat(glm::vec3(0, 0.2f, glm::half_pi<float>()))});
    scene.Die[2].SetPose({{7.9f, 0.5f, 6.9f}, glm::quat(glm::vec3(glm::pi<float>(), 1.1f, 0))});
  }

  void Look(glm::vec3 from, glm::vec3 at, float field_of_view) {
    scene.Camera.SetPose({from, glm::quatLookAt(glm::normalize(at - from), {0, 1, 0})});
    scene.FieldOfView.SetValue(field_of_view);
  }

  CrowdedBoard board{PictureLanguage()};
  BoardScene& scene = board.scene;
  WindowDriver driver{scene, board.stage.texts};
};

TEST_F(Covers, Title) {
  Look({15.5f, 9.5f, 24}, {5.2f, 0, 9.4f}, 36);
  Shoot(driver.Run(2), "title");
}

TEST_F(Covers, Styles) {
  Look({29, 19, 34}, {4.5f, -2, 4.5f}, 36);
  for (const BoardStyle style :
       {BoardStyle::kDefault, BoardStyle::kAlternative, BoardStyle::kOldMetal,
        BoardStyle::kLoftStudio, BoardStyle::kSport, BoardStyle::kDepression}) {
    ChangeStyle(scene, style);
    Shoot(driver.Run(2), scene.Style.sprite());
  }
}

}  // namespace
}  // namespace corvanta
