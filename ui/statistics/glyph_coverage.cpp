/*
 * Keeps, for each raw font, glyph and sub-pixel offset, a grey map of how much of each pixel the
 * glyph covers, and blends these maps into 32-bit images without a painter. Prepare draws every
 * missing glyph of a request side by side, white over black, in a single painting, and Measure
 * cuts each glyph's ink out of its tile. Get prepares one glyph and returns its kept map.
 * ColoursOf precomputes the pen over the background at each coverage. Blend uses that table where
 * a pixel still holds the background and mixes with the present pixel elsewhere. The cache is
 * emptied whole once it would pass kMostMaps.
 */
#include "glyph_coverage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorbane {

namespace {

// Room around a glyph's outline in its tile: its antialiased edges reach a
// pixel beyond, and an ink that touches the tile's border is not trusted.
constexpr int kPad = 3;

// Beyond that many maps, those of the fonts no longer drawn are dropped with
// the others.
constexpr qsizetype kMostMaps = 4096;

// Each channel of x times a, over 255, rounded as the painter rounds.
quint32 ByteMul(quint32 x, quint32 a) {
  // Two channels are multiplied at once, each in its own 16-bit lane. Adding the shifted value and
  // 0x80 before the shift divides by 255 with rounding. For example, channel 255 and a = 128:
  // 32640 + 127 + 128 = 32895, shifted by 8 gives 128.
  quint32 t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  x &= 0xff00ff00;
  return x | t;
}

}  // namespace

size_t qHash(const GlyphCoverage::Key& key, size_t seed) {
  // Fractions are hashed and compared exactly, so a glyph is found again only at the very same
  // offset.
  return qHashMulti(seed, key.font, key.glyph, key.fraction.x(), key.fraction.y());
}

bool GlyphCoverage::Takes(QImage::Format format, QRgb pen, QRgb background) {
  // Both formats keep a pixel as one 32-bit word. With opaque colours, a pixel of the pen or
  // background equals the colour itself, which Blend compares against.
  return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
         qAlpha(pen) == 255 && qAlpha(background) == 255;
}

const GlyphCoverage::Map& GlyphCoverage::Get(const QGlyphRun& run, quint32 glyph,
                                             QPointF fraction) {
  Prepare(run, {{glyph, fraction}});
  // Prepare inserts after any clearing, so the key is always present here.
  return *maps_.constFind(Key{run.rawFont(), glyph, fraction});
}

void GlyphCoverage::Prepare(const QGlyphRun& run, const std::vector<Wanted>& wanted) {
  // The glyphs not kept yet, side by side in one tile each, with room
  // around each outline, drawn in one painting.
  const QRawFont font = run.rawFont();
  struct Tile {
    Key key;
    QRect tile;
    QPoint origin;
  };
  std::vector<Tile> tiles;
  int width = 0;
  int height = 0;
  for (const Wanted& glyph : wanted) {
    const Key key{font, glyph.glyph, glyph.fraction};
    // Skips glyphs already kept and any repeated within this request.
    if (maps_.contains(key) || std::any_of(tiles.begin(), tiles.end(),
                                           [&](const Tile& placed) { return placed.key == key; }))
      continue;
    const QRectF outline = font.boundingRect(glyph.glyph);
    // The tile holds the rounded-up outline, the padding on both sides, and a pixel more on each
    // side for the fraction and the floors. For example, an outline 6.3 wide gives 7 + 6 + 2 = 15.
    const QSize size(static_cast<int>(std::ceil(outline.width())) + 2 * kPad + 2,
                     static_cast<int>(std::ceil(outline.height())) + 2 * kPad + 2);
    // Puts the outline's left and top edges a padding past the tile's corner. An outline starting
    // at -0.4 floors to -1, so the origin lies kPad + 1 into the tile.
    const QPoint origin(width + kPad - static_cast<int>(std::floor(outline.left())),
                        kPad - static_cast<int>(std::floor(outline.top())));
    tiles.push_back({key, QRect(QPoint(width, 0), size), origin});
    width += size.width();
    height = std::max(height, size.height());
  }
  if (tiles.empty())
    return;
  // Clearing before the insertions keeps this request's maps.
  if (maps_.size() + static_cast<qsizetype>(tiles.size()) > kMostMaps)
    maps_.clear();
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // White over black: each channel is then the coverage itself.
  image.fill(Qt::black);
  {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const Tile& placed : tiles) {
      glyphs.push_back(placed.key.glyph);
      // The fraction added to the whole-pixel origin makes the painter rasterise the glyph at that
      // sub-pixel offset.
      positions.push_back(QPointF(placed.origin) + placed.key.fraction);
    }
    // The copy keeps the run's font and flags; only its glyphs and positions are replaced.
    QGlyphRun all = run;
    all.setGlyphIndexes(glyphs);
    all.setPositions(positions);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(), all);
  }
  for (const Tile& placed : tiles)
    maps_.insert(placed.key, Measure(image, placed.tile, placed.origin));
}

GlyphCoverage::Map GlyphCoverage::Measure(const QImage& image, const QRect& tile, QPoint origin) {
  Map map;
  map.usable = true;
  // The bounds start inverted, so a tile without ink leaves right at -1.
  int left = tile.right() + 1, right = -1, top = tile.bottom() + 1, bottom = -1;
  for (int y = tile.top(); y <= tile.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = tile.left(); x <= tile.right(); ++x) {
      const QRgb pixel = line[x];
      // A channel that differs from the others marks the glyph as drawn with split colours.
      if (qRed(pixel) != qGreen(pixel) || qRed(pixel) != qBlue(pixel))
        map.usable = false;
      if (qRed(pixel) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // A blank glyph returns with an empty ink and coverage.
  if (right < 0)
    return map;
  // Ink on the tile's border may have been cut off, so such a map is not used.
  map.usable = map.usable && left > tile.left() && top > tile.top() && right < tile.right() &&
               bottom < tile.bottom();
  const QRect ink(QPoint(left, top), QPoint(right, bottom));
  map.coverage = QImage(ink.size(), QImage::Format_Alpha8);
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(ink.top() + y));
    uchar* coverage = map.coverage.scanLine(y);
    for (int x = 0; x < ink.width(); ++x)
      coverage[x] = static_cast<uchar>(qRed(line[ink.left() + x]));
  }
  // The ink is made relative to the pixel where the glyph is set.
  map.ink = ink.translated(-origin);
  return map;
}

GlyphCoverage::Colours GlyphCoverage::ColoursOf(QRgb pen, QRgb background) {
  Colours colours;
  colours.pen = pen;
  colours.background = background;
  for (quint32 a = 0; a < 256; ++a)
    colours.over_background[a] = ByteMul(pen, a) + ByteMul(background, 255 - a);
  return colours;
}

void GlyphCoverage::Blend(const Map& map, QPoint at, const Colours& colours, const QRect& clip,
                          QImage& image) {
  const QRect placed = map.ink.translated(at);
  // Only pixels inside the ink, the clip and the image are written.
  const QRect target = placed & clip & image.rect();
  if (target.isEmpty())
    return;
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const uchar* coverage =
        map.coverage.constScanLine(y - placed.top()) + (target.left() - placed.left());
    auto* line = reinterpret_cast<quint32*>(bits + y * stride) + target.left();
    for (int x = 0; x < target.width(); ++x) {
      const quint32 a = coverage[x];
      // A pixel still holding the background takes the precomputed value. Any other pixel, such as
      // one a neighbour's ink already covers, is mixed with its present colour.
      line[x] = line[x] == colours.background ? colours.over_background[a]
                                              : ByteMul(colours.pen, a) + ByteMul(line[x], 255 - a);
    }
  }
}

void GlyphCoverage::Fill(QImage& image, const QRect& rect, QRgb colour) {
  // Pixels are written as whole words, which holds for the formats Takes admits.
  const QRect target = rect & image.rect();
  if (target.isEmpty())
    return;
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    auto* line = reinterpret_cast<quint32*>(bits + y * stride) + target.left();
    std::fill(line, line + target.width(), colour);
  }
}

}  // namespace sorbane
