#include "outcome_chart.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "statistics_text.h"

namespace sorbane {

namespace {

const QColor kObservedColour(38, 98, 170);
const QColor kExpectedColour(214, 214, 214);
const QColor kOutlineColour(120, 120, 120);
const QColor kWinningBand(232, 246, 232);

// The scale's decades: from the power of ten at or below the smallest value
// shown to the one at or above the largest, at most eight of them.
struct LogScale {
  int low = 0, high = 1;

  explicit LogScale(const std::vector<GoodNumbersCount>& counts) {
    double smallest = 0, largest = 1;
    for (const GoodNumbersCount& c : counts) {
      for (double v : {static_cast<double>(c.observed), c.expected}) {
        if (v <= 0)
          continue;
        largest = std::max(largest, v);
        smallest = smallest > 0 ? std::min(smallest, v) : v;
      }
    }
    high = std::max(1, static_cast<int>(std::ceil(std::log10(largest) - 1e-9)));
    low = smallest > 0 ? static_cast<int>(std::floor(std::log10(smallest) + 1e-9)) : 0;
    low = std::clamp(low, high - 8, high - 1);
  }
  LogScale(int low, int high) : low(low), high(high) {}

  // Height of v above the bottom of the plot, 0 for values below the scale.
  double Height(double v, double plot_height) const {
    if (v <= 0)
      return 0;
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
  setAttribute(Qt::WA_OpaquePaintEvent);  // the background pixmap covers it all
}

void OutcomeChart::SetCounts(const std::vector<GoodNumbersCount>& counts) {
  const QString description = ChartDescription(counts);
  if (description != accessibleDescription())
    setAccessibleDescription(description);
  const LogScale scale(counts);
  const bool rescaled =
      counts.size() != counts_.size() || scale.low != low_decade_ || scale.high != high_decade_;
  counts_ = counts;
  if (rescaled) {
    low_decade_ = scale.low;
    high_decade_ = scale.high;
    background_ = QPixmap();
    Arrange();
    update();
    return;
  }
  // One rectangle around the bars that change: one copy of the background
  // to paint, not one per bar.
  std::vector<QRectF> bars = Bars();
  QRect changed;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (bars[i] != bars_[i])  // the outline reaches a pixel further
      changed |= bars[i].united(bars_[i]).toAlignedRect().adjusted(-1, -1, 1, 1);
  }
  if (!changed.isEmpty())
    update(changed);
  bars_ = std::move(bars);
}

QSize OutcomeChart::sizeHint() const {
  return {560, 230};
}

QSize OutcomeChart::minimumSizeHint() const {
  return {320, 170};
}

void OutcomeChart::Arrange() {
  const QFontMetrics fm = fontMetrics();
  axis_width_ = 0;
  for (int d = low_decade_; d <= high_decade_; ++d)
    axis_width_ = std::max(axis_width_, fm.horizontalAdvance(DecadeText(d)) + 12);
  const int legend_height = fm.height() + 8;
  plot_ = QRect(axis_width_, legend_height + 4, width() - axis_width_ - 10,
                height() - legend_height - 2 * fm.height() - 14);
  bars_ = Bars();
}

bool OutcomeChart::Plotted() const {
  return !counts_.empty() && plot_.width() >= 20 && plot_.height() >= 20;
}

std::vector<QRectF> OutcomeChart::Bars() const {
  std::vector<QRectF> bars;
  if (!Plotted())
    return bars;
  const LogScale scale(low_decade_, high_decade_);
  const double ratio = devicePixelRatioF();
  const auto height = [&](double v) {
    return std::round(scale.Height(v, plot_.height()) * ratio) / ratio;
  };
  const double slot = static_cast<double>(plot_.width()) / counts_.size();
  const double bar = std::max(2.0, slot * 0.36);
  for (std::size_t good = 0; good < counts_.size(); ++good) {
    const double x = plot_.left() + good * slot + (slot - 2 * bar) / 2;
    const double observed = height(static_cast<double>(counts_[good].observed));
    const double expected = height(counts_[good].expected);
    bars.emplace_back(x, plot_.bottom() - observed, bar, observed);
    bars.emplace_back(x + bar, plot_.bottom() - expected, bar, expected);
  }
  return bars;
}

void OutcomeChart::resizeEvent(QResizeEvent*) {
  background_ = QPixmap();
  Arrange();
}

void OutcomeChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
      Arrange();
      [[fallthrough]];
    case QEvent::PaletteChange:
      background_ = QPixmap();
      update();
      break;
    default:
      break;
  }
}

void OutcomeChart::paintEvent(QPaintEvent* event) {
  const double ratio = devicePixelRatioF();
  if (background_.isNull() || background_.devicePixelRatio() != ratio) {
    if (background_.devicePixelRatio() != ratio)
      bars_ = Bars();  // the bars follow the new device pixels
    PaintBackground();
  }
  QPainter p(this);
  // Rectangle by rectangle: a few bars' worth of copying, not the whole chart.
  for (const QRect& rect : event->region())
    p.drawPixmap(rect, background_,
                 QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
  if (!Plotted())
    return;
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    const QRectF& bar = bars_[i];
    if (!event->rect().intersects(bar.toAlignedRect().adjusted(-1, -1, 1, 1)))
      continue;
    const bool expected = i % 2 == 1;
    p.fillRect(bar, expected ? kExpectedColour : kObservedColour);
    if (expected && bar.height() > 0) {
      p.setPen(kOutlineColour);
      p.drawRect(bar);
    }
  }
  p.setPen(palette().color(QPalette::Text));
  p.drawLine(plot_.bottomLeft(), plot_.bottomRight());
}

// The band of winning outcomes, the decades, the axes, their labels and the
// legend.
void OutcomeChart::PaintBackground() {
  const double ratio = devicePixelRatioF();
  background_ = QPixmap((QSizeF(size()) * ratio).toSize());
  background_.setDevicePixelRatio(ratio);
  background_.fill(palette().color(QPalette::Base));
  if (!Plotted())
    return;
  QPainter p(&background_);
  p.setFont(font());
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics fm = fontMetrics();
  const QColor text = palette().color(QPalette::Text);
  const LogScale scale(low_decade_, high_decade_);
  const int categories = static_cast<int>(counts_.size());
  const double slot = static_cast<double>(plot_.width()) / categories;

  // The winning numbers of good numbers, four and more, on a light band.
  if (categories > 4) {
    const QRectF band(plot_.left() + 4 * slot, plot_.top(), (categories - 4) * slot,
                      plot_.height());
    p.fillRect(band, kWinningBand);
    p.setPen(QColor(40, 110, 40));
    p.drawText(band.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("gagnants"));
  }

  // Decades: a grid line and a label each.
  for (int d = scale.low; d <= scale.high; ++d) {
    const int y =
        plot_.bottom() - static_cast<int>(scale.Height(std::pow(10.0, d), plot_.height()));
    p.setPen(QColor(225, 225, 225));
    p.drawLine(plot_.left(), y, plot_.right(), y);
    p.setPen(text);
    p.drawText(QRect(0, y - fm.height() / 2, axis_width_ - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, DecadeText(d));
  }

  p.setPen(text);
  for (int good = 0; good < categories; ++good)
    p.drawText(QRectF(plot_.left() + good * slot, plot_.bottom() + 2, slot, fm.height()),
               Qt::AlignCenter, QString::number(good));
  p.drawLine(plot_.bottomLeft(), plot_.bottomRight());
  p.drawLine(plot_.bottomLeft(), plot_.topLeft());
  p.drawText(QRect(plot_.left(), plot_.bottom() + fm.height() + 4, plot_.width(), fm.height()),
             Qt::AlignCenter, QStringLiteral("Bons numéros"));

  // Legend.
  const int box = fm.height() - 4;
  int x = plot_.left();
  const auto legend = [&](const QColor& colour, const QString& caption) {
    p.fillRect(x, 6, box, box, colour);
    p.setPen(kOutlineColour);
    p.drawRect(x, 6, box, box);
    p.setPen(text);
    p.drawText(x + box + 4, 6 + box, caption);
    x += box + 4 + fm.horizontalAdvance(caption) + 16;
  };
  legend(kObservedColour, QStringLiteral("Tirages observés"));
  legend(kExpectedColour, QStringLiteral("Tirages attendus"));
  p.drawText(x, 6 + box, QStringLiteral("(échelle logarithmique)"));
}

}  // namespace sorbane
