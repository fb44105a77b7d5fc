#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "draw_statistics.h"

namespace sorbane {

// French texts of the statistics window's figures: digits grouped by three,
// decimal comma, a no-break space before "%" and "€".

QString CountText(std::int64_t count);
// An expected count: whole above 100, else with the decimals that show it.
QString ExpectedText(double expected);
QString PercentText(double rate);
QString EurosText(double euros, int decimals);
// A signed distance in standard deviations: "+0,8 écart-type", "−4,3 écarts-types".
QString DeviationText(double deviation);
// 10 to the power d: "1 000", "0,01".
QString DecadeText(int d);
// The chart's figures as sentences, for a screen reader.
QString ChartDescription(const std::vector<GoodNumbersCount>& counts);

}  // namespace sorbane
