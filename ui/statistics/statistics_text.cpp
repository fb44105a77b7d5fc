/*
 * Wraps the game's French number formats as QStrings, checks a font for the narrow no-break space,
 * and writes the chart's counts as one spoken sentence.
 */
#include "statistics_text.h"

#include <QRawFont>

#include "qt_text.h"
#include "statistics_texts.h"

namespace sorbane {

QString CountText(std::int64_t count) {
  return FromGame(FrenchCount(count));
}

QString ExpectedText(double expected) {
  return FromGame(FrenchExpected(expected));
}

QString PercentText(double rate) {
  return FromGame(FrenchPercent(rate));
}

QString EurosText(double euros, int decimals) {
  return FromGame(FrenchEuros(euros, decimals));
}

QString DeviationText(double deviation) {
  return FromGame(FrenchDeviation(deviation));
}

bool HasNarrowSpace(const QFont& font) {
  return QRawFont::fromFont(font).supportsCharacter(char32_t{0x202F});
}

QString ChartDescription(const std::vector<GoodNumbersCount>& counts) {
  // Built in one string: the chart sets it anew at each frame of a run.
  QString text;
  // About 72 characters per entry, so the string seldom grows while it is built.
  text.reserve(72 * static_cast<qsizetype>(counts.size()));
  for (std::size_t good = 0; good < counts.size(); ++good) {
    // French plural: 0 and 1 stay singular, so two entries read "0 bon numéro : … ; 1 bon numéro :
    // …" and end with a full stop; empty counts give just ".".
    const QLatin1StringView plural(good > 1 ? "s" : "");
    if (good > 0)
      text += QLatin1StringView(" ; ");
    text += QString::number(good);
    text += QLatin1StringView(" bon") + plural + QStringLiteral(" numéro") + plural +
            QLatin1StringView(" : ");
    text += CountText(counts[good].observed);
    text += QStringLiteral(" observés, ");
    text += ExpectedText(counts[good].expected);
    text += QLatin1StringView(" attendus");
  }
  return text + QLatin1Char('.');
}

}  // namespace sorbane
