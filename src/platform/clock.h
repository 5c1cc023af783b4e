#pragma once

#include <functional>
#include <map>

namespace corvanta {

/// A scene's game time. It ticks 60 times a real second whatever the frame rate, and each tick is
/// worth the time scale in sixtieths of a game second.
class Clock {
 public:
  static constexpr int kTicksPerSecond = 60;

  /// Game seconds per real second; 0 pauses the game.
  float time_scale() const { return time_scale_; }
  void SetTimeScale(float time_scale) { time_scale_ = time_scale; }
  /// The game seconds that one tick is worth.
  float delta() const { return time_scale_ / kTicksPerSecond; }

  /// Starts a timed step. Steps that fall due together run in the order they were started, and
  /// those that never fall due die with the clock.
  void After(float seconds, std::function<void()> step);

  /// Advances by one tick and runs the timed steps that have fallen due.
  void Tick();

 private:
  double now_ = 0;
  float time_scale_ = 1;
  std::multimap<double, std::function<void()>> steps_;
};

}  // namespace corvanta
