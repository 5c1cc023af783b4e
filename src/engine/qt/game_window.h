#pragma once

#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QTimer>

#include "engine/qt/labels.h"
#include "engine/qt/scene_view.h"

namespace corvanta {

/// Builds what QML builds in the background in slices, one after another while there is something
/// to build, whether frames are being drawn or not.
class Incubation : public QQmlIncubationController {
 public:
  Incubation();

 protected:
  void incubatingObjectCountChanged(int count) override;

 private:
  QTimer slices_;
};

/// The window, with the QML that draws scenes in it. It starts out hidden and empty.
class GameWindow {
 public:
  /// Chooses how Qt draws. Call it before the application object is made.
  static void Prepare();

  GameWindow();

  /// Shows the window inside the room that its screen leaves for windows: at the size that the QML
  /// gives it where that fits, and otherwise as large as the room.
  void Open();

  /// The 3D world is built in the background under the curtain, and until it stands the window
  /// is not settled. `Settle()` builds the rest of it at once, for a caller that cannot wait.
  bool settled() const;
  void Settle();

  QQuickWindow& window() const { return *window_; }
  SceneView& view() const { return *view_; }
  Labels& labels() const { return *labels_; }

 private:
  Incubation incubation_;
  QQmlApplicationEngine engine_;
  SceneView* view_;
  Labels* labels_;
  QQuickWindow* window_;
  QObject* world_;
};

}  // namespace corvanta
