#include "outcome_chart.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "outcome_chart_accessibility.h"
#include "qt_text.h"
#include "statistics_text.h"
#include "statistics_texts.h"

namespace sorbane {

namespace {

const QColor kObservedColour(38, 98, 170);
const QColor kExpectedColour(214, 214, 214);
const QColor kOutlineColour(120, 120, 120);
const QColor kWinningBand(232, 246, 232);

}  // namespace

OutcomeChart::OutcomeChart(QWidget* parent) : QWidget(parent) {
  MakeOutcomeChartsAccessible();
  setAccessibleName(FromGame(kChartName));
  setBackgroundRole(QPalette::Base);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the background pixmap covers it all
}

void OutcomeChart::SetCounts(const std::vector<GoodNumbersCount>& counts) {
  // The description is written when asked for; a reader already listening
  // hears that it changed.
  if (counts != counts_ && QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  const ChartScale scale = scale_.Next(counts);
  const bool rescaled = counts.size() != counts_.size() || scale.High() != scale_.High();
  counts_ = counts;
  if (rescaled) {
    scale_ = scale;
    background_valid_ = false;
    Arrange();
    update();
    return;
  }
  // Of a bar whose top alone moves, only the strip between its old and new
  // tops: a run raises every bar by a few pixels at each frame.
  std::vector<QRectF> bars = Bars();
  QRegion changed;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const QRectF& now = bars[i];
    const QRectF& before = bars_[i];
    if (now == before)
      continue;
    const bool top_moves = now.left() == before.left() && now.width() == before.width() &&
                           now.bottom() == before.bottom();
    const QRectF strip = top_moves ? QRectF(now.left(), std::min(now.top(), before.top()),
                                            now.width(), std::abs(now.top() - before.top()))
                                   : now.united(before);
    changed += strip.toAlignedRect().adjusted(-1, -1, 1, 1);  // the outline's pixel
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
  has_narrow_space_ = HasNarrowSpace(font());
  // The labels of the decades that counts reach, laid out before a run needs
  // them: a rescale during a run then only paints.
  if (texts_.isEmpty())
    for (int d = -ChartScale::kDecades - 1; d <= ChartScale::kMostDecade; ++d)
      Text(Decade(d));
  axis_width_ = 0;
  for (int d = scale_.Low(); d <= scale_.High(); ++d)
    axis_width_ =
        std::max(axis_width_, static_cast<int>(std::ceil(Text(Decade(d)).size().width())) + 12);
  const int legend_height = fm.height() + 8;
  plot_ = QRect(axis_width_, legend_height + 4, width() - axis_width_ - 10,
                height() - legend_height - 2 * fm.height() - 14);
  bars_ = Bars();
}

QString OutcomeChart::Decade(int d) const {
  return FromGame(GroupedForFont(DecadeText(d), has_narrow_space_));
}

bool OutcomeChart::Plotted() const {
  return !counts_.empty() && plot_.width() >= 20 && plot_.height() >= 20;
}

std::vector<QRectF> OutcomeChart::Bars() const {
  std::vector<QRectF> bars;
  if (!Plotted())
    return bars;
  const double ratio = devicePixelRatioF();
  const auto height = [&](double v) {
    return std::round(scale_.Height(v, plot_.height()) * ratio) / ratio;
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
  background_valid_ = false;
  Arrange();
}

void OutcomeChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
      texts_.clear();
      Arrange();
      [[fallthrough]];
    case QEvent::PaletteChange:
      background_valid_ = false;
      update();
      break;
    default:
      break;
  }
}

void OutcomeChart::paintEvent(QPaintEvent* event) {
  const double ratio = devicePixelRatioF();
  if (!background_valid_ || background_.devicePixelRatio() != ratio) {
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
  // During a run the region is a strip at the top of each bar: the bars and
  // the axis are drawn where they meet it, not clipped out along their length.
  const QRegion& region = event->region();
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    const QRectF& bar = bars_[i];
    if (!region.intersects(bar.toAlignedRect().adjusted(-1, -1, 1, 1)))
      continue;
    const bool expected = i % 2 == 1;
    p.fillRect(bar, expected ? kExpectedColour : kObservedColour);
    if (expected && bar.height() > 0) {
      p.setPen(kOutlineColour);
      p.drawRect(bar);
    }
  }
  if (region.intersects(QRect(plot_.left(), plot_.bottom(), plot_.width(), 1))) {
    p.setPen(palette().color(QPalette::Text));
    p.drawLine(plot_.bottomLeft(), plot_.bottomRight());
  }
}

// Laid out once until the font changes: a rescale during a run paints the
// background's texts all again.
const QStaticText& OutcomeChart::Text(const QString& text) {
  auto kept = texts_.find(text);
  if (kept == texts_.end()) {
    kept = texts_.insert(text, QStaticText(text));
    kept->setTextFormat(Qt::PlainText);
    kept->prepare(QTransform(), font());
  }
  return *kept;
}

// Draws a text in the rectangle as QPainter::drawText would align it.
void OutcomeChart::DrawText(QPainter& p, const QRectF& rect, int flags, const QString& text) {
  const QStaticText& kept = Text(text);
  const QSizeF size = kept.size();
  QPointF at(rect.left(), rect.top());
  if (flags & Qt::AlignRight)
    at.setX(rect.right() - size.width());
  else if (flags & Qt::AlignHCenter)
    at.setX(rect.left() + (rect.width() - size.width()) / 2);
  if (flags & Qt::AlignBottom)
    at.setY(rect.bottom() - size.height());
  else if (flags & Qt::AlignVCenter)
    at.setY(rect.top() + (rect.height() - size.height()) / 2);
  p.drawStaticText(at, kept);
}

// The band of winning outcomes, the decades, the axes, their labels and the
// legend.
void OutcomeChart::PaintBackground() {
  const double ratio = devicePixelRatioF();
  // A rescale during a run paints the pixmap again where it is: a new one
  // would be new memory to map.
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (background_.size() != pixels || background_.devicePixelRatio() != ratio) {
    background_ = QPixmap(pixels);
    background_.setDevicePixelRatio(ratio);
  }
  background_.fill(palette().color(QPalette::Base));
  background_valid_ = true;
  if (!Plotted())
    return;
  QPainter p(&background_);
  p.setFont(font());
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics fm = fontMetrics();
  const QColor text = palette().color(QPalette::Text);
  const int categories = static_cast<int>(counts_.size());
  const double slot = static_cast<double>(plot_.width()) / categories;

  // The winning numbers of good numbers, four and more, on a light band.
  constexpr int kWinning = ChartScale::kWinningGoodNumbers;
  if (categories > kWinning) {
    const QRectF band(plot_.left() + kWinning * slot, plot_.top(), (categories - kWinning) * slot,
                      plot_.height());
    p.fillRect(band, kWinningBand);
    p.setPen(QColor(40, 110, 40));
    DrawText(p, band.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("gagnants"));
  }

  // Decades: a grid line each, and a label each, or every second or third
  // one down from the top where the plot is too low for a label a decade.
  for (int d = scale_.Low(); d <= scale_.High(); ++d) {
    const int y =
        plot_.bottom() - static_cast<int>(scale_.Height(std::pow(10.0, d), plot_.height()));
    p.setPen(QColor(225, 225, 225));
    p.drawLine(plot_.left(), y, plot_.right(), y);
    if (!scale_.Labelled(d, plot_.height(), fm.height()))
      continue;
    p.setPen(text);
    DrawText(p, QRect(0, y - fm.height() / 2, axis_width_ - 6, fm.height()),
             Qt::AlignRight | Qt::AlignVCenter, Decade(d));
  }

  p.setPen(text);
  for (int good = 0; good < categories; ++good)
    DrawText(p, QRectF(plot_.left() + good * slot, plot_.bottom() + 2, slot, fm.height()),
             Qt::AlignCenter, QString::number(good));
  p.drawLine(plot_.bottomLeft(), plot_.bottomRight());
  p.drawLine(plot_.bottomLeft(), plot_.topLeft());
  DrawText(p, QRect(plot_.left(), plot_.bottom() + fm.height() + 4, plot_.width(), fm.height()),
           Qt::AlignCenter, QStringLiteral("Bons numéros"));

  // Legend.
  const int box = fm.height() - 4;
  int x = plot_.left();
  const auto caption_at = [&](int left, const QString& caption) {
    DrawText(p, QRectF(left, 6 + box - fm.ascent(), fm.horizontalAdvance(caption), fm.height()),
             Qt::AlignLeft | Qt::AlignTop, caption);
  };
  const auto legend = [&](const QColor& colour, const QString& caption) {
    p.fillRect(x, 6, box, box, colour);
    p.setPen(kOutlineColour);
    p.drawRect(x, 6, box, box);
    p.setPen(text);
    caption_at(x + box + 4, caption);
    x += box + 4 + fm.horizontalAdvance(caption) + 16;
  };
  legend(kObservedColour, QStringLiteral("Tirages observés"));
  legend(kExpectedColour, QStringLiteral("Tirages attendus"));
  caption_at(x, QStringLiteral("(échelle logarithmique)"));
}

}  // namespace sorbane
