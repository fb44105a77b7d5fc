#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "glyph_tiles.h"

class QPainter;

namespace sorbane {

// Draws texts as QPainter::drawText(rect, flags, text) does, laying out once
// each pattern of texts that differ only in their digits: a count that grows
// during a run keeps its glyphs' places, and only the digits' glyphs change.
// That holds when the font's digits all have one advance and none of them
// kerns otherwise than the others with its neighbours, which is checked for
// each font and neighbour; any other text goes to QPainter.
class DigitText {
 public:
  // The layouts of the application's windows, shared: a window opened anew
  // draws from the layouts that the windows before it made. Dropped with
  // the application, before the fonts they hold.
  static DigitText& Shared();

  // With the painter's font and pen; with an area, only the glyphs whose ink
  // may fall there, for a painter clipped to it.
  void Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text,
            const QRegion* area = nullptr);

  // The height that the text takes when drawn from the top of a rectangle of
  // that width, as QPainter::boundingRect() tells; nothing when the text is
  // not one whose layout is kept. The layout is then kept for the drawing.
  std::optional<qreal> Height(const QFont& font, QPaintDevice* device, qreal width, int flags,
                              const QString& text);

  // Where the painting of a text drawn in that rectangle, in that font and
  // direction, changes when it becomes another, as Draw draws both: where
  // the ink of the glyphs that differ or move may fall, in whole pixels.
  // Nothing when either text is left to QPainter.
  std::optional<QRegion> ChangedArea(const QFont& font, QPaintDevice* device,
                                     Qt::LayoutDirection direction, const QRectF& rect, int flags,
                                     const QString& before, const QString& after);

  // Brings an image that shows `before` as Draw draws it in that rectangle,
  // in that font and pen over an opaque background, to `after`: the digits
  // that differ are copied there from glyphs drawn once. False, and the
  // image left as it was, when the texts differ otherwise, when the image is
  // not one whose pixels it writes (32 bits a pixel, a pixel ratio of 1),
  // or when a digit's ink may meet another glyph's: the caller then draws.
  bool Retouch(QImage& image, const QFont& font, QRgb pen, QRgb background,
               Qt::LayoutDirection direction, const QRect& rect, int flags, const QString& before,
               const QString& after);

  // Whether two texts in that font on that device have the same layout: they
  // differ only in digits that the font sets alike.
  bool SameLayout(const QFont& font, const QPaintDevice* device, const QString& a,
                  const QString& b);

  // The layouts made so far: one for each pattern, font and rectangle.
  int Layouts() const { return layouts_; }

 private:
  // A text's layout in a rectangle at the origin, its digits as zeros.
  struct Pattern {
    bool usable = false;
    struct Run {
      QGlyphRun glyphs;
      QPointF offset;
      std::array<quint32, 10> digits{};  // the run's glyphs for 0 to 9
      std::vector<int> places;           // the indexes of its digits' glyphs
      // For each glyph, where its ink may fall, in the pattern's
      // coordinates: at a digit's place, any digit's.
      std::vector<QRectF> reach;
    };
    std::vector<Run> runs;
    QRectF bounds;

    // Where the digits' tiles go, for the colours and format last retouched
    // in: for each digit's place, in the runs' order, the pixel where it is
    // set from the rectangle's corner, the rectangle that any digit's ink
    // takes from there, and the ten digits' tiles for that place.
    struct Inks {
      QRgb pen = 0;
      QRgb background = 0;
      QImage::Format format = QImage::Format_Invalid;
      // No digit's ink may meet another glyph's.
      bool usable = false;
      struct Place {
        QPoint at;
        QRect ink;
        std::array<GlyphTiles::Tile, 10> digits;
      };
      std::vector<Place> places;
    };
    mutable std::optional<Inks> inks;
  };

  // A glyph as Draw draws it, in the rectangle's coordinates.
  struct PlacedGlyph {
    int font;  // among the fonts of the texts compared
    quint32 glyph;
    QPointF at;
    QRectF reach;
  };
  // The glyphs of a text drawn from its pattern.
  static void Place(const Pattern& pattern, const QString& text, std::vector<QRawFont>& fonts,
                    std::vector<PlacedGlyph>& glyphs);

  // A pattern's key: the text with its digits as zeros, the rectangle's
  // size and the flags.
  struct PatternKey {
    QString shape;
    QSizeF size;
    int flags = 0;
    bool operator==(const PatternKey& other) const {
      return flags == other.flags && size == other.size && shape == other.shape;
    }
  };
  friend size_t qHash(const PatternKey& key, size_t seed);

  struct Font {
    QFont font;
    int dpi = -1;
    bool digits_alike = false;
    // Characters next to a digit: whether every digit sets alike beside it;
    // looked up at each character of each text drawn, Latin-1 ones in a table.
    enum Neighbour : signed char { kUnknown, kAlike, kUnlike };
    std::array<Neighbour, 256> latin1_neighbours{};
    QHash<QChar, bool> neighbours;
    QHash<PatternKey, Pattern> patterns;
  };

  Font& ForFont(const QFont& font, const QPaintDevice* device);
  bool DigitsAlikeBeside(Font& font, const QPaintDevice* device, QChar c);
  // The text's digits as zeros, or nothing when its layout cannot be kept.
  QString Shape(Font& font, const QPaintDevice* device, const QString& text);
  // The pattern that Draw draws the text from in that rectangle, or nothing
  // when it leaves the text to QPainter.
  const Pattern* Drawn(const QFont& font, QPaintDevice* device, Qt::LayoutDirection direction,
                       const QRectF& rect, int flags, const QString& text);
  // The pattern for a rectangle of that size, laid out once; a text set from
  // the top has one for any height.
  const Pattern* Find(Font& font, QPaintDevice* device, const QString& shape, QSizeF size,
                      int flags);
  static Pattern Lay(const QFont& font, QPaintDevice* device, const QString& shape,
                     const QSizeF& size, int flags);
  // The pattern's inks in those colours and format, worked out once.
  const Pattern::Inks& InksOf(const Pattern& pattern, QRgb pen, QRgb background,
                              QImage::Format format);

  std::vector<Font> fonts_;
  GlyphTiles tiles_;
  int layouts_ = 0;
};

}  // namespace sorbane
