#include "engine/qt/emoji_provider.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QUrl>
#include <QtMath>

namespace corvanta {
namespace {

// The font holds bitmaps of a single size.
constexpr int kNativePixelSize = 109;
constexpr int kNativeSide = 136;

/// Lays the font's own bitmaps of the text where the painter would draw its glyphs. The painter
/// keeps every colour glyph that it has drawn in a cache that only grows, by doubling, as new
/// pictures come into play; the bitmaps taken one by one leave nothing behind. False if a glyph has
/// no colour bitmap.
bool PaintBitmaps(QPainter& painter, const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return false;
  // As the painter centres a line in the picture, and rounds a glyph's place.
  const QPointF origin((kNativeSide - line.naturalTextWidth()) / 2,
                       (kNativeSide - line.height()) / 2);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph) {
      const QImage bitmap = raw.alphaMapForGlyph(glyphs[glyph], QRawFont::PixelAntialiasing);
      if (bitmap.isNull()) continue;
      if (bitmap.format() != QImage::Format_ARGB32_Premultiplied) return false;
      const QPointF pen = origin + places[glyph];
      const QRectF box = raw.boundingRect(glyphs[glyph]);
      painter.drawImage(
          QPoint(qFloor(pen.x()) + qFloor(box.left()), qRound(pen.y()) + qFloor(box.top())),
          bitmap);
    }
  }
  return true;
}

}  // namespace

QImage EmojiProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
  QImage image(kNativeSide, kNativeSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font("Noto Color Emoji");
  font.setPixelSize(kNativePixelSize);
  const QString text = QUrl::fromPercentEncoding(id.toUtf8());
  QPainter painter(&image);
  if (!PaintBitmaps(painter, text, font)) {
    image.fill(Qt::transparent);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
  }
  painter.end();

  *size = image.size();
  if (requested.width() <= 0) return image;
  return image.scaledToWidth(requested.width(), Qt::SmoothTransformation);
}

}  // namespace corvanta
