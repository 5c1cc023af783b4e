#pragma once

#include <optional>

#include "model/play_mode.h"
#include "model/state.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/rooms.h"
#include "ui/audio_manager.h"
#include "ui/settings_store.h"

namespace corvanta {

/// The machine that a device runs on. All of it outlives the device.
struct Platform {
  Files& files;
  Preferences& preferences;
  AudioOutput& audio;
  DicePhysics& physics;
  Log& log;
  RoomClient& rooms;
};

/// Where a scene can send the player. Each takes effect at the device's next tick, so the scene
/// that asks stays alive until its handler has returned.
class Navigator {
 public:
  virtual ~Navigator() = default;

  virtual void OpenMenu() = 0;
  /// Opens the board: `saved` is played on, and without it a new game is set up.
  virtual void OpenBoard(PlayMode mode, std::optional<SavedGame> saved) = 0;
  virtual void Quit() = 0;
};

/// What outlives a scene.
struct Surroundings {
  const Platform& platform;
  Navigator& navigator;
  Settings& settings;
  SettingsStore& store;
  AudioManager& audio;
  Random& random;
};

}  // namespace corvanta
