#include "glyph_preload.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace sorbane {

namespace {

// Digits, signs, spaces and letters of the window's texts.
const QString& Characters() {
  static const QString characters = QStringLiteral(
      "0123456789 +\u2212-,.;:%()\u00A0\u202F€–'abcdefghijklmnopqrstuvwxyz"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZàâçéèêëîïôùûÀÂÇÉÈÊÎÔ");
  return characters;
}

}  // namespace

void PreloadGlyphs(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString& text = Characters();
  QImage image(metrics.horizontalAdvance(text) + 2, metrics.height(),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  // Glyphs are rasterised for each position within a pixel.
  for (const double x : {0.0, 0.25, 0.5, 0.75})
    painter.drawText(QPointF(x, metrics.ascent()), text);
}

}  // namespace sorbane
