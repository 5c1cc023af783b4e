#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QEvent>
#include <QVariantAnimation>

#include "platform/clock.h"

namespace corvanta {

/// While it exists, QML's animations and timers stand still but for `Tick`. They keep exact step
/// with the game however fast or slow the machine is.
class AnimationClock : private QAnimationDriver {
 public:
  AnimationClock() {
    install();
    // With nothing but pauses and timers running, Qt would go back to the wall clock.
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();
    DeliverQueued();
  }

  void Tick() {
    DeliverQueued();
    ++ticks_;
    advance();
    DeliverQueued();
  }

 private:
  static void DeliverQueued() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  qint64 elapsed() const override { return ticks_ * 1000 / Clock::kTicksPerSecond; }

  qint64 ticks_ = 0;
  QVariantAnimation endless_;
};

}  // namespace corvanta
