#include "engine/qt_audio/qt_audio.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <utility>

namespace corvanta {
namespace {

constexpr auto kClipFolder = ":/sounds";

/// The game's levels span 60 dB and start half way, at -30. Taken literally, that would be a
/// whisper beside other programs, so the span is narrowed: -30 plays 12 dB below full level.
constexpr float kLevelScale = 0.4f;

float Gain(float decibels) {
  if (decibels <= AudioOutput::kSilentDecibels) return 0;
  return std::pow(10.0f, kLevelScale * std::min(decibels, 0.0f) / 20);
}

/// Having no sound server is no fault, but Qt warns of it, and outside any logging category.
void IgnoreMissingSoundServer() {
  static const QtMessageHandler next = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith("PulseAudioService: pa_context_connect"))
          next(type, context, message);
      });
}

}  // namespace

class QtAudio::Mixer : public QObject {
 public:
  /// An effect keeps its clip for good: changing the source of a QSoundEffect loads it anew.
  void Load() {
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    for (const QFileInfo& file : QDir(kClipFolder).entryInfoList()) {
      auto* effect = new QSoundEffect(this);
      effect->setSource(QUrl("qrc" + file.filePath()));
      effects_.insert(file.baseName(), effect);
    }
    // Qt's loader must not be left running when the application ends, however soon that is.
    for (const QSoundEffect* effect : std::as_const(effects_)) {
      while (effect->status() == QSoundEffect::Loading) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      }
    }
  }

  void Play(AudioSource source, const QString& clip) {
    QSoundEffect*& current = current_[source];
    if (current) current->stop();
    current = gain_ > 0 ? effects_.value(clip) : nullptr;
    if (!current) return;
    current->setVolume(gain_);
    current->play();
  }

  void SetGain(float gain) {
    gain_ = gain;
    for (const auto& [source, effect] : current_) {
      if (effect) effect->setVolume(gain);
    }
  }

 private:
  QHash<QString, QSoundEffect*> effects_;
  std::map<AudioSource, QSoundEffect*> current_;
  float gain_ = 1;
};

QtAudio::QtAudio() : mixer_(new Mixer) {
  IgnoreMissingSoundServer();
  mixer_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, mixer_, &QObject::deleteLater);
  QMetaObject::invokeMethod(mixer_, &Mixer::Load);
  thread_.start();
}

QtAudio::~QtAudio() {
  thread_.quit();
  thread_.wait();
}

void QtAudio::Play(AudioSource source, std::string_view clip) {
  const QString name = QString::fromUtf8(clip.data(), std::ssize(clip));
  assert(QDir(kClipFolder).exists(name + ".wav"));
  QMetaObject::invokeMethod(mixer_, [this, source, name] { mixer_->Play(source, name); });
}

void QtAudio::SetVolume(float decibels) {
  QMetaObject::invokeMethod(mixer_, [this, decibels] { mixer_->SetGain(Gain(decibels)); });
}

}  // namespace corvanta
