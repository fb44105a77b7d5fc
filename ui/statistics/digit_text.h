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

#include "glyph_coverage.h"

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
  // in that font and pen over an opaque background, to `after`: the pixels
  // of the digits that differ are blended anew from the glyphs' coverages,
  // kept once. False, and the image left as it was, when the texts differ
  // otherwise, when the image is not one whose pixels it writes (32 bits a
  // pixel, a pixel ratio of 1), or when blending was not found to give the
  // painter's pixels for that layout and those colours: the caller then
  // draws.
  bool Retouch(QImage& image, const QFont& font, QRgb pen, QRgb background,
               Qt::LayoutDirection direction, const QRect& rect, int flags, const QString& before,
               const QString& after);

  // The format for pictures of texts that are retouched: the screen's
  // pixmaps', so that a text is drawn there as into a pixmap.
  static QImage::Format PictureFormat();

  // Whether two texts in that font on that device have the same layout: they
  // differ only in digits that the font sets alike.
  bool SameLayout(const QFont& font, const QPaintDevice* device, const QString& a,
                  const QString& b);

  // The layouts made so far: one for each pattern, font and rectangle.
  int Layouts() const { return layouts_; }

 private:
  static bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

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

    // How a picture of one of its texts is retouched, worked out at the
    // first retouch: where each glyph is set from the rectangle's corner,
    // the pixels that its ink may cover (any digit's at a digit's place),
    // and its coverage, kept for the glyphs whose ink may meet a digit's;
    // for each digit's place, the glyphs whose ink may meet its own, in the
    // order they are drawn.
    struct Inks {
      bool usable = false;
      struct Glyph {
        QPoint at;
        QRect ink;
        int place = -1;                        // its digit's place, if any
        std::vector<GlyphCoverage::Map> maps;  // ten at a digit's place
      };
      std::vector<Glyph> glyphs;
      std::vector<int> places;  // the glyphs at the digits' places
      std::vector<std::vector<int>> around;
      // The colours and formats in which blending the coverages was found
      // to give the painter's pixels, or not.
      struct Check {
        GlyphCoverage::Colours colours;
        QImage::Format format;
        bool alike;
      };
      std::vector<Check> checks;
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
  // The pattern's inks, worked out once.
  const Pattern::Inks& InksOf(const Pattern& pattern);
  // Whether retouching a picture of the text in those colours and format
  // gives the painter's pixels: checked once for each, on a painting of the
  // text in a rectangle of that size.
  const Pattern::Inks::Check& CheckOf(const Pattern& pattern, const QFont& font, QRgb pen,
                                      QRgb background, QImage::Format format, QSize size, int flags,
                                      const QString& text);
  // Recomposes the pixels of the digit's place in the image, whose text's
  // digits at the places are those given, for a text set at `corner`.
  void Recompose(const Pattern::Inks& inks, int place, const std::vector<int>& digits,
                 const GlyphCoverage::Colours& colours, QPoint corner, QImage& image);

  std::vector<Font> fonts_;
  GlyphCoverage coverage_;
  std::vector<int> retouched_digits_;
  std::vector<int> changed_places_;
  int layouts_ = 0;
};

}  // namespace sorbane
