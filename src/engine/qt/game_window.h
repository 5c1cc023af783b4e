#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "engine/qt/labels.h"
#include "engine/qt/scene_view.h"

namespace corvanta {

/// The window, with the QML that draws scenes in it. It starts out hidden and empty.
class GameWindow {
 public:
  /// Chooses how Qt draws. Call it before the application object is made.
  static void Prepare();

  GameWindow();

  /// Shows the window inside the room that its screen leaves for windows: at the size that the QML
  /// gives it where that fits, and otherwise as large as the room.
  void Open();

  QQuickWindow& window() const { return *window_; }
  SceneView& view() const { return *view_; }
  Labels& labels() const { return *labels_; }

 private:
  QQmlApplicationEngine engine_;
  SceneView* view_;
  Labels* labels_;
  QQuickWindow* window_;
};

}  // namespace corvanta
