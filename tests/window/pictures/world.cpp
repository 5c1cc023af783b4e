/*
 * Shoots the 3D board alone, on a crowded board without a game being played. The tests point the
 * camera, change a piece or the style, and let the window run before each shot. Because Shoot
 * resizes the window for every requested size, the fixture refits the camera whenever the width or
 * height changes.
 */
#include "support/crowded_board.h"
#include "ui/board_style.h"
#include "window/pictures/pictures.h"

namespace corvanta {
namespace {

struct World : testing::Test {
  World() {
    QObject::connect(&driver.window(), &QWindow::heightChanged, [this] { Refit(); });
    QObject::connect(&driver.window(), &QWindow::widthChanged, [this] { Refit(); });
  }

  void Refit() {
    // The size is taken as floating point, so the ratio keeps its fraction: 1280 by 720 gives
    // about 1.78 and not 1.
    const QSizeF size = driver.window().size();
    board.camera.SetScreenRatio(static_cast<float>(size.width() / size.height()));
    board.Look(board.settings.view, board.state.chips.mode);
  }

  // The driver shows this board's scene and uses its texts, so the board is declared first.
  CrowdedBoard board{PictureLanguage()};
  WindowDriver driver{board.scene, board.stage.texts};
};

TEST_F(World, Views) {
  board.Look(CameraView::kTopView, 0);
  Shoot(driver.Run(1), "world-top");
  board.Look(CameraView::kStaticView, 0);
  Shoot(driver.Run(1), "world-static");
  for (const Field field : {0, 5, 16, 24, 40, 56}) {
    board.Look(CameraView::kFollowView, field);
    Shoot(driver.Run(1), "world-follow-" + std::to_string(field));
  }
}

TEST_F(World, Surrender) {
  board.Look(CameraView::kFollowView, 6);
  board.scene.Player[5].Trigger("GameOver");
  board.scene.Player[1].SetTint(0);
  board.scene.Actor.SetNumber(2);
  board.scene.Player[1].SetPose(LanePose(9, 1));
  driver.Picture();
  Shoot(driver.Run(3), "world-surrender");
}

TEST_F(World, Styles) {
  board.Look(CameraView::kStaticView, 0);
  for (const BoardStyle style :
       {BoardStyle::kAlternative, BoardStyle::kOldMetal, BoardStyle::kLoftStudio,
        BoardStyle::kSport, BoardStyle::kDepression}) {
    ChangeStyle(board.scene, style);
    // The file takes its name from the sprite that the style has just set, so the change has to
    // come first.
    Shoot(driver.Run(1), "world-" + board.scene.Style.sprite());
  }
}

}  // namespace
}  // namespace corvanta
