#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "ui/texts.h"

namespace corvanta {

/// The machine that a device runs on. All of it outlives the device.
struct Platform {
  Files& files;
  Preferences& preferences;
  AudioOutput& audio;
  DicePhysics& physics;
  Log& log;
};

/// One copy of the game, as one player holds it in his hands. It opens on the first screen.
class Device {
 public:
  Device(const Platform& platform, std::uint64_t seed);
  ~Device();

  /// Call it `Clock::kTicksPerSecond` times a real second. Scenes change only in here.
  void Tick();

  /// "startMenu" or "game".
  Scene& scene();
  /// Runs once a new scene has replaced the old one, whose objects are then gone. A load replaces
  /// the scene "game" with another of the same name.
  void OnSceneChange(std::function<void()> handler);
  const Texts& texts() const;
  /// Game seconds per real second, for animations that keep step with the game; 0 while paused.
  float time_scale() const;
  bool wants_to_quit() const;

  /// Width over height.
  void SetScreenRatio(float ratio);
  /// Escape, or a phone's Back key.
  void Back();
};

}  // namespace corvanta
