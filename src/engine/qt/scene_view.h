#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "engine/qt/scene_object.h"
#include "platform/scene.h"

namespace corvanta {

/// The current scene, known to QML as `Scene`.
///
/// Changes are collected and passed on together, so QML never sees a step half done, and triggers
/// arrive after the properties that were set with them.
class SceneView : public QObject, private SceneObserver {
  Q_OBJECT
  QML_NAMED_ELEMENT(Scene)
  QML_SINGLETON

  /// "startMenu" or "game"; empty between the two.
  Q_PROPERTY(QString name READ name NOTIFY nameChanged)
  /// Game seconds per real second; 0 while the game is paused.
  Q_PROPERTY(float timeScale READ timeScale NOTIFY timeScaleChanged)
  /// The same, but a pause leaves it as it was, so it can be divided by.
  Q_PROPERTY(float pace READ pace NOTIFY timeScaleChanged)

 public:
  ~SceneView() override;

  /// Shows `scene`. The one shown before must be gone already; the last one must outlive the view.
  void Show(Scene& scene);
  void SetTimeScale(float time_scale);
  /// Passes on what has happened. The event loop does that too, unless this call comes first.
  void Flush();
  /// Grows whenever something happens in the scene.
  qint64 revision() const { return revision_; }
  /// Like `node`, without the warning.
  SceneObject* ObjectAt(const QString& path);

  QString name() const { return name_; }
  float timeScale() const { return time_scale_; }
  float pace() const { return pace_; }

  /// Never null. An unknown path is a warning, and gives an object that is never shown.
  Q_INVOKABLE corvanta::SceneObject* node(const QString& path);
  /// The objects "path[first]" to "path[last]".
  Q_INVOKABLE QVariantList family(const QString& path, int first, int last);
  /// The topmost visible item under `root` that stands for the object at `path`, or null.
  Q_INVOKABLE QQuickItem* itemFor(const QString& path, QQuickItem* root) const;

 Q_SIGNALS:
  void nameChanged();
  void timeScaleChanged();
  /// A scene has been replaced, perhaps by one of the same name. Animations of the old one are
  /// moot.
  void replaced();
  /// QML emits this for Escape and a phone's Back key.
  void back();
  /// A step has been passed on whole: its changes and triggers are announced, and the bindings
  /// that they move have run. What must not be taken from a step half seen waits for this.
  void flushed();

 private:
  void Changed(Node& node) override;
  void Triggered(Node& node, std::string_view animation) override;
  void FlushSoon();
  void Point(SceneObject& object);
  void SetName(const QString& name);

  Scene* scene_ = nullptr;
  QString name_;
  qint64 revision_ = 0;
  float time_scale_ = 1;
  float pace_ = 1;
  QHash<QString, SceneObject*> by_path_;
  QHash<const Node*, SceneObject*> by_node_;
  QSet<const Node*> changed_;
  std::vector<std::pair<SceneObject*, QString>> triggers_;
};

}  // namespace corvanta
