#include "digit_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace sorbane {

namespace {

// Enough for every cell and figure of a window, at a few sizes.
constexpr qsizetype kMostPatterns = 512;

// The height of a rectangle that any text set from its top fits.
constexpr qreal kAnyHeight = 1 << 20;

// The flags that this layout follows as QPainter does; a text drawn with any
// other goes to QPainter. Texts are set left to right, where an absolute
// alignment is the same as the other.
constexpr int kKnownFlags = (Qt::AlignHorizontal_Mask & ~Qt::AlignJustify) |
                            Qt::AlignVertical_Mask | Qt::TextWordWrap | Qt::TextDontClip |
                            Qt::TextForceLeftToRight;

QChar Digit(int d) {
  return QLatin1Char(static_cast<char>('0' + d));
}

bool RightToLeft(QChar c) {
  // No character before the Hebrew block is written right to left: the
  // figures' texts need no look-up in the character tables.
  if (c.unicode() < 0x0590)
    return false;
  switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirFSI:
      return true;
    default:
      return false;
  }
}

QString Pair(QChar a, QChar b) {
  return QString(a) + b;
}

std::unique_ptr<DigitText>& SharedInstance() {
  static std::unique_ptr<DigitText> shared;
  return shared;
}

}  // namespace

DigitText& DigitText::Shared() {
  std::unique_ptr<DigitText>& shared = SharedInstance();
  if (!shared) {
    shared = std::make_unique<DigitText>();
    // Called as the application ends, while its fonts are still there.
    qAddPostRoutine([] { SharedInstance().reset(); });
  }
  return *shared;
}

size_t qHash(const DigitText::PatternKey& key, size_t seed) {
  return qHashMulti(seed, key.shape, key.size.width(), key.size.height(), key.flags);
}

DigitText::Font& DigitText::ForFont(const QFont& font, const QPaintDevice* device) {
  // The device's resolution is what sets the font's size in pixels.
  const int dpi = device ? device->logicalDpiY() : -1;
  for (Font& known : fonts_)
    if (known.dpi == dpi && known.font == font)
      return known;
  Font& added = fonts_.emplace_back();
  added.font = font;
  added.dpi = dpi;
  // One advance for all digits, alone and in pairs.
  const QFontMetricsF metrics(font, device);
  const qreal pair = metrics.horizontalAdvance(QStringLiteral("00"));
  added.digits_alike = true;
  for (int a = 0; a < 10 && added.digits_alike; ++a)
    for (int b = 0; b < 10 && added.digits_alike; ++b)
      added.digits_alike = metrics.horizontalAdvance(Pair(Digit(a), Digit(b))) == pair;
  return added;
}

bool DigitText::DigitsAlikeBeside(Font& font, const QPaintDevice* device, QChar c) {
  const bool latin1 = c.unicode() < font.latin1_neighbours.size();
  if (latin1 && font.latin1_neighbours[c.unicode()] != Font::kUnknown)
    return font.latin1_neighbours[c.unicode()] == Font::kAlike;
  if (!latin1) {
    auto known = font.neighbours.constFind(c);
    if (known != font.neighbours.constEnd())
      return *known;
  }
  const QFontMetricsF metrics(font.font, device);
  const qreal before = metrics.horizontalAdvance(Pair(c, Digit(0)));
  const qreal after = metrics.horizontalAdvance(Pair(Digit(0), c));
  bool alike = true;
  for (int d = 1; d < 10 && alike; ++d)
    alike = metrics.horizontalAdvance(Pair(c, Digit(d))) == before &&
            metrics.horizontalAdvance(Pair(Digit(d), c)) == after;
  if (latin1)
    font.latin1_neighbours[c.unicode()] = alike ? Font::kAlike : Font::kUnlike;
  else
    font.neighbours.insert(c, alike);
  return alike;
}

QString DigitText::Shape(Font& font, const QPaintDevice* device, const QString& text) {
  if (!font.digits_alike || font.font.underline() || font.font.overline() || font.font.strikeOut())
    return {};
  QString shape = text;
  for (qsizetype i = 0; i < shape.size(); ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      shape[i] = QLatin1Char('0');
      continue;
    }
    if (c == QLatin1Char('\t') || RightToLeft(c))
      return {};
    const bool by_digit =
        (i > 0 && IsDigit(text[i - 1])) || (i + 1 < text.size() && IsDigit(text[i + 1]));
    if (by_digit && !DigitsAlikeBeside(font, device, c))
      return {};
  }
  return shape;
}

// Lays the text out as QPainter::drawText does, in a rectangle of that size at
// the origin: lines a leading apart, each on a whole pixel, and the block
// placed by the flags' alignment. A text that the rectangle does not hold is
// left to QPainter, which clips it.
DigitText::Pattern DigitText::Lay(const QFont& font, QPaintDevice* device, const QString& shape,
                                  const QSizeF& size, int flags) {
  Pattern pattern;
  QString laid = shape;
  laid.replace(QLatin1Char('\n'), QChar::LineSeparator)
      .replace(QLatin1Char('\r'), QLatin1Char(' '));
  QTextLayout layout(laid, font, device);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  const bool wrap = flags & Qt::TextWordWrap;
  if (!wrap)
    option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  const qreal line_width = wrap ? std::max<qreal>(0, size.width()) : 0x01000000;
  const qreal leading = QFontMetricsF(font, device).leading();
  qreal height = -leading;
  qreal width = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(line_width);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
  }
  layout.endLayout();

  qreal top = 0;
  if (flags & Qt::AlignBottom)
    top = size.height() - height;
  else if (flags & Qt::AlignVCenter)
    top = (size.height() - height) / 2;
  const auto left = [&](qreal advance) {
    if (flags & Qt::AlignRight)
      return size.width() - advance;
    if (flags & Qt::AlignHCenter)
      return (size.width() - advance) / 2;
    return qreal(0);
  };
  pattern.bounds = QRectF(left(width), top, width, height);
  if (!(flags & Qt::TextDontClip) && !QRectF(QPointF(), size).contains(pattern.bounds))
    return pattern;

  qsizetype digits = shape.count(QLatin1Char('0'));
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const QPointF offset(left(line.horizontalAdvance()), top);
    for (const QGlyphRun& glyphs : line.glyphRuns()) {
      if (glyphs.isRightToLeft())
        return pattern;
      Pattern::Run& run = pattern.runs.emplace_back();
      run.glyphs = glyphs;
      run.offset = offset;
      const QRawFont raw = glyphs.rawFont();
      const QList<quint32> laid_glyphs = glyphs.glyphIndexes();
      const QList<QPointF> positions = glyphs.positions();
      const QList<quint32> indexes = raw.glyphIndexesForString(QStringLiteral("0123456789"));
      const bool has_digits = indexes.size() == 10 && indexes[0] != 0;
      // Where any digit's ink may fall: the digits' inks and their cell.
      QRectF any_digit;
      if (has_digits) {
        std::copy(indexes.begin(), indexes.end(), run.digits.begin());
        for (const quint32 digit : run.digits)
          any_digit |= raw.boundingRect(digit);
        const qreal advance = raw.advancesForGlyphIndexes(QList<quint32>{run.digits[0]})[0].x();
        any_digit |= QRectF(0, -raw.ascent(), advance, raw.ascent() + raw.descent());
      }
      for (int g = 0; g < laid_glyphs.size(); ++g) {
        const bool digit = has_digits && laid_glyphs[g] == run.digits[0];
        if (digit)
          run.places.push_back(g);
        const QRectF ink = digit ? any_digit : raw.boundingRect(laid_glyphs[g]);
        // A pixel more on each side for the antialiasing's reach.
        run.reach.push_back(ink.translated(offset + positions[g]).adjusted(-1, -1, 1, 1));
      }
      digits -= static_cast<qsizetype>(run.places.size());
    }
  }
  // Each digit has a glyph of its own, in the text's order.
  pattern.usable = digits == 0;
  return pattern;
}

const DigitText::Pattern* DigitText::Drawn(const QFont& font, QPaintDevice* device,
                                           Qt::LayoutDirection direction, const QRectF& rect,
                                           int flags, const QString& text) {
  // Texts of a right-to-left script are left to QPainter whatever the
  // direction; the others are set left to right unless told otherwise.
  const bool left_to_right = direction != Qt::RightToLeft || (flags & Qt::TextForceLeftToRight);
  if ((flags & ~kKnownFlags) || !left_to_right)
    return nullptr;
  Font& known = ForFont(font, device);
  const QString shape = Shape(known, device, text);
  if (shape.isNull())
    return nullptr;
  const Pattern* pattern = Find(known, device, shape, rect.size(), flags);
  // A text set from the top may be laid out for any height: then the
  // rectangle must hold it, or QPainter clips it.
  if (!pattern->usable || pattern->bounds.bottom() > rect.height())
    return nullptr;
  return pattern;
}

void DigitText::Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                     const QRegion* area) {
  const Pattern* pattern =
      Drawn(painter.font(), painter.device(), painter.layoutDirection(), rect, flags, text);
  if (!pattern) {
    painter.drawText(rect, flags, text);
    return;
  }
  qsizetype at = 0;  // the text's next digit
  for (const Pattern::Run& run : pattern->runs) {
    QList<quint32> indexes = run.glyphs.glyphIndexes();
    for (const int place : run.places) {
      while (!IsDigit(text[at]))
        ++at;
      indexes[place] = run.digits[text[at++].unicode() - '0'];
    }
    QGlyphRun glyphs = run.glyphs;
    if (area) {
      // Only the glyphs that may touch the area: the others would be clipped.
      QList<quint32> kept_indexes;
      QList<QPointF> kept_positions;
      const QList<QPointF> positions = run.glyphs.positions();
      for (qsizetype g = 0; g < indexes.size(); ++g) {
        if (area->intersects(run.reach[g].translated(rect.topLeft()).toAlignedRect())) {
          kept_indexes.push_back(indexes[g]);
          kept_positions.push_back(positions[g]);
        }
      }
      if (kept_indexes.isEmpty())
        continue;
      glyphs.setPositions(kept_positions);
      indexes = std::move(kept_indexes);
    }
    if (!run.places.empty() || area)
      glyphs.setGlyphIndexes(indexes);
    painter.drawGlyphRun(rect.topLeft() + run.offset, glyphs);
  }
}

void DigitText::Place(const Pattern& pattern, const QString& text, std::vector<QRawFont>& fonts,
                      std::vector<PlacedGlyph>& glyphs) {
  qsizetype at = 0;
  for (const Pattern::Run& run : pattern.runs) {
    const QRawFont raw = run.glyphs.rawFont();
    auto known = std::find(fonts.begin(), fonts.end(), raw);
    if (known == fonts.end())
      known = fonts.insert(fonts.end(), raw);
    const int font = static_cast<int>(known - fonts.begin());
    QList<quint32> indexes = run.glyphs.glyphIndexes();
    for (const int place : run.places) {
      while (!IsDigit(text[at]))
        ++at;
      indexes[place] = run.digits[text[at++].unicode() - '0'];
    }
    const QList<QPointF> positions = run.glyphs.positions();
    for (qsizetype g = 0; g < indexes.size(); ++g)
      glyphs.push_back({font, indexes[g], run.offset + positions[g], run.reach[g]});
  }
}

std::optional<QRegion> DigitText::ChangedArea(const QFont& font, QPaintDevice* device,
                                              Qt::LayoutDirection direction, const QRectF& rect,
                                              int flags, const QString& before,
                                              const QString& after) {
  QRegion changed;
  if (SameLayout(font, device, before, after)) {
    // Only digits differ, each in its place.
    const Pattern* pattern = Drawn(font, device, direction, rect, flags, after);
    if (!pattern)
      return std::nullopt;
    qsizetype at = 0;
    for (const Pattern::Run& run : pattern->runs) {
      for (const int place : run.places) {
        while (!IsDigit(after[at]))
          ++at;
        if (before[at] != after[at])
          changed += run.reach[place].translated(rect.topLeft()).toAlignedRect();
        ++at;
      }
    }
    return changed;
  }
  // Other layouts: the glyphs that one draws and the other does not draw in
  // the same place. Each pattern is read before the next is looked up,
  // which may move it.
  std::vector<QRawFont> fonts;
  std::vector<PlacedGlyph> was, is;
  for (const auto& [text, glyphs] : {std::pair{&before, &was}, std::pair{&after, &is}}) {
    const Pattern* pattern = Drawn(font, device, direction, rect, flags, *text);
    if (!pattern)
      return std::nullopt;
    Place(*pattern, *text, fonts, *glyphs);
  }
  // The glyphs before the first that differs and after the last that
  // differs stay; those between change. A number that grows moves the rest
  // of its line, and the lines below stay unless the text wraps otherwise.
  const auto same = [](const PlacedGlyph& a, const PlacedGlyph& b) {
    return a.font == b.font && a.glyph == b.glyph && a.at.x() == b.at.x() && a.at.y() == b.at.y();
  };
  std::size_t first = 0;
  while (first < was.size() && first < is.size() && same(was[first], is[first]))
    ++first;
  std::size_t was_end = was.size(), is_end = is.size();
  while (was_end > first && is_end > first && same(was[was_end - 1], is[is_end - 1]))
    --was_end, --is_end;
  // The glyphs of a line that change are joined into one rectangle.
  std::vector<std::pair<qreal, QRectF>> lines;  // by the glyphs' baseline
  const auto mark = [&](const PlacedGlyph& glyph) {
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const auto& known) { return known.first == glyph.at.y(); });
    if (line == lines.end())
      lines.emplace_back(glyph.at.y(), glyph.reach);
    else
      line->second |= glyph.reach;
  };
  for (std::size_t g = first; g < was_end; ++g)
    mark(was[g]);
  for (std::size_t g = first; g < is_end; ++g)
    mark(is[g]);
  for (const auto& line : lines)
    changed += line.second.translated(rect.topLeft()).toAlignedRect();
  return changed;
}

const DigitText::Pattern* DigitText::Find(Font& font, QPaintDevice* device, const QString& shape,
                                          QSizeF size, int flags) {
  if (!(flags & (Qt::AlignVCenter | Qt::AlignBottom)))
    size.setHeight(kAnyHeight);
  const PatternKey key{shape, size, flags};
  auto pattern = font.patterns.constFind(key);
  if (pattern == font.patterns.constEnd()) {
    if (font.patterns.size() >= kMostPatterns)
      font.patterns.clear();
    pattern = font.patterns.insert(key, Lay(font.font, device, shape, size, flags));
    ++layouts_;
  }
  return &*pattern;
}

std::optional<qreal> DigitText::Height(const QFont& font, QPaintDevice* device, qreal width,
                                       int flags, const QString& text) {
  if ((flags & ~kKnownFlags) || (flags & (Qt::AlignVCenter | Qt::AlignBottom)))
    return std::nullopt;
  Font& known = ForFont(font, device);
  const QString shape = Shape(known, device, text);
  if (shape.isNull())
    return std::nullopt;
  const Pattern* pattern = Find(known, device, shape, QSizeF(width, kAnyHeight), flags);
  if (!pattern->usable)
    return std::nullopt;
  return pattern->bounds.bottom();
}

bool DigitText::SameLayout(const QFont& font, const QPaintDevice* device, const QString& a,
                           const QString& b) {
  if (a.size() != b.size())
    return false;
  Font& known = ForFont(font, device);
  const QString shape = Shape(known, device, a);
  return !shape.isNull() && shape == Shape(known, device, b);
}

}  // namespace sorbane
