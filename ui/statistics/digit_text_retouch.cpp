// Retouching a picture of a text whose digits change: the pixels of each
// changed digit's place recomposed from the glyphs' coverages.
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "digit_text.h"

namespace sorbane {

namespace {

// Room around a text's rectangle in the painting that a retouch is checked
// against: ink may pass the rectangle's edges.
constexpr int kCheckMargin = 4;

}  // namespace

QImage::Format DigitText::PictureFormat() {
  return QPixmap(1, 1).toImage().format();
}

const DigitText::Pattern::Inks& DigitText::InksOf(const Pattern& pattern) {
  if (pattern.inks)
    return *pattern.inks;
  Pattern::Inks& inks = pattern.inks.emplace();
  inks.usable = true;
  // Where each glyph's ink may fall, in whole pixels.
  std::vector<QRect> reach;
  for (const Pattern::Run& run : pattern.runs) {
    const QList<QPointF> positions = run.glyphs.positions();
    std::size_t next_place = 0;
    for (qsizetype g = 0; g < positions.size(); ++g) {
      const QPointF at = run.offset + positions[g];
      // The painter truncates positions to 64ths of a pixel: a coverage drawn
      // at the same fraction past a whole pixel is alike only when both are
      // past zero.
      inks.usable = inks.usable && at.x() >= 0 && at.y() >= 0;
      Pattern::Inks::Glyph& glyph = inks.glyphs.emplace_back();
      glyph.at = QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
      if (next_place < run.places.size() && run.places[next_place] == g) {
        glyph.place = static_cast<int>(inks.places.size());
        inks.places.push_back(static_cast<int>(inks.glyphs.size()) - 1);
        ++next_place;
      }
      reach.push_back(run.reach[g].toAlignedRect());
    }
  }
  // The coverage of the digits at their places, and of the glyphs that may
  // reach one of them, made for each run at once.
  std::size_t index = 0;
  for (const Pattern::Run& run : pattern.runs) {
    const QList<quint32> indexes = run.glyphs.glyphIndexes();
    const QList<QPointF> positions = run.glyphs.positions();
    // The run's glyphs that want coverage, each with its glyphs for it.
    std::vector<std::pair<std::size_t, std::vector<GlyphCoverage::Wanted>>> wanted;
    for (qsizetype g = 0; g < indexes.size(); ++g, ++index) {
      const Pattern::Inks::Glyph& glyph = inks.glyphs[index];
      const bool place = glyph.place >= 0;
      if (!place && std::none_of(inks.places.begin(), inks.places.end(),
                                 [&](int p) { return reach[index].intersects(reach[p]); }))
        continue;
      const QPointF fraction = run.offset + positions[g] - QPointF(glyph.at);
      std::vector<GlyphCoverage::Wanted>& glyphs = wanted.emplace_back(index, 0).second;
      for (int d = 0; d < (place ? 10 : 1); ++d)
        glyphs.push_back({place ? run.digits[d] : indexes[g], fraction});
    }
    std::vector<GlyphCoverage::Wanted> all;
    for (const auto& [at, glyphs] : wanted)
      all.insert(all.end(), glyphs.begin(), glyphs.end());
    coverage_.Prepare(run.glyphs, all);
    for (const auto& [at, glyphs] : wanted) {
      Pattern::Inks::Glyph& glyph = inks.glyphs[at];
      for (const GlyphCoverage::Wanted& one : glyphs) {
        const GlyphCoverage::Map& map = coverage_.Get(run.glyphs, one.glyph, one.fraction);
        inks.usable = inks.usable && map.usable;
        glyph.ink |= map.ink.translated(glyph.at);
        glyph.maps.push_back(map);
      }
    }
  }
  for (const int place : inks.places) {
    std::vector<int>& around = inks.around.emplace_back();
    for (int q = 0; q < static_cast<int>(inks.glyphs.size()); ++q) {
      const Pattern::Inks::Glyph& glyph = inks.glyphs[q];
      if (!glyph.maps.empty() && glyph.ink.intersects(inks.glyphs[place].ink))
        around.push_back(q);
    }
  }
  return inks;
}

void DigitText::Recompose(const Pattern::Inks& inks, int place, const std::vector<int>& digits,
                          const GlyphCoverage::Colours& colours, QPoint corner, QImage& image) {
  const QRect area = inks.glyphs[inks.places[place]].ink.translated(corner);
  GlyphCoverage::Fill(image, area, colours.background);
  for (const int q : inks.around[place]) {
    const Pattern::Inks::Glyph& glyph = inks.glyphs[q];
    const GlyphCoverage::Map& map = glyph.maps[glyph.place >= 0 ? digits[glyph.place] : 0];
    GlyphCoverage::Blend(map, corner + glyph.at, colours, area, image);
  }
}

const DigitText::Pattern::Inks::Check& DigitText::CheckOf(const Pattern& pattern, const QFont& font,
                                                          QRgb pen, QRgb background,
                                                          QImage::Format format, QSize size,
                                                          int flags, const QString& text) {
  Pattern::Inks& inks = *pattern.inks;
  for (const Pattern::Inks::Check& check : inks.checks)
    if (check.colours.pen == pen && check.colours.background == background &&
        check.format == format)
      return check;
  QImage painted(size + 2 * QSize(kCheckMargin, kCheckMargin), format);
  painted.fill(QColor::fromRgba(background));
  const QPoint corner(kCheckMargin, kCheckMargin);
  // Only the digits' places are retouched: only they are compared, and only
  // the glyphs that may reach them are drawn.
  QRegion places;
  for (const int place : inks.places)
    places += inks.glyphs[place].ink.translated(corner);
  places &= painted.rect();
  {
    QPainter painter(&painted);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(pen));
    // The same pattern, found and not laid out again: `pattern` stays where
    // it is.
    Draw(painter, QRectF(corner, QSizeF(size)), flags, text, &places);
  }
  std::vector<int> digits;
  for (const QChar c : text)
    if (IsDigit(c))
      digits.push_back(c.unicode() - '0');
  Pattern::Inks::Check& check = inks.checks.emplace_back(
      Pattern::Inks::Check{GlyphCoverage::ColoursOf(pen, background), format, false});
  QImage composed(painted.size(), format);
  for (int place = 0; place < static_cast<int>(inks.places.size()); ++place)
    Recompose(inks, place, digits, check.colours, corner, composed);
  check.alike = std::all_of(places.begin(), places.end(), [&](const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      const auto* a = reinterpret_cast<const quint32*>(painted.constScanLine(y)) + rect.left();
      const auto* b = reinterpret_cast<const quint32*>(composed.constScanLine(y)) + rect.left();
      if (!std::equal(a, a + rect.width(), b))
        return false;
    }
    return true;
  });
  return check;
}

bool DigitText::Retouch(QImage& image, const QFont& font, QRgb pen, QRgb background,
                        Qt::LayoutDirection direction, const QRect& rect, int flags,
                        const QString& before, const QString& after) {
  const QImage::Format format = image.format();
  if (!GlyphCoverage::Takes(format, pen, background) || image.devicePixelRatio() != 1 ||
      rect.left() < 0 || rect.top() < 0 || before.size() != after.size())
    return false;
  // Only digits differ, each in its place: the texts then have one layout,
  // or neither has one that is kept.
  for (qsizetype i = 0; i < before.size(); ++i)
    if (before[i] != after[i] && !(IsDigit(before[i]) && IsDigit(after[i])))
      return false;
  const Pattern* pattern = Drawn(font, &image, direction, rect, flags, after);
  if (!pattern || !InksOf(*pattern).usable)
    return false;
  const Pattern::Inks::Check& check =
      CheckOf(*pattern, font, pen, background, format, rect.size(), flags, after);
  if (!check.alike)
    return false;
  const Pattern::Inks& inks = *pattern->inks;
  // The text's digits, and the places of those that change, kept from one
  // retouch to the next: a run retouches dozens of texts at every frame.
  std::vector<int>& digits = retouched_digits_;
  std::vector<int>& changed = changed_places_;
  digits.clear();
  changed.clear();
  for (qsizetype i = 0; i < after.size(); ++i) {
    if (!IsDigit(after[i]))
      continue;
    if (before[i] != after[i])
      changed.push_back(static_cast<int>(digits.size()));
    digits.push_back(after[i].unicode() - '0');
  }
  for (const int place : changed)
    Recompose(inks, place, digits, check.colours, rect.topLeft(), image);
  return true;
}

}  // namespace sorbane
