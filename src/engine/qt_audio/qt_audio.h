#pragma once

#include <QThread>
#include <string_view>

#include "platform/audio.h"

namespace corvanta {

/// Plays the clips of assets/sounds/, named without their extension. Without a sound device it is
/// silent. Must not outlive the Qt application object.
///
/// Opening a stream waits for the sound server, so that happens on a thread of its own and every
/// call here returns at once.
class QtAudio : public AudioOutput {
 public:
  QtAudio();
  ~QtAudio() override;

  void Play(AudioSource source, std::string_view clip) override;
  void SetVolume(float decibels) override;

 private:
  class Mixer;

  QThread thread_;
  Mixer* mixer_;  ///< Lives on `thread_`, which deletes it as it ends.
};

}  // namespace corvanta
