#pragma once

#include <QWidget>
#include <optional>

#include "outcome_counts.h"

class QFormLayout;
class QLabel;
class QTableWidget;

namespace sorbane {

class Game;
class OutcomeChart;
struct DrawStatistics;

// The statistics window: the draws of the current combination since the
// counters were last zeroed, against the exact odds of the game. It reads the
// game when told to refresh and changes nothing in it.
class TStatisticsForm : public QWidget {
  Q_OBJECT

 public:
  TStatisticsForm(const Game& game, QWidget* parent);

  // Shows the game's current figures; does nothing when they have not changed.
  void Refresh();
  // What the latest refresh cost, its painting included, in nanoseconds.
  qint64 RefreshCost() const { return refresh_cost_ns_; }

  QLabel* Notice() const { return notice_; }
  QLabel* Sentence() const { return sentence_; }
  QTableWidget* Table() const { return table_; }
  OutcomeChart* Chart() const { return chart_; }
  // The value shown on the row of the figures with this caption; null for none.
  QLabel* Figure(const QString& caption) const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowNotice(const QString& text);
  void ShowFigures();
  void FillTable(const DrawStatistics& st);

  const Game& game_;
  std::optional<OutcomeCounts> shown_counts_;
  std::optional<bool> shown_ready_;
  qint64 refresh_cost_ns_ = 0;
  QLabel* notice_;
  QWidget* figures_;
  QFormLayout* figures_layout_;
  QLabel* sentence_;
  OutcomeChart* chart_;
  QTableWidget* table_;
};

}  // namespace sorbane
