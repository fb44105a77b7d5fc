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
  QImage image(metrics.maxWidth() + 2, metrics.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  // A glyph is rasterised for each quarter of a pixel where it starts, and
  // once more for a start within 1/64 of the next pixel. Each character is
  // drawn alone, so that it starts at each of these places whatever the
  // advances of the characters before it.
  for (const QChar character : Characters()) {
    const QString text(character);
    for (const double x : {0.0, 0.25, 0.5, 0.75, 63.5 / 64})
      painter.drawText(QPointF(x, metrics.ascent()), text);
  }
}

}  // namespace sorbane
