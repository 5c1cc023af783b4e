#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "app/device.h"
#include "engine/qt/game_window.h"

namespace corvanta {

/// Joins a device to the window: scenes, texts and speed go one way, the screen's shape and the
/// Back key the other. The device must outlive the window.
class DeviceLink : public QObject {
 public:
  DeviceLink(Device& device, GameWindow& window);
  ~DeviceLink() override;

  /// From now on the device ticks by the wall clock, however many frames are drawn.
  void Start();
  /// Brings the window up to date with the device.
  void Sync();

 private:
  void CatchUp();
  void ChoosePace();
  void TellScreenRatio();

  Device& device_;
  GameWindow& window_;
  QTimer timer_;
  QElapsedTimer since_start_;
  qint64 ticks_ = 0;
  qint64 seen_revision_ = 0;
  qint64 last_active_tick_ = 0;
  qint64 last_trim_tick_ = 0;
};

}  // namespace corvanta
