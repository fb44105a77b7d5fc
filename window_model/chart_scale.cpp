/*
 * Computes the chart's logarithmic scale, keeping its top decade across refreshes until the
 * largest count leaves it, and formats the decade labels.
 */
#include "chart_scale.h"

#include <algorithm>
#include <cmath>

#include "statistics_texts.h"

namespace sorbane {

ChartScale ChartScale::Next(const std::vector<GoodNumbersCount>& counts) const {
  double largest = 1;
  for (const GoodNumbersCount& c : counts)
    largest = std::max({largest, static_cast<double>(c.observed), c.expected});
  // The 1e-9 keeps exact powers of ten in their decade: 1000 needs 3, 1001 needs 4.
  const int needed = std::max(1, static_cast<int>(std::ceil(std::log10(largest) - 1e-9)));
  ChartScale next = *this;
  // With high_ at 4, needs of 3 or 4 keep it; a need of 5 gives 6.
  if (needed > high_ || needed < high_ - 1)
    next.high_ = needed + 1;
  return next;
}

double ChartScale::Height(double v, double plot_height) const {
  if (v <= 0)
    return 0;
  const double t = (std::log10(v) - Low()) / kDecades;
  return std::clamp(t, 0.0, 1.0) * plot_height;
}

int ChartScale::LabelEvery(double decade_height, double text_height) {
  if (decade_height <= 0)
    return kDecades;
  // Decades 10 pixels high under text 25 high: every third decade is labelled.
  return std::max(1, static_cast<int>(std::ceil(text_height / decade_height)));
}

bool ChartScale::Labelled(int decade, double plot_height, double text_height) const {
  return (high_ - decade) % LabelEvery(plot_height / kDecades, text_height) == 0;
}

std::string DecadeText(int d) {
  if (d >= 0)
    return FrenchCount(std::llround(std::pow(10.0, d)));
  // -2 gives "0,01".
  return "0," + std::string(static_cast<std::size_t>(-d - 1), '0') + "1";
}

}  // namespace sorbane
