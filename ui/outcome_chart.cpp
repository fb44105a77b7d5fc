/*
 * Paints bars of observed and expected draw counts for each number of good numbers, on a
 * logarithmic scale. SetCounts keeps a copy, sets the accessible description from the same counts
 * and asks for a repaint; paintEvent builds a LogScale from the copy, then lays out the decade
 * labels, the plot, the shaded winning categories, the bars, the axes and a legend, in that order.
 * Nothing is painted with no counts, or when the plot would be under 20 px on a side.
 */
#include "outcome_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "statistics_text.h"

namespace sorbane {

namespace {

const QColor kObservedColour(38, 98, 170);
const QColor kExpectedColour(214, 214, 214);
const QColor kWinningBand(232, 246, 232);

// The scale's decades: from the power of ten at or below the smallest value
// shown to the one at or above the largest, at most eight of them.
struct LogScale {
  // Exponents of ten: the scale runs from 10^low to 10^high.
  int low = 0, high = 1;

  explicit LogScale(const std::vector<GoodNumbersCount>& counts) {
    // A smallest of 0 means no positive value seen yet; largest starts at 1, so high is at least
    // 1.
    double smallest = 0, largest = 1;
    for (const GoodNumbersCount& c : counts) {
      for (double v : {static_cast<double>(c.observed), c.expected}) {
        if (v <= 0)
          continue;
        largest = std::max(largest, v);
        smallest = smallest > 0 ? std::min(smallest, v) : v;
      }
    }
    // The small offset keeps an exact power on its own decade despite rounding in log10: a largest
    // of 1000 gives high 3, 1001 gives 4.
    high = std::max(1, static_cast<int>(std::ceil(std::log10(largest) - 1e-9)));
    // A smallest of 0.05 gives floor(-1.30) = -2; with no positive value the scale starts at 10^0.
    low = smallest > 0 ? static_cast<int>(std::floor(std::log10(smallest) + 1e-9)) : 0;
    // Keeps one to eight decades, so high - low is never zero in Height: a smallest of 1e-12 under
    // high 6 gives low -2, and smallest and largest both 1000 give low 2.
    low = std::clamp(low, high - 8, high - 1);
  }

  // Height of v above the bottom of the plot, 0 for values below the scale.
  double Height(double v, double plot_height) const {
    if (v <= 0)
      return 0;
    // With low -2 and high 3, v = 10 sits at (1 + 2) / 5 = 0.6 of the plot; values under 10^low
    // clamp to the bottom.
    const double t = (std::log10(v) - low) / (high - low);
    return std::clamp(t, 0.0, 1.0) * plot_height;
  }
};

}  // namespace

OutcomeChart::OutcomeChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral(
      "Diagramme des tirages observés et attendus par nombre de bons numéros, échelle "
      "logarithmique"));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void OutcomeChart::SetCounts(const std::vector<GoodNumbersCount>& counts) {
  counts_ = counts;
  setAccessibleDescription(ChartDescription(counts));
  update();
}

QSize OutcomeChart::sizeHint() const {
  return {560, 230};
}

QSize OutcomeChart::minimumSizeHint() const {
  return {320, 170};
}

void OutcomeChart::paintEvent(QPaintEvent*) {
  if (counts_.empty())
    return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics fm = fontMetrics();
  const LogScale scale(counts_);

  // Wide enough for the widest decade label, which is right-aligned 6 px short of the plot.
  int axis_width = 0;
  for (int d = scale.low; d <= scale.high; ++d)
    axis_width = std::max(axis_width, fm.horizontalAdvance(DecadeText(d)) + 12);
  const int legend_height = fm.height() + 8;
  // Above the plot the legend row; below it two text lines, the category numbers and the axis
  // title.
  const QRect plot(axis_width, legend_height + 4, width() - axis_width - 10,
                   height() - legend_height - 2 * fm.height() - 14);
  if (plot.width() < 20 || plot.height() < 20)
    return;

  const int categories = static_cast<int>(counts_.size());
  // Category index equals the number of good numbers, each given an equal slot.
  const double slot = static_cast<double>(plot.width()) / categories;

  // The winning numbers of good numbers, four and more, on a light band.
  if (categories > 4) {
    // Slot 4 onward: with 7 categories over 700 px, the band starts 400 px in and is 300 px wide.
    const QRectF band(plot.left() + 4 * slot, plot.top(), (categories - 4) * slot, plot.height());
    p.fillRect(band, kWinningBand);
    p.setPen(QColor(40, 110, 40));
    p.drawText(band.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("gagnants"));
  }

  // Decades: a grid line and a label each.
  for (int d = scale.low; d <= scale.high; ++d) {
    // Grid lines go through the same Height as the bars, so each line meets the bars of its value.
    const int y = plot.bottom() - static_cast<int>(scale.Height(std::pow(10.0, d), plot.height()));
    p.setPen(QColor(225, 225, 225));
    p.drawLine(plot.left(), y, plot.right(), y);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(0, y - fm.height() / 2, axis_width - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, DecadeText(d));
  }

  // Bars: observed then expected, side by side in each slot.
  const double bar = std::max(2.0, slot * 0.36);
  for (int good = 0; good < categories; ++good) {
    // Two bars centred in the slot: a 100 px slot gives 36 px bars starting 14 px in.
    const double x = plot.left() + good * slot + (slot - 2 * bar) / 2;
    const double observed =
        scale.Height(static_cast<double>(counts_[good].observed), plot.height());
    const double expected = scale.Height(counts_[good].expected, plot.height());
    p.fillRect(QRectF(x, plot.bottom() - observed, bar, observed), kObservedColour);
    p.fillRect(QRectF(x + bar, plot.bottom() - expected, bar, expected), kExpectedColour);
    p.setPen(QColor(120, 120, 120));
    // A zero-height expected bar gets no outline, which would show as a line on the axis.
    if (expected > 0)
      p.drawRect(QRectF(x + bar, plot.bottom() - expected, bar, expected));
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(plot.left() + good * slot, plot.bottom() + 2, slot, fm.height()),
               Qt::AlignCenter, QString::number(good));
  }
  p.setPen(palette().color(QPalette::Text));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  p.drawText(QRect(plot.left(), plot.bottom() + fm.height() + 4, plot.width(), fm.height()),
             Qt::AlignCenter, QStringLiteral("Bons numéros"));

  // Legend.
  const int box = fm.height() - 4;
  int x = plot.left();
  // x is captured by reference, so each entry starts where the previous one ended, and the scale
  // note follows the second.
  const auto legend = [&](const QColor& colour, const QString& text) {
    p.fillRect(x, 6, box, box, colour);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(x, 6, box, box);
    p.setPen(palette().color(QPalette::Text));
    // The point is the text's baseline, level with the bottom of the colour box.
    p.drawText(x + box + 4, 6 + box, text);
    x += box + 4 + fm.horizontalAdvance(text) + 16;
  };
  legend(kObservedColour, QStringLiteral("Tirages observés"));
  legend(kExpectedColour, QStringLiteral("Tirages attendus"));
  p.drawText(x, 6 + box, QStringLiteral("(échelle logarithmique)"));
}

}  // namespace sorbane
