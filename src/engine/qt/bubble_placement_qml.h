#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace corvanta {

/// Where the tooltips' bubbles stand, for QML. Boxes are maps of x, y, width and height.
class BubblePlacement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  /// `wishes` are maps of a `target` box, the `sizes` that the bubble can take (maps of `shape`,
  /// `width` and `height`, the best first) and the boxes that it must leave `kept` besides those
  /// of all. Gives, for each wish, null while it waits, or its box, `shape`, the `turn` in which
  /// it chose, and its pointer's `pointX`, `pointY`, `tipX` and `tipY` from the box's corner.
  Q_INVOKABLE QVariantList arrange(const QVariantList& wishes, int settled,
                                   const QVariantMap& screen, const QVariantList& kept,
                                   const QVariantList& avoided) const;
};

}  // namespace corvanta
