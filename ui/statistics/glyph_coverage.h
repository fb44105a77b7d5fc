#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRgb>
#include <array>
#include <vector>

namespace sorbane {

// How much of each pixel a glyph covers, as the painter draws it at a
// fraction of a pixel, kept once for each glyph and fraction: a digit that
// changes in a kept picture is then blended there again from its coverage,
// with its neighbours' where their inks meet, without a painter.
class GlyphCoverage {
 public:
  struct Map {
    // Whether the glyph's ink lay inside the tile it was drawn in, with room
    // around it, and in grey: a colour-split ink is not a coverage.
    bool usable = false;
    // The pixels that it covers, from the pixel where the glyph is set (its
    // position rounded down); empty for a blank glyph.
    QRect ink;
    // Their coverage, 0 to 255.
    QImage coverage;
  };

  // A glyph of that run's font set at a position that lies `fraction` of a
  // pixel past a whole pixel.
  struct Wanted {
    quint32 glyph;
    QPointF fraction;
  };
  // Makes the maps of those glyphs that are not kept yet, in one painting:
  // a layout met for the first time wants dozens.
  void Prepare(const QGlyphRun& run, const std::vector<Wanted>& wanted);
  const Map& Get(const QGlyphRun& run, quint32 glyph, QPointF fraction);

  // A pen over a background, and the pixel of each coverage of the pen over
  // the background itself: most pixels of a digit are covered by its glyph
  // alone.
  struct Colours {
    QRgb pen = 0;
    QRgb background = 0;
    std::array<QRgb, 256> over_background{};
  };
  static Colours ColoursOf(QRgb pen, QRgb background);

  // Whether maps can be blended into an image of that format in those
  // colours: 32-bit RGB, where an opaque colour's pixel is the colour itself.
  static bool Takes(QImage::Format format, QRgb pen, QRgb background);
  // Blends the map, set at that pixel, in the pen into the image, within
  // `clip`, as the painter blends a glyph's coverage.
  static void Blend(const Map& map, QPoint at, const Colours& colours, const QRect& clip,
                    QImage& image);
  // Fills that rectangle of the image, as far as it lies inside, with a colour.
  static void Fill(QImage& image, const QRect& rect, QRgb colour);

 private:
  struct Key {
    QRawFont font;
    quint32 glyph;
    QPointF fraction;
    bool operator==(const Key& other) const {
      return glyph == other.glyph && fraction.x() == other.fraction.x() &&
             fraction.y() == other.fraction.y() && font == other.font;
    }
  };
  friend size_t qHash(const Key& key, size_t seed);

  // The map of the glyph drawn in that tile of the image, set at `origin`.
  static Map Measure(const QImage& image, const QRect& tile, QPoint origin);

  QHash<Key, Map> maps_;
};

}  // namespace sorbane
