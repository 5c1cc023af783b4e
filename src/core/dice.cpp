#include "core/dice.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <utility>

#include "scene/geometry.h"

namespace corvanta {
namespace {

// Game seconds since die 1 left the hand.
constexpr float kSecondDieAt = 0.1f;
constexpr float kSoundAt = 0.4f;
constexpr float kReplayLandsAt = 0.6f;
constexpr float kReplayEndsAt = 2.5f;
constexpr float kFreezeAt = 6;
constexpr float kSampleInterval = 0.3f;

constexpr float kTorque = 100 * std::numbers::sqrt3_v<float>;
constexpr float kHalfGap = 0.9f;  ///< The dice start this far to either side of the spawn point.
constexpr glm::vec3 kRight{1, 0, 0};
constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kBack{0, 0, 1};

/// From the table back to the thrower's hand: straight across from the middle of a side, and more
/// and more diagonally towards a corner.
glm::vec3 ThrowDirection(Field field) {
  constexpr std::array<float, kFieldsPerSide> kSideways{90, 90, 45, 45, 45,  0,   0,   0,
                                                        0,  0,  0,  0,  -45, -45, -45, -90};
  return FieldPose(field).rotation * glm::vec3(kSideways[field % kFieldsPerSide], 90, 90);
}

glm::vec3 DrawVector(Random& random) { return {random.Value(), random.Value(), random.Value()}; }

/// Turns about z, then x, then y.
glm::quat FromEuler(glm::vec3 degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kBack);
}

/// The turn of a cube into itself that puts one face in the place of another.
glm::quat FaceOnto(int face, int place) { return {FaceNormal(face), FaceNormal(place)}; }

/// One of the 24 turns of a cube into itself. Random Euler angles alone favour two faces.
glm::quat DrawCubeTurn(Random& random) {
  const glm::quat tip = FaceOnto(1, random.Range(1, 7));
  const auto quarters = static_cast<float>(random.Range(0, 4));
  return tip * glm::angleAxis(glm::radians(90 * quarters), FaceNormal(1));
}

/// A die in the same place that lies flat with this face up.
Pose Showing(int face, const Pose& pose) {
  if (ReadFace(pose.rotation) == face) return pose;
  return {{pose.position.x, 0.5f, pose.position.z}, glm::quat(FaceNormal(face), kUp)};
}

/// Also false for a pose that holds no numbers.
bool LiesOnTable(const Pose& pose) {
  const glm::vec3 p = pose.position;
  return std::abs(p.x) < kDiceHalfSide && std::abs(p.z) < kDiceHalfSide && p.y > 0.4f && p.y < 2 &&
         std::abs(glm::length(pose.rotation) - 1) < 0.01f;
}

}  // namespace

int ReadFace(glm::quat rotation) {
  // The Euler angles x and z, in degrees. With x at a right angle z means nothing, and counts as 0.
  const glm::vec3 up = glm::conjugate(rotation) * kUp;
  const float x = glm::degrees(std::asin(std::clamp(-up.z, -1.0f, 1.0f)));
  const float z = std::abs(x) > 87 ? 0 : glm::degrees(std::atan2(up.x, up.y));

  const bool level = -45 < z && z <= 45;
  if (x <= -45) return level ? 1 : 0;
  if (x > 45) return level ? 6 : 0;
  if (level) return 5;
  if (45 < z && z <= 135) return 4;
  return -135 < z && z <= -45 ? 3 : 2;
}

Dice::Dice(const Stage& stage, DicePhysics& physics) : Component(stage), physics_(physics) {}

void Dice::Throw(OnRest on_rest) {
  roll_ = Roll{.on_rest = std::move(on_rest), .launches = DrawLaunches()};
  physics_.Reset(kDiceHalfSide);
  LaunchNext();
}

void Dice::Replay(const ThrowResult& result, OnRest on_rest) {
  Throw(std::move(on_rest));
  ThrowResult& shown = roll_->replayed.emplace(result);
  // The faces decide. Poses that are missing, or tell another story, give way to them.
  for (const int i : {0, 1}) {
    Pose& pose = shown.poses[i];
    if (!LiesOnTable(pose)) pose = {roll_->launches[i].pose.position * glm::vec3(0.8f, 0, 0.8f)};
    pose.position.y = std::max(pose.position.y, 0.45f);
    pose = Showing(std::clamp(result.faces[i], 1, 6), pose);
  }
}

void Dice::FixNextFaces(int first, int second) { fixed_faces_ = {first, second}; }

void Dice::Update() {
  if (!roll_) return;
  Roll& roll = *roll_;
  roll.timer += clock_.delta();
  if (roll.timer > kFreezeAt) {
    for (int die = 1; die <= roll.launched; ++die) physics_.FreezeRotation(die);
  }
  physics_.Advance(clock_.delta());
  if (roll.launched == 1 && roll.timer >= kSecondDieAt) LaunchNext();
  if (roll.timer > kSoundAt && !std::exchange(roll.airborn, true)) audio_.Play(Sound::kDice);
  ShowPoses();

  if (roll.replayed) {
    if (roll.timer >= kReplayEndsAt) HandOver(ThrowResult(*roll.replayed));
  } else if (HaveStoppedTurning()) {
    HandOver(ReadResult());
  }
}

std::array<Dice::Launch, 2> Dice::DrawLaunches() {
  const glm::vec3 direction = ThrowDirection(state_.chips.position[player()]);
  const glm::vec3 aside = kHalfGap * glm::normalize(glm::cross(kUp, direction));
  const glm::vec3 spawn = SpawnPoint(state_.chips.mode);

  std::array<Launch, 2> launches{{{.pose = {spawn - aside}}, {.pose = {spawn + aside}}}};
  for (Launch& launch : launches) {
    const glm::vec3 aim = glm::normalize(direction + DrawVector(random_) * glm::vec3(-2, 2, -2));
    launch.impulse = aim * (-120 - 15 * random_.Value());
  }
  for (Launch& launch : launches) launch.pose.rotation = FromEuler(360.0f * DrawVector(random_));
  for (Launch& launch : launches) launch.torque = -kTorque * DrawVector(random_);
  for (Launch& launch : launches) launch.pose.rotation *= DrawCubeTurn(random_);
  return launches;
}

void Dice::LaunchNext() {
  const Launch& launch = roll_->launches[roll_->launched];
  const int die = ++roll_->launched;
  physics_.Launch(die, launch.pose, launch.impulse, launch.torque);
  scene_.Die[die].SetPose(launch.pose);
  scene_.Die[die].Show();
}

void Dice::ShowPoses() {
  for (int die = 1; die <= roll_->launched; ++die) {
    Pose pose = physics_.PoseOf(die);
    if (roll_->replayed) {
      const Pose& rest = roll_->replayed->poses[die - 1];
      const float landed = glm::smoothstep(0.0f, kReplayLandsAt, roll_->timer);
      pose = {glm::mix(pose.position, rest.position, landed),
              glm::slerp(pose.rotation, rest.rotation, landed)};
      if (landed == 1) pose = rest;
    }
    scene_.Die[die].SetPose(pose);
  }
}

/// Both dice are sampled together, since one may still knock the other over.
bool Dice::HaveStoppedTurning() {
  if (roll_->timer <= roll_->sampled_at + kSampleInterval) return false;
  roll_->sampled_at = roll_->timer;
  const std::array sample{scene_.Die[1].pose().rotation, scene_.Die[2].pose().rotation};
  const bool long_frozen = roll_->timer > kFreezeAt + kSampleInterval;
  return std::exchange(roll_->sample, sample) == sample || long_frozen;
}

ThrowResult Dice::ReadResult() {
  ThrowResult result;
  for (const int i : {0, 1}) {
    const Pose pose = physics_.PoseOf(i + 1);
    int face = fixed_faces_ ? (*fixed_faces_)[i] : ReadFace(pose.rotation);
    if (face == 0) {
      result.error = true;
      face = random_.Range(1, 7);
    }
    result.faces[i] = face;
    result.poses[i] = Showing(face, pose);
  }
  fixed_faces_.reset();
  return result;
}

void Dice::HandOver(const ThrowResult& result) {
  for (const int die : {1, 2}) {
    scene_.Die[die].SetPose(result.poses[die - 1]);
    scene_.Die[die].Hide();
  }
  const OnRest on_rest = std::move(roll_->on_rest);
  roll_.reset();
  on_rest(result);
}

}  // namespace corvanta
