#include "engine/qt_audio/qt_audio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace corvanta {
namespace {

constexpr int kWaveHeaderBytes = 44;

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

/// What one source sends to its stream: the clip it was given last, from the start, and then
/// silence for as long as the stream runs.
class Channel : public QIODevice {
 public:
  Channel() { open(QIODevice::ReadOnly); }

  void Play(QByteArray samples) {
    samples_ = std::move(samples);
    next_ = 0;
  }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

 protected:
  qint64 readData(char* data, qint64 most) override {
    const qint64 left = std::clamp<qint64>(samples_.size() - next_, 0, most);
    std::memcpy(data, samples_.constData() + next_, left);
    std::memset(data + left, 0, most - left);
    next_ += left;
    return most;
  }
  qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

 private:
  QByteArray samples_;
  qint64 next_ = 0;
};

/// A source's stream, which runs as long as the game does. Qt's streams lose the first 50 ms or
/// more of what they play, the whole of a short click, each time one is started, and again when one
/// is resumed; a stream of silence costs next to nothing.
class Stream {
 public:
  explicit Stream(const QAudioDevice& device) : sink_(device, ClipFormat()) {
    sink_.start(&channel_);
  }

  void Play(QByteArray samples) { channel_.Play(std::move(samples)); }
  void SetGain(float gain) { sink_.setVolume(gain); }
  /// A stream stops only when its device has gone away.
  bool Stopped() const { return sink_.state() == QAudio::StoppedState; }

 private:
  Channel channel_;
  QAudioSink sink_;
};

}  // namespace

class QtAudio::Mixer : public QObject {
 public:
  void Play(AudioSource source, const QString& clip) {
    if (gain_ == 0) return;
    if (streams_.empty() || streams_.begin()->second.Stopped()) Open();
    if (const auto stream = streams_.find(source); stream != streams_.end()) {
      stream->second.Play(Samples(clip));
    }
  }

  void SetGain(float gain) {
    gain_ = gain;
    for (auto& [source, stream] : streams_) stream.SetGain(gain);
  }

 private:
  void Open() {
    streams_.clear();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    for (const AudioSource source : {AudioSource::kSound, AudioSource::kOther}) {
      streams_.try_emplace(source, device).first->second.SetGain(gain_);
    }
  }

  const QByteArray& Samples(const QString& clip) {
    auto [place, is_new] = clips_.try_emplace(clip);
    if (QFile file(ClipPath(clip)); is_new && file.open(QIODevice::ReadOnly)) {
      place->second = file.readAll().mid(kWaveHeaderBytes);
    }
    return place->second;
  }

  std::map<AudioSource, Stream> streams_;
  std::map<QString, QByteArray> clips_;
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
