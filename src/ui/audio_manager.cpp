/*
 * Plays sounds on one of two sources and turns the volume bar into decibels. A sound's place in
 * the enum picks both clip and source, so the clip table must keep the same order.
 */
#include "ui/audio_manager.h"

#include <array>

namespace corvanta {
namespace {

// clang-format off
constexpr std::array kClips{
  "change", "step", "auction", "maincard", "taxi", "cancel", "confirm", "shtraf", "chance", "shake",
  "rent", "ambulance", "hollidays", "crush", "return", "menu", "toggle", "machine", "destroy",
  "gameover", "firm", "trade", "pen", "minus", "rule",
  "dice", "endTurn", "revers", "start", "note", "button", "scroll", "click", "erase", "drip",
  "alert", "achieve", "choose", "timer", "dialog", "connect",
};
// clang-format on
static_assert(kClips.size() == static_cast<int>(Sound::kConnect) + 1);

constexpr float kVolumeRangeDecibels = 60;
constexpr float kQuietestDecibels = -50;

}  // namespace

void AudioManager::Play(Sound sound) {
  const bool is_event = sound <= Sound::kRule;
  // Interface sounds leave `last_event_` alone, so a click between two rents does not let the
  // second one ring.
  if (sound == Sound::kRent && last_event_ == Sound::kRent) return;
  if (is_event) last_event_ = sound;
  output_.Play(is_event ? AudioSource::kSound : AudioSource::kOther,
               kClips[static_cast<int>(sound)]);
}

void AudioManager::SetVolume(float volume) {
  // Position 1 gives 0 dB and 0.5 gives -30; 0.1 gives -54, which is below the floor and becomes
  // silence.
  const float decibels = volume * kVolumeRangeDecibels - kVolumeRangeDecibels;
  output_.SetVolume(decibels < kQuietestDecibels ? AudioOutput::kSilentDecibels : decibels);
}

}  // namespace corvanta
