#pragma once

#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>
#include <vector>

#include "chart_scale.h"
#include "draw_statistics.h"

class QPainter;

namespace sorbane {

// Bars of the draws observed and expected by number of good numbers, on a
// logarithmic scale so that the rare top outcomes show beside the common ones.
// Painted by hand; its accessible description gives the same figures as text
// (outcome_chart_accessibility.h).
//
// Everything but the bars is painted once into a pixmap at the screen's pixel
// ratio and kept until the scale, the size or the look changes; new counts
// repaint only the strips of the bars whose height changes by a device pixel.
// The scale is the shared one (chart_scale.h).
class OutcomeChart : public QWidget {
 public:
  explicit OutcomeChart(QWidget* parent = nullptr);

  void SetCounts(const std::vector<GoodNumbersCount>& counts);
  const std::vector<GoodNumbersCount>& Counts() const { return counts_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Places the plot for the current size, font and scale, and its bars.
  void Arrange();
  // Observed then expected bar of each number of good numbers, in device
  // pixels' steps.
  std::vector<QRectF> Bars() const;
  bool Plotted() const;
  void PaintBackground();
  // 10 to the power d, grouped as the font allows.
  QString Decade(int d) const;
  // A text of the background, laid out once in the font.
  const QStaticText& Text(const QString& text);
  void DrawText(QPainter& p, const QRectF& rect, int flags, const QString& text);

  std::vector<GoodNumbersCount> counts_;
  ChartScale scale_;
  bool has_narrow_space_ = true;  // the font's
  int axis_width_ = 0;
  QRect plot_;
  std::vector<QRectF> bars_;
  QPixmap background_;
  bool background_valid_ = false;      // painted for the current scale, size and look
  QHash<QString, QStaticText> texts_;  // the background's, laid out in the font
};

}  // namespace sorbane
