/*
 * Caches single glyphs that QPainter has painted over an opaque background, each cropped to the
 * pixels it changed. The key is the raw font, glyph, sub-pixel fraction, pen, background and
 * format. Get looks the key up and calls Make on a miss. Make paints the glyph into a padded
 * image, scans it for pixels that differ from the background and keeps that rectangle. Copy and
 * Fill then write 32-bit words straight into scan lines with no blending, so they depend on the
 * formats that Takes accepts. At the tile limit the cache is emptied whole before the new tile
 * goes in.
 */
#include "glyph_tiles.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace sorbane {

namespace {

// Room around a glyph's outline in its tile: its antialiased edges reach a
// pixel beyond, and an ink that touches the tile's border is not trusted.
constexpr int kPad = 3;

// Beyond that many tiles, the oldest fonts' and colours' are dropped.
constexpr qsizetype kMostTiles = 4096;

}  // namespace

// Hashes every field that Key::operator== compares, so equal keys always hash alike; the format is
// hashed as its int value.
size_t qHash(const GlyphTiles::Key& key, size_t seed) {
  return qHashMulti(seed, key.font, key.glyph, key.fraction.x(), key.fraction.y(), key.pen,
                    key.background, int(key.format));
}

// Both formats hold one quint32 a pixel, and with alpha 255 the premultiplied word equals the
// plain QRgb, which lets Make compare scan-line words with the background directly.
bool GlyphTiles::Takes(QImage::Format format, QRgb background) {
  return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
         qAlpha(background) == 255;
}

const GlyphTiles::Tile& GlyphTiles::Get(const QGlyphRun& run, quint32 glyph, QPointF fraction,
                                        QRgb pen, QRgb background, QImage::Format format) {
  const Key key{run.rawFont(), glyph, fraction, pen, background, format};
  auto tile = tiles_.constFind(key);
  if (tile == tiles_.constEnd()) {
    // Clearing drops every tile, so a reference returned by an earlier Get no longer refers to a
    // kept tile.
    if (tiles_.size() >= kMostTiles)
      tiles_.clear();
    tile = tiles_.insert(key, Make(run, glyph, fraction, pen, background, format));
  }
  return *tile;
}

GlyphTiles::Tile GlyphTiles::Make(const QGlyphRun& run, quint32 glyph, QPointF fraction, QRgb pen,
                                  QRgb background, QImage::Format format) {
  const QRectF outline = run.rawFont().boundingRect(glyph);
  // The glyph's outline is shifted so its top left lands kPad pixels in; for an outline left of
  // -0.4 and top of -7.2, the floors are -1 and -8 and the origin is (4, 11).
  const QPoint origin(kPad - static_cast<int>(std::floor(outline.left())),
                      kPad - static_cast<int>(std::floor(outline.top())));
  // Beyond the padding on both sides, two more pixels allow for the fraction and the rounding up
  // of the width; an outline 5.3 wide gives an image 6 + 6 + 2 = 14 pixels wide.
  QImage image(static_cast<int>(std::ceil(outline.width())) + 2 * kPad + 2,
               static_cast<int>(std::ceil(outline.height())) + 2 * kPad + 2, format);
  image.fill(QColor::fromRgba(background));
  {
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(pen));
    // The copy keeps the run's font and holds the one glyph, positioned at the origin plus the
    // fraction, so drawing at QPointF() puts it in image coordinates.
    QGlyphRun one = run;
    one.setGlyphIndexes({glyph});
    one.setPositions({QPointF(origin) + fraction});
    painter.drawGlyphRun(QPointF(), one);
  }
  // Bounding box of the pixels that differ from the background; right stays -1 when none do.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] != background) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  Tile tile;
  // A blank glyph, such as a space, is usable with an empty ink and null pixels; Copy then returns
  // at once, since the placed rectangle is empty.
  if (right < 0) {
    tile.usable = true;
    return tile;
  }
  // Ink that touches the image's border may have been cut off, so such a tile is not usable.
  tile.usable = left > 0 && top > 0 && right < image.width() - 1 && bottom < image.height() - 1;
  const QRect ink(QPoint(left, top), QPoint(right, bottom));
  tile.pixels = image.copy(ink);
  // The ink is stored relative to the pixel where the glyph is set, so Copy only adds the target
  // position.
  tile.ink = ink.translated(-origin);
  return tile;
}

void GlyphTiles::Copy(const Tile& tile, QPoint at, QImage& image) {
  const QRect placed = tile.ink.translated(at);
  const QRect target = placed & image.rect();
  if (target.isEmpty())
    return;
  // Offset into the tile when the placed rectangle sticks out past the image's top or left: a
  // placed left of -2 clipped to 0 gives from.x() = 2.
  const QPoint from = target.topLeft() - placed.topLeft();
  // One row of 4-byte pixels; the image must have the tile's format for this to match.
  const std::size_t bytes = static_cast<std::size_t>(target.width()) * sizeof(quint32);
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = 0; y < target.height(); ++y) {
    const auto* source = reinterpret_cast<const quint32*>(tile.pixels.constScanLine(from.y() + y));
    auto* line = reinterpret_cast<quint32*>(bits + (target.top() + y) * stride);
    std::memcpy(line + target.left(), source + from.x(), bytes);
  }
}

// Writes the pixel word as it is, clipped to the image; bottom() is inclusive, hence the <=.
void GlyphTiles::Fill(QImage& image, const QRect& rect, quint32 pixel) {
  const QRect target = rect & image.rect();
  if (target.isEmpty())
    return;
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    auto* line = reinterpret_cast<quint32*>(bits + y * stride) + target.left();
    std::fill(line, line + target.width(), pixel);
  }
}

}  // namespace sorbane
