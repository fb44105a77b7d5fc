#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRgb>

namespace sorbane {

// Glyphs drawn once each over a solid background, as QPainter draws them
// into an image of that format, and the rectangle of what they change there.
// Blending a glyph's edges into a picture costs tens of instructions a pixel;
// a digit that changes in a kept picture is copied from its tile instead,
// which gives the same pixels as long as no other ink falls in its rectangle.
class GlyphTiles {
 public:
  struct Tile {
    // Whether its ink lay inside the tile, with room around it.
    bool usable = false;
    // The pixels that differ from the background, from the pixel where the
    // glyph is set (its position rounded down); empty for a blank glyph.
    QRect ink;
    // That rectangle of the glyph drawn over the background.
    QImage pixels;
  };

  // Whether tiles can be made and copied for an image of that format over
  // that background: 32-bit RGB, where an opaque colour's pixel is the
  // colour itself.
  static bool Takes(QImage::Format format, QRgb background);

  // The glyph of that run's font set at a position that lies `fraction` of
  // a pixel past a whole pixel, drawn in `pen` over `background` into an
  // image of that format with a device pixel ratio of 1; the format and the
  // background are ones that it takes.
  const Tile& Get(const QGlyphRun& run, quint32 glyph, QPointF fraction, QRgb pen, QRgb background,
                  QImage::Format format);

  // Copies the tile, set at that pixel, into the image: its part inside the
  // image. The image has the tile's format.
  static void Copy(const Tile& tile, QPoint at, QImage& image);
  // Fills that rectangle of the image, as far as it lies inside, with a pixel.
  static void Fill(QImage& image, const QRect& rect, quint32 pixel);

 private:
  struct Key {
    QRawFont font;
    quint32 glyph;
    QPointF fraction;
    QRgb pen;
    QRgb background;
    QImage::Format format;
    bool operator==(const Key& other) const {
      return glyph == other.glyph && fraction.x() == other.fraction.x() &&
             fraction.y() == other.fraction.y() && pen == other.pen &&
             background == other.background && format == other.format && font == other.font;
    }
  };
  friend size_t qHash(const Key& key, size_t seed);

  static Tile Make(const QGlyphRun& run, quint32 glyph, QPointF fraction, QRgb pen, QRgb background,
                   QImage::Format format);

  QHash<Key, Tile> tiles_;
};

}  // namespace sorbane
