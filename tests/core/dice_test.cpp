/*
 * Throws dice on a bare stage and compares the result handed over, the poses, and the faces that
 * the scene shows on top. A DiceTable joins the stage, a physics and the Dice; Throw and Replay
 * start a roll, then Await runs the ticks until the result has come through the `keep` callback.
 * BulletDice really roll, while StuckDice replace them where a die must be unreadable or never
 * stop. Equal seeds give equal throws, so two tables can be compared.
 */
#include "core/dice.h"

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/bullet/bullet_dice.h"
#include "scene/geometry.h"
#include "support/bare_stage.h"
#include "support/dice_trial.h"

namespace corvanta {
namespace {

using ::testing::ElementsAre;

constexpr glm::vec3 kUp{0, 1, 0};

/// The pips that a player sees on top.
int FaceOnTop(const Pose& pose) {
  for (int face = 1; face <= 6; ++face) {
    // Two faces cannot both pass 0.75: their normals are at right angles, and halfway between them
    // both stand at about 0.71. A die that leans more than about 41 degrees from its nearest face
    // gives 0.
    if ((pose.rotation * FaceNormal(face)).y > 0.75f) return face;
  }
  return 0;
}

/// Dice that hang where they are put, or spin there whatever is done to them.
struct StuckDice : DicePhysics {
  void Reset(float) override {}
  void Launch(int, const Pose&, glm::vec3, glm::vec3) override {}
  void FreezeRotation(int) override {}
  void Advance(float seconds) override { pose.rotation *= glm::angleAxis(spin * seconds, kUp); }
  Pose PoseOf(int) const override { return pose; }

  Pose pose;
  float spin = 0;
};

template <class Physics = BulletDice>
struct DiceTable : BareStage {
  explicit DiceTable(std::uint64_t seed = 1) : BareStage(Language::kEn, seed) {}

  ThrowResult Throw(Field field = 0) {
    state.chips.mode = state.chips.position[1] = field;
    dice.Throw(keep);
    return Await();
  }

  ThrowResult Replay(const ThrowResult& thrown) {
    dice.Replay(thrown, keep);
    return Await();
  }

  ThrowResult Await() {
    results.clear();
    // Seven seconds of ticks have to be enough for a roll to end. As the list was cleared first,
    // the one result counted belongs to this wait.
    for (int tick = 0; tick < 7 * Clock::kTicksPerSecond; ++tick) dice.Update();
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
  }

  std::array<int, 2> FacesOnTop() const {
    return {FaceOnTop(scene.Die[1].pose()), FaceOnTop(scene.Die[2].pose())};
  }

  // Stands before `dice`, which is built with it: members are made in the order of their
  // declaration.
  Physics physics;
  Dice dice{stage, physics};
  std::vector<ThrowResult> results;
  Dice::OnRest keep = [this](const ThrowResult& result) { results.push_back(result); };
};

TEST(Dice, TheFaceReadIsTheFaceDrawnOnTopHoweverTheDieIsTurned) {
  for (int face = 1; face <= 6; ++face) {
    EXPECT_EQ(FaceNormal(face), -FaceNormal(7 - face));
    for (float heading = 0; heading < 6.3f; heading += 0.1f) {
      const glm::quat tilt = glm::angleAxis(0.02f, glm::vec3(1, 0, 0));
      const glm::quat flat = glm::angleAxis(heading, kUp) * glm::quat(FaceNormal(face), kUp);
      EXPECT_EQ(ReadFace(flat), face);
      EXPECT_EQ(ReadFace(tilt * flat), face);
    }
  }
}

TEST(Dice, FromEveryFieldTheyRollInwardsAndLieShowingTheirResult) {
  DiceTable table;
  for (Field field = 0; field < kFieldCount; ++field) {
    SCOPED_TRACE(field);
    const ThrowResult result = table.Throw(field);
    EXPECT_EQ(table.FacesOnTop(), result.faces);
    for (const Pose& pose : result.poses) {
      // The field's position points outwards from the middle of the board, so a negative product
      // means that the die came to rest further in than it was let go.
      EXPECT_LT(glm::dot(pose.position - SpawnPoint(field), FieldPose(field).position), 0);
      EXPECT_NEAR(pose.position.y, 0.5f, 0.05f);
    }
  }
}

TEST(Dice, TheyAreSeenAndHeardUntilTheyAreHandedOverAndWaitWhileTheGameIsPaused) {
  DiceTable table;
  table.dice.Throw(table.keep);
  for (int tick = 0; tick < 30; ++tick) table.dice.Update();
  table.clock.SetTimeScale(0);
  // A result handed over during the pause would be cleared by Await below, which would then count
  // none. The one it does find shows that the dice waited.
  for (int tick = 0; tick < 1000; ++tick) table.dice.Update();
  EXPECT_TRUE(table.scene.Die[1].shown() && table.scene.Die[2].shown());

  table.clock.SetTimeScale(1);
  table.Await();
  EXPECT_FALSE(table.scene.Die[1].shown() || table.scene.Die[2].shown());
  EXPECT_EQ(table.output.played.size(), 1u);
}

TEST(Dice, AThrowDependsOnTheSeedAndNotOnEarlierThrows) {
  DiceTable used;
  used.Throw(20);
  used.random = Random(7);
  EXPECT_EQ(used.Throw(40).poses, DiceTable(7).Throw(40).poses);
  // The generator has moved on by one throw, so the same field now gives other poses.
  EXPECT_NE(used.Throw(40).poses, DiceTable(7).Throw(40).poses);
}

TEST(Dice, LoadedDiceLieShowingTheirFacesForOneThrow) {
  DiceTable table;
  for (int face = 1; face <= 6; ++face) {
    table.dice.FixNextFaces(face, 7 - face);
    EXPECT_THAT(table.Throw().faces, ElementsAre(face, 7 - face));
    EXPECT_THAT(table.FacesOnTop(), ElementsAre(face, 7 - face));
  }
  table.random = Random(7);
  EXPECT_EQ(table.Throw().faces, DiceTable(7).Throw().faces);
}

TEST(Dice, TheThrowerDrawsANumberForADieThatCannotBeRead) {
  DiceTable<StuckDice> table;
  // The die's own direction (0.5, 0, 1) points up, which leaves the nearest face leaning by about
  // 27 degrees. That is too far to be read, and the pips shown afterwards must match the number
  // drawn instead.
  table.physics.pose.rotation = glm::quat(glm::normalize(glm::vec3(0.5f, 0, 1)), kUp);
  const ThrowResult result = table.Throw();
  EXPECT_TRUE(result.error);
  EXPECT_THAT(result.faces, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(6))));
  EXPECT_EQ(table.FacesOnTop(), result.faces);
}

TEST(Dice, ADieThatNeverStopsIsReadAllTheSame) {
  DiceTable<StuckDice> table;
  // The spin is about the vertical, so the same face stays up however long the die turns.
  table.physics.spin = 1;
  EXPECT_THAT(table.Throw().faces, ElementsAre(5, 5));
}

TEST(Dice, AReplayEndsInThePosesAndFacesOfTheThrower) {
  const ThrowResult thrown = DiceTable(3).Throw();
  DiceTable other(4);
  EXPECT_EQ(other.Replay(thrown).faces, thrown.faces);
  EXPECT_EQ(other.scene.Die[1].pose(), thrown.poses[0]);
  EXPECT_EQ(other.scene.Die[2].pose(), thrown.poses[1]);
}

TEST(Dice, AReplayWithoutUsablePosesStillShowsItsFacesOnTheTable) {
  ThrowResult thrown{.faces = {2, 6}};
  thrown.poses[1].position.x = std::numeric_limits<float>::quiet_NaN();
  DiceTable table;
  const ThrowResult shown = table.Replay(thrown);
  EXPECT_THAT(table.FacesOnTop(), ElementsAre(2, 6));
  EXPECT_GT(glm::distance(shown.poses[0].position, shown.poses[1].position), 1);
}

TEST(Dice, TheyAreFair) {
  const DiceTally tally = ThrowFromEveryField(1500, 1);
  EXPECT_LT(tally.ChiSquare(), 20.5);
  EXPECT_LE(tally.unreadable, 1);
  // With fair dice one throw in six is a double: 250 of 1500. The standard deviation is about 14,
  // so the margin of 50 is more than three of them.
  EXPECT_NEAR(tally.doubles, 250, 50);
}

}  // namespace
}  // namespace corvanta
