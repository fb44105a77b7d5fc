#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "draw_statistics.h"

namespace sorbane {

// The numbers of the statistics window (statistics_texts.h) as QStrings.
QString CountText(std::int64_t count);
QString ExpectedText(double expected);
QString PercentText(double rate);
QString EurosText(double euros, int decimals);
QString DeviationText(double deviation);
// Whether the font itself, not a fallback, has U+202F, the narrow no-break
// space that groups digits (GroupedForFont).
bool HasNarrowSpace(const QFont& font);
// The chart's figures as sentences, for a screen reader.
QString ChartDescription(const std::vector<GoodNumbersCount>& counts);

}  // namespace sorbane
