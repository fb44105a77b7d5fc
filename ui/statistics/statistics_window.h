#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "statistics_refresh.h"

class QLabel;
class QTableWidget;

namespace sorbane {

class FigureList;
class Game;
class OutcomeChart;
struct DrawStatistics;

// The statistics window: the draws of the current combination since the
// counters were last zeroed, against the exact odds of the game. It reads the
// game when told to refresh and changes nothing in it.
//
// A refresh touches only the figures, cells and bars that changed, and the
// window is laid out again only when something needs another size. During a
// run it follows the main window's frames as long as it takes no more than
// a twentieth of the run's time, and skips those it cannot afford.
class TStatisticsForm : public QWidget {
  Q_OBJECT

 public:
  TStatisticsForm(const Game& game, QWidget* parent);

  // Shows the game's current figures, at the end of an event or before a
  // box; does nothing when they have not changed.
  void Refresh();
  // At a frame of a run: shows them when the window's share of the run allows.
  void FollowFrame();

  // The refreshes that changed the window, and their time, painting
  // included, and the painting's share of it.
  struct Tally {
    int refreshes = 0;
    qint64 nanoseconds = 0;
    qint64 painting_nanoseconds = 0;
  };
  const Tally& Refreshes() const { return tally_; }

  QLabel* Notice() const { return notice_; }
  QLabel* Sentence() const { return sentence_; }
  QTableWidget* Table() const { return table_; }
  OutcomeChart* Chart() const { return chart_; }
  // The value shown on the row of the figures with this caption; null for none.
  QLabel* Figure(const QString& caption) const;
  std::vector<QLabel*> Figures() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Shows the content; clock started when the game was read for it.
  void Show(const StatisticsContent& content, const QElapsedTimer& clock);
  void ShowNotice(const QString& text);
  void ShowFigures(const StatisticsContent& content);
  void FillTable(const std::vector<OutcomeTexts>& lines);
  void OrderFocus();
  // Follows the window font: its glyphs rasterised ahead, digits grouped
  // with a space it has.
  void PreloadFonts();

  StatisticsRefresh refresh_;
  Tally tally_;
  QElapsedTimer clock_;
  // The table's texts as the game gave them.
  std::vector<OutcomeTexts> shown_lines_;
  QLabel* notice_;
  FigureList* figures_;
  QLabel* sentence_;
  OutcomeChart* chart_;
  QTableWidget* table_;
};

}  // namespace sorbane
