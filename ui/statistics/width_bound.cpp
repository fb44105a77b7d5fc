/*
 * Caches rounded-up advances per font and per character, so most fit checks only add integers;
 * only a sum that exceeds the width leads to a full measurement.
 */
#include "width_bound.h"

#include <QFontMetricsF>
#include <cmath>

namespace sorbane {

bool WidthBound::Fits(const QFont& font, const QString& text, int width) {
  QHash<QChar, int>& advances = Advances(font);
  int bound = 0;
  for (const QChar c : text) {
    auto advance = advances.find(c);
    if (advance == advances.end())
      advance =
          advances.insert(c, static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(c))));
    // Example: six characters of advance 7 give 6 × 8 = 48, which fits a width of 50 without
    // shaping.
    bound += *advance + 1;
  }
  return bound <= width || QFontMetricsF(font).horizontalAdvance(text) <= width;
}

QHash<QChar, int>& WidthBound::Advances(const QFont& font) {
  for (auto& [known, advances] : fonts_)
    if (known == font)
      return advances;
  return fonts_.emplace_back(font, QHash<QChar, int>()).second;
}

}  // namespace sorbane
