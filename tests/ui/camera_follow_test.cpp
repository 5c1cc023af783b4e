/*
 * Projects points of the scene onto the screen and asks whether the controls leave them in sight.
 * Walks, jumps, long flights and dice throws are replayed from every field in three views on three
 * screen shapes; the other tests cover the end of a glide, the cuts of the static view, the view
 * buttons and a loaded game. CameraRig plays the game's part: BeginTurnOn puts chip and camera at
 * the start, HeadFor aims the camera, and SeesFlight moves the chip.
 */
#include "ui/camera_follow.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/dice.h"
#include "engine/bullet/bullet_dice.h"
#include "scene/geometry.h"
#include "support/bare_stage.h"

namespace corvanta {
namespace {

struct CameraRig : BareStage {
  /// `screen` is in the units of the controls, which are never given less than 800 by 360.
  explicit CameraRig(CameraView view, glm::vec2 screen = {800, 360}) : screen(screen) {
    // SeesFlight advances by the clock's delta, so this scale decides how many ticks a flight
    // takes.
    clock.SetTimeScale(Settings::kDefaultSpeed);
    scene.Player[1].Show();
    camera.SetScreenRatio(screen.x / screen.y);
    camera.SetView(view);
  }

  void Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) camera.Update();
  }

  void BeginTurnOn(Field field) {
    state.chips.mode = state.chips.position[1] = field;
    state.turn.result = 1;
    scene.Player[1].SetPose(LanePose(field, 4));
    camera.MoveCamera();
    camera.ChangePoint();
    // Long enough for the glide to end, which the test of its exact target relies on.
    Run(120);
  }

  /// Whether a point is on the screen and under none of the controls.
  bool Sees(glm::vec3 point) const {
    const Pose& eye = scene.Camera.pose();
    // The inverse rotation turns the offset from the eye into eye space. The near and far planes
    // affect only depth, which is not looked at here.
    const glm::vec4 clip =
        glm::perspective(glm::radians(scene.FieldOfView.value()), screen.x / screen.y, 1.f, 500.f) *
        glm::vec4(glm::inverse(eye.rotation) * (point - eye.position), 1);
    // Clip coordinates run from -1 to 1, so 0 lands in the middle, at 400 of 800. Height is
    // subtracted because it grows upwards in clip space and downwards on the screen.
    const float x = (1 + clip.x / clip.w) / 2 * screen.x;
    const float y = (1 - clip.y / clip.w) / 2 * screen.y;
    // On a screen 360 high this leaves heights between 52 and 300. The plates then take the upper
    // left corner and the buttons the lower right.
    const bool between_strips = 0 < x && x < screen.x && 52 < y && y < screen.y - 60;
    const bool under_plates = x < 170 && y < 230;
    const bool under_buttons = x > screen.x - 130 && y > screen.y - 190;
    // A point behind the eye has a negative w, and the division could mirror it onto the screen.
    return clip.w > 0 && between_strips && !under_plates && !under_buttons;
  }

  /// Moves the chip as the game does, and tells whether it was seen from head to foot all the way.
  bool SeesFlight(Field to, float length) {
    const Pose from = scene.Player[1].pose();
    bool seen = true;
    // The camera gets a head start of 7 ticks before the chip leaves.
    Run(7);
    // The length shrinks by a hundredth each tick while the progress grows, so the flight speeds
    // up towards its end.
    for (float progress = 0; progress < length; length *= 0.99f) {
      progress += 4 * clock.delta();
      scene.Player[1].SetPose(FlightPose(from, LanePose(to, 3), progress / length));
      camera.Update();
      const glm::vec3 foot = scene.Player[1].pose().position;
      // One tick out of sight is enough to fail the whole flight.
      seen = seen && Sees(foot) && Sees(foot + glm::vec3(0, kChipHeight, 0));
    }
    return seen;
  }

  // Names the target and aims the camera while the chip stays where it is.
  void HeadFor(Field field, int result, float temp = 1) {
    state.chips.mode = field;
    state.turn.result = result;
    camera.MoveCamera(temp);
  }

  glm::vec2 screen;
  CameraFollow camera{stage};
};

template <class Check>
void OnEveryFieldViewAndScreen(Check check) {
  for (const auto view : {CameraView::kFollowView, CameraView::kTopView, CameraView::kStaticView}) {
    for (const glm::vec2 screen : {glm::vec2(800, 360), {800, 450}, {800, 600}}) {
      // One rig serves all fields of a view and screen, so each check has to begin its own turn to
      // shake off the last one.
      CameraRig rig(view, screen);
      for (Field field = 0; field < kFieldCount; ++field) {
        SCOPED_TRACE(testing::Message() << rig.scene.Camera.sprite() << " view, 800 by " << screen.y
                                        << ", Field " << field);
        check(rig, field);
      }
    }
  }
}

TEST(Camera, TheChipIsInSightAllThroughAWalkAJumpAndALongFlight) {
  OnEveryFieldViewAndScreen([](CameraRig& rig, Field field) {
    rig.BeginTurnOn(field);
    // The camera is aimed once at the twelfth field, and the chip then goes there in twelve short
    // flights. The jump below covers the same way in one flight of 24, twelve times 2.
    rig.HeadFor(Advance(field, 12), 12);
    for (int step = 1; step <= 12; ++step) EXPECT_TRUE(rig.SeesFlight(Advance(field, step), 2));

    rig.BeginTurnOn(field);
    rig.HeadFor(Advance(field, 12), 12, 2.4f);
    EXPECT_TRUE(rig.SeesFlight(Advance(field, 12), 24));

    for (const int distance : {16, 26, 32}) {
      rig.BeginTurnOn(field);
      rig.HeadFor(Advance(field, distance), 7);
      EXPECT_TRUE(rig.SeesFlight(Advance(field, distance), 80)) << distance;
    }
  });
}

TEST(Camera, TheDiceComeToRestInSight) {
  OnEveryFieldViewAndScreen([](CameraRig& rig, Field field) {
    rig.BeginTurnOn(field);
    BulletDice physics;
    Dice dice(rig.stage, physics);
    dice.Throw([](const ThrowResult&) {});
    // The camera moves before the dice in each tick, until the dice are taken off the board. Their
    // last poses can still be read afterwards.
    while (rig.scene.Die[1].shown()) {
      rig.camera.Update();
      dice.Update();
    }
    for (const Body& die : rig.scene.Die) {
      for (int face = 1; face <= 6; ++face) {
        // Six points, 0.7 from the centre along each face normal, stand for the extent of the die.
        EXPECT_TRUE(rig.Sees(die.pose().position + 0.7f * FaceNormal(face)));
      }
    }
  });
}

TEST(Camera, TheGlideEndsExactlyOnItsTargetAndWidensTheView) {
  for (Field field = 0; field < kFieldCount; ++field) {
    CameraRig rig(CameraView::kStaticView);
    rig.camera.SetView(CameraView::kFollowView);
    rig.BeginTurnOn(field);
    EXPECT_EQ(rig.scene.Camera.pose(), FollowPose(field, {55, 800.0f / 360})) << field;
    EXPECT_EQ(rig.scene.FieldOfView.value(), 55);
  }
}

TEST(Camera, TheStaticViewCutsOnlyWhenTheFocusEntersAnotherCornersFields) {
  CameraRig rig(CameraView::kStaticView);
  std::vector<Field> cuts;
  for (Field field = 0; field < kFieldCount; ++field) {
    const Pose before = rig.scene.Camera.pose();
    rig.BeginTurnOn(field);
    // A changed pose after the turn has begun counts as a cut. The expected ones lie 16 fields
    // apart, and fields 0 to 12 keep the opening pose.
    if (rig.scene.Camera.pose() != before) cuts.push_back(field);
  }
  EXPECT_EQ(cuts, (std::vector{13, 29, 45, 61}));
}

TEST(Camera, TheViewButtonGoesRoundTheViewsAndANarrowScreenWidensThem) {
  CameraRig rig(CameraView::kFollowView, {800, 450});
  ViewButtons& buttons = rig.scene.ViewButton;
  // The follow view has 55 degrees at 800 by 360 and gains 2.36 here. The top view is 5 degrees
  // wider than that and the static view 25 narrower.
  EXPECT_NEAR(rig.scene.FieldOfView.value(), 57.36, 0.01);

  // The views form a ring of follow, top and static, and in each one the button tried out of turn
  // is refused.
  EXPECT_FALSE(buttons.StaticButton.Tap());
  ASSERT_TRUE(buttons.UpButton.Tap());
  EXPECT_EQ(rig.settings.view, CameraView::kTopView);
  EXPECT_NEAR(rig.scene.FieldOfView.value(), 62.36, 0.01);

  EXPECT_FALSE(buttons.MoveButton.Tap());
  ASSERT_TRUE(buttons.StaticButton.Tap());
  EXPECT_EQ(rig.scene.Camera.sprite(), "Static");
  EXPECT_NEAR(rig.scene.FieldOfView.value(), 32.36, 0.01);

  EXPECT_FALSE(buttons.UpButton.Tap());
  ASSERT_TRUE(buttons.MoveButton.Tap());
  EXPECT_EQ(rig.settings.view, CameraView::kFollowView);
}

TEST(Camera, ALoadedGameOpensAtItsChip) {
  BareStage board;
  CameraFollow camera{board.stage};
  // The focus is set before the view, so the camera should open there, with no glide left to run
  // in the second that follows.
  board.state.chips.mode = 34;
  camera.SetView(CameraView::kFollowView);
  const Pose opening = board.scene.Camera.pose();
  for (int tick = 0; tick < Clock::kTicksPerSecond; ++tick) camera.Update();
  EXPECT_TRUE(board.scene.Camera.pose() == opening);
}

}  // namespace
}  // namespace corvanta
