#include "engine/qt/emoji_provider.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QUrl>

namespace corvanta {
namespace {

/// The picture as the painter draws the text, centred in the font's own square.
QImage DrawnByThePainter(const QString& text) {
  QImage image(136, 136, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font("Noto Color Emoji");
  font.setPixelSize(109);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

// The pictures are laid from the font's bitmaps one by one, pixel for pixel where the painter would
// have drawn them, whether a Field's, one with a variation selector, two in a row, or a character
// that has no colour bitmap at all.
TEST(Emoji, PaintsEachPictureExactlyWhereThePainterWould) {
  EmojiProvider provider;
  for (const QString text : {"🚂", "🍞", "🏖️", "🛳️", "🐄🐎", "💵", "−"}) {
    SCOPED_TRACE(text.toStdString());
    QSize size;
    const QImage picture = provider.requestImage(QUrl::toPercentEncoding(text), &size, {});
    EXPECT_EQ(size, QSize(136, 136));
    EXPECT_EQ(picture, DrawnByThePainter(text));
  }
  QSize size;
  EXPECT_EQ(provider.requestImage(QUrl::toPercentEncoding("🎲"), &size, {40, 40}).width(), 40);
}

}  // namespace
}  // namespace corvanta
