#include "statistics_text.h"

#include <QLocale>
#include <cmath>

namespace sorbane {

namespace {

const QLocale& French() {
  static const QLocale locale(QLocale::French, QLocale::France);
  return locale;
}

const QChar kNoBreakSpace(0x00A0);

}  // namespace

QString CountText(std::int64_t count) {
  return French().toString(static_cast<qlonglong>(count));
}

QString ExpectedText(double expected) {
  if (expected >= 100)
    return French().toString(std::llround(expected));
  if (expected >= 1 || expected == 0)
    return French().toString(expected, 'f', 1);
  // Two significant digits, without an exponent.
  const int decimals = std::min(9, 1 - static_cast<int>(std::floor(std::log10(expected))));
  return French().toString(expected, 'f', decimals);
}

QString PercentText(double rate) {
  return French().toString(rate * 100, 'f', 2) + kNoBreakSpace + QLatin1Char('%');
}

QString EurosText(double euros, int decimals) {
  return French().toString(euros, 'f', decimals) + kNoBreakSpace + QChar(0x20AC);
}

QString DeviationText(double deviation) {
  const double shown = std::round(deviation * 10) / 10;
  const QString sign = shown > 0 ? QStringLiteral("+") : shown < 0 ? QString(QChar(0x2212)) : "";
  return sign + French().toString(std::abs(shown), 'f', 1) +
         (std::abs(shown) >= 2 ? QStringLiteral(" écarts-types") : QStringLiteral(" écart-type"));
}

QString DecadeText(int d) {
  return d >= 0 ? French().toString(static_cast<qlonglong>(std::llround(std::pow(10.0, d))))
                : French().toString(std::pow(10.0, d), 'f', -d);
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
