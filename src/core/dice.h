#pragma once

#include <array>
#include <functional>

#include "platform/physics.h"
#include "ui/stage.h"

namespace corvanta {

struct ThrowResult {
  std::array<int, 2> faces{};  ///< 1 to 6.
  std::array<Pose, 2> poses{};
  bool error = false;  ///< A die lay on no readable face, and its number was drawn instead.
};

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
};

}  // namespace corvanta
