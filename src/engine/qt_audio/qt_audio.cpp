#include "engine/qt_audio/qt_audio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <map>

namespace corvanta {
namespace {

constexpr int kWaveHeaderBytes = 44;
constexpr std::chrono::seconds kLongestLatency{2};

/// The game's levels span 60 dB and start half way, at -30. Taken literally, that would be a
/// whisper beside other programs, so the span is narrowed: -30 plays 12 dB below full level.
constexpr float kLevelScale = 0.4f;

float Gain(float decibels) {
  if (decibels <= AudioOutput::kSilentDecibels) return 0;
  return std::pow(10.0f, kLevelScale * std::min(decibels, 0.0f) / 20);
}

QString ClipPath(const QString& clip) { return ":/sounds/" + clip + ".wav"; }

/// As assets/make_sounds.py writes them.
QAudioFormat ClipFormat() {
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

/// Having no sound server is no fault, but Qt warns of it, and outside any logging category.
void IgnoreMissingSoundServer() {
  static const QtMessageHandler next = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith("PulseAudioService: pa_context_connect"))
          next(type, context, message);
      });
}

/// One playing of a clip. It has a sink of its own because Qt's, and so its QSoundEffect, asks
/// PulseAudio for a smaller buffer each time it is started again, until the sound stutters and
/// finally stays away.
class Voice {
 public:
  Voice(const QAudioDevice& device, const QString& clip, float gain)
      : file_(ClipPath(clip)), sink_(device, ClipFormat()) {
    if (!file_.open(QIODevice::ReadOnly) || !file_.seek(kWaveHeaderBytes)) return;
    sink_.setVolume(gain);
    sink_.start(&file_);
    // A sink that has run dry would go on polling for more.
    const auto length = std::chrono::microseconds(ClipFormat().durationForBytes(file_.size()));
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(length) + kLongestLatency,
                       &sink_, &QAudioSink::stop);
  }

  void SetGain(float gain) { sink_.setVolume(gain); }

 private:
  QFile file_;
  QAudioSink sink_;
};

}  // namespace

class QtAudio::Mixer : public QObject {
 public:
  void Play(AudioSource source, const QString& clip) {
    voices_.erase(source);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (gain_ > 0 && !device.isNull()) voices_.try_emplace(source, device, clip, gain_);
  }

  void SetGain(float gain) {
    gain_ = gain;
    for (auto& [source, voice] : voices_) voice.SetGain(gain);
  }

 private:
  std::map<AudioSource, Voice> voices_;
  float gain_ = 1;
};

QtAudio::QtAudio() : mixer_(new Mixer) {
  IgnoreMissingSoundServer();
  mixer_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, mixer_, &QObject::deleteLater);
  // Connects to the sound server before the first clip needs it.
  QMetaObject::invokeMethod(mixer_, [] { QMediaDevices::defaultAudioOutput(); });
  thread_.start();
}

QtAudio::~QtAudio() {
  thread_.quit();
  thread_.wait();
}

void QtAudio::Play(AudioSource source, std::string_view clip) {
  const QString name = QString::fromUtf8(clip.data(), std::ssize(clip));
  assert(QFile::exists(ClipPath(name)));
  QMetaObject::invokeMethod(mixer_, [this, source, name] { mixer_->Play(source, name); });
}

void QtAudio::SetVolume(float decibels) {
  QMetaObject::invokeMethod(mixer_, [this, decibels] { mixer_->SetGain(Gain(decibels)); });
}

}  // namespace corvanta
