#pragma once

#include <optional>

#include "platform/audio.h"

namespace corvanta {

// clang-format off
enum class Sound {
  // Events of the game, on the first source
  kChange, kStep, kAuction, kMaincard, kTaxi, kCancel, kConfirm, kShtraf, kChance, kShake, kRent,
  kAmbulance, kHollidays, kCrush, kReturn, kMenu, kToggle, kMachine, kDestroy, kGameover, kFirm,
  kTrade, kPen, kMinus, kRule,
  // The interface and notices, on the other
  kDice, kEndTurn, kRevers, kStart, kNote, kButton, kScroll, kClick, kErase, kDrip, kAlert,
  kAchieve, kChoose, kTimer, kDialog, kConnect,
};
// clang-format on

class AudioManager {
 public:
  explicit AudioManager(AudioOutput& output) : output_(output) {}

  /// The rent sound does not follow itself, so that a purchase rings once and not again when the
  /// balance falls.
  void Play(Sound sound);
  /// From the position of the volume bar, 0 to 1.
  void SetVolume(float volume);

 private:
  AudioOutput& output_;
  std::optional<Sound> last_event_;
};

}  // namespace corvanta
