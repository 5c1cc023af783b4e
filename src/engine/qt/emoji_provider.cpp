#include "engine/qt/emoji_provider.h"

#include <QPainter>
#include <QUrl>

namespace corvanta {
namespace {

// The font holds bitmaps of a single size.
constexpr int kNativePixelSize = 109;
constexpr int kNativeSide = 136;

}  // namespace

QImage EmojiProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
  QImage image(kNativeSide, kNativeSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font("Noto Color Emoji");
  font.setPixelSize(kNativePixelSize);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, QUrl::fromPercentEncoding(id.toUtf8()));
  painter.end();

  *size = image.size();
  if (requested.width() <= 0) return image;
  return image.scaledToWidth(requested.width(), Qt::SmoothTransformation);
}

}  // namespace corvanta
