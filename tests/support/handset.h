#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/device.h"
#include "app/game.h"
#include "app/start_menu.h"
#include "engine/bullet/bullet_dice.h"
#include "support/fakes.h"
#include "support/memory_rooms.h"

namespace corvanta {

/// The game has done something that it never may. Thrown, so that a test fails and the simulator
/// counts it.
struct Violation : std::logic_error {
  using std::logic_error::logic_error;
};

/// Nothing is pending and nobody can act, or a computer's turn never ends.
struct Stall : std::logic_error {
  using std::logic_error::logic_error;
};

/// The settings of a player who has been here before: in English, with no tooltips, and with every
/// campaign level open.
Settings RegularsSettings();

/// A device with the machine under it, held by someone who uses nothing but its controls.
class Handset {
 public:
  struct Parts {
    /// In memory unless given.
    Files* files = nullptr;
    /// A network of its own unless given.
    RoomClient* rooms = nullptr;
    /// Recorded in `audio` unless given.
    AudioOutput* audio = nullptr;
  };

  /// Without `settings` it starts from whatever its files hold.
  Handset(const std::optional<Settings>& settings, std::uint64_t seed, Parts parts);
  Handset(const std::optional<Settings>& settings, std::uint64_t seed)
      : Handset(settings, seed, {}) {}

  Device& device() { return *device_; }
  RoomClient& rooms() { return platform_.rooms; }
  /// Only while that scene runs.
  MenuScene& menu() { return device_->start_menu()->scene(); }
  Game& game() { return *device_->game(); }
  BoardScene& scene() { return game().scene(); }
  GameState& state() { return game().state(); }

  /// Quits the game and starts it again on the same files.
  void Restart();
  void Tick() { device_->Tick(); }
  void Wait(float real_seconds);

  /// From the title to the board, through the local page. False if the page refuses.
  bool OpenLocal(PlayMode mode);
  /// Fills the set-up menu with one entry for each flag, a computer where it is set, and starts.
  void SetUpAndStart(const std::vector<bool>& computers);

  /// A human at this device can make a move now.
  bool AwaitsTap();
  /// Runs the clock until then, or to the end menu.
  void Settle();
  /// Makes the move as a finger would: moves its bar to `int1` if it has one, and taps its
  /// control, through the menu if that is where it is. False if the control is out of reach.
  bool TapOperation(const Operation& operation);
  /// Throws a `Violation` if an invariant is broken, or the accounts or the covers are wrong.
  void Audit();

  MemoryFiles files;
  MemoryPreferences preferences;
  RecordedAudio audio;
  RecordedLog log;
  /// The sums in a file from elsewhere need not be the ones that our own play would give.
  bool audits_accounts = true;

 private:
  bool SurrenderThroughMenu();

  BulletDice physics_;
  MemoryRooms own_network_;
  Platform platform_;
  std::uint64_t seed_;
  std::unique_ptr<Device> device_;
};

}  // namespace corvanta
