#pragma once

#include <QWidget>
#include <vector>

#include "draw_statistics.h"

namespace sorbane {

// Bars of the draws observed and expected by number of good numbers, on a
// logarithmic scale so that the rare top outcomes show beside the common ones.
// Painted by hand; its accessible description gives the same figures as text.
class OutcomeChart : public QWidget {
 public:
  explicit OutcomeChart(QWidget* parent = nullptr);

  void SetCounts(const std::vector<GoodNumbersCount>& counts);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<GoodNumbersCount> counts_;
};

}  // namespace sorbane
