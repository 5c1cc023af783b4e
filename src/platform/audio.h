#pragma once

#include <string_view>

namespace corvanta {

/// A source plays one clip at a time, so two sounds can overlap and no more.
enum class AudioSource { kSound, kOther };

class AudioOutput {
 public:
  /// At this level and below nothing is heard.
  static constexpr float kSilentDecibels = -80;

  virtual ~AudioOutput() = default;
  /// Plays the clip of this name from its start, in place of what the source was playing.
  virtual void Play(AudioSource source, std::string_view clip) = 0;
  /// The level of both sources; 0 is the loudest.
  virtual void SetVolume(float decibels) = 0;
};

}  // namespace corvanta
