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
  QStringList parts;
  for (std::size_t good = 0; good < counts.size(); ++good)
    parts << QStringLiteral("%1 bon%2 numéro%2 : %3 observés, %4 attendus")
                 .arg(good)
                 .arg(good > 1 ? QStringLiteral("s") : QString())
                 .arg(CountText(counts[good].observed), ExpectedText(counts[good].expected));
  return parts.join(QStringLiteral(" ; ")) + QLatin1Char('.');
}

}  // namespace sorbane
