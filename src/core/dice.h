#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/physics.h"
#include "ui/stage.h"

namespace corvanta {

struct ThrowResult {
  std::array<int, 2> faces{};  ///< 1 to 6.
  std::array<Pose, 2> poses{};
  bool error = false;  ///< A die lay on no readable face, and its number was drawn instead.
};

/// The upper face of a die that is turned like this, or 0 if it cannot be read.
int ReadFace(glm::quat rotation);

/// The two dice, from the throw until they rest.
class Dice : Component {
 public:
  using OnRest = std::function<void(const ThrowResult&)>;

  Dice(const Stage& stage, DicePhysics& physics);

  /// Throws from the Field of the current player.
  void Throw(OnRest on_rest);
  /// Shows a throw that another device has made.
  void Replay(const ThrowResult& result, OnRest on_rest);
  /// Loads the dice for the next throw, for tests and scripts.
  void FixNextFaces(int first, int second);
  /// Once a tick.
  void Update();

 private:
  struct Launch {
    Pose pose;
    glm::vec3 impulse;
    glm::vec3 torque;
  };

  struct Roll {
    OnRest on_rest;
    std::array<Launch, 2> launches;
    std::optional<ThrowResult> replayed;
    int launched = 0;
    float timer = 0;  ///< Game seconds since die 1 left the hand.
    float sampled_at = 0;
    std::array<glm::quat, 2> sample{};
    bool airborn = false;  ///< The dice have been heard.
  };

  std::array<Launch, 2> DrawLaunches();
  void LaunchNext();
  void ShowPoses();
  bool HaveStoppedTurning();
  ThrowResult ReadResult();
  void HandOver(const ThrowResult& result);

  DicePhysics& physics_;
  std::optional<Roll> roll_;  ///< The throw under way.
  std::optional<std::array<int, 2>> fixed_faces_;
};

}  // namespace corvanta
