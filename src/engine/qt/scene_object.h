#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include "platform/scene.h"

namespace corvanta {

class SceneView;

/// Any scene object as QML sees it. A property that the object's type lacks stays empty.
///
/// It belongs to a path rather than to an object, so bindings survive the scene being replaced.
class SceneObject : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Ask Scene.node() for one")

  Q_PROPERTY(QString path READ path CONSTANT)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
  Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged)
  Q_PROPERTY(bool inReach READ inReach NOTIFY inReachChanged)
  Q_PROPERTY(bool on READ on NOTIFY onChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)
  Q_PROPERTY(QString sprite READ sprite NOTIFY spriteChanged)
  Q_PROPERTY(int tint READ tint NOTIFY tintChanged)
  Q_PROPERTY(int number READ number NOTIFY numberChanged)
  Q_PROPERTY(int steps READ steps NOTIFY stepsChanged)
  Q_PROPERTY(float value READ value NOTIFY valueChanged)
  Q_PROPERTY(QVector3D position READ position NOTIFY positionChanged)
  Q_PROPERTY(QQuaternion rotation READ rotation NOTIFY rotationChanged)

 public:
  SceneObject(SceneView& view, QString path);

  /// Null while the current scene has no object at this path; the properties then keep their
  /// values.
  Node* node() const { return node_; }
  void PointAt(Node* node) { node_ = node; }
  /// Reads the object again, silently.
  void Update();
  /// Signals what has changed since the last announcement.
  void Announce();

  QString path() const { return path_; }
  bool shown() const { return now_.shown; }
  bool visible() const { return now_.visible; }
  bool interactable() const { return now_.interactable; }
  bool inReach() const { return now_.in_reach; }
  bool on() const { return now_.on; }
  QString text() const { return now_.text; }
  QString sprite() const { return now_.sprite; }
  int tint() const { return now_.tint; }
  int number() const { return now_.number; }
  int steps() const { return now_.steps; }
  float value() const { return now_.value; }
  QVector3D position() const { return now_.position; }
  QQuaternion rotation() const { return now_.rotation; }

  /// A member of this object, such as "label" or "Slots[2][3]".
  Q_INVOKABLE corvanta::SceneObject* child(const QString& name) const;

  /// A player's input. The properties are up to date again when these return.
  Q_INVOKABLE void tap();
  Q_INVOKABLE void drag(float value);
  Q_INVOKABLE void type(const QString& text);

 Q_SIGNALS:
  void triggered(const QString& name);

  void shownChanged();
  void visibleChanged();
  void interactableChanged();
  void inReachChanged();
  void onChanged();
  void textChanged();
  void spriteChanged();
  void tintChanged();
  void numberChanged();
  void stepsChanged();
  void valueChanged();
  void positionChanged();
  void rotationChanged();

 private:
  struct Snapshot {
    bool shown = false;
    bool visible = false;
    bool interactable = false;
    bool in_reach = false;
    bool on = false;
    QString text;
    QString sprite;
    int tint = 0;
    int number = 0;
    int steps = 0;
    float value = 0;
    QVector3D position;
    QQuaternion rotation;
  };

  static Snapshot Read(const Node& node);
  template <class Object, class Input>
  void Give(Input input);

  SceneView& view_;
  QString path_;
  Node* node_ = nullptr;
  Snapshot now_;
  Snapshot announced_;
};

}  // namespace corvanta
