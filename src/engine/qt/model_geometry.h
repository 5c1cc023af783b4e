#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuick3DGeometry>
#include <QString>

#include "scene/geometry.h"

namespace corvanta {

/// One of the models of models.h, for a Quick 3D `Model`. An unknown name is a warning.
class ModelGeometry : public QQuick3DGeometry {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

 public:
  QString name() const { return name_; }
  void setName(const QString& name);

 Q_SIGNALS:
  void nameChanged();

 private:
  QString name_;
};

/// The board's measures, in world units.
class Measures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(int fieldsPerSide READ fieldsPerSide CONSTANT)
  Q_PROPERTY(float fieldWidth READ fieldWidth CONSTANT)
  Q_PROPERTY(float fieldDepth READ fieldDepth CONSTANT)
  Q_PROPERTY(float side READ side CONSTANT)
  Q_PROPERTY(float chipHeight READ chipHeight CONSTANT)

 public:
  static int fieldsPerSide() { return kFieldsPerSide; }
  static float fieldWidth() { return kFieldWidth; }
  static float fieldDepth() { return kFieldDepth; }
  static float side() { return 2 * kOuterHalfSide; }
  static float chipHeight() { return kChipHeight; }
};

}  // namespace corvanta
