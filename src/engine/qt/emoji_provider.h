#pragma once

#include <QQuickImageProvider>

namespace corvanta {

/// Serves "image://emoji/<characters>" as a square picture of the size asked for. Unlike colour
/// glyphs in a text, these stay sharp on a scaled canvas and stand exactly in their box.
class EmojiProvider : public QQuickImageProvider {
 public:
  EmojiProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace corvanta
