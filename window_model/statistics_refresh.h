#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw_statistics.h"
#include "outcome_counts.h"
#include "refresh_budget.h"
#include "statistics_texts.h"

namespace sorbane {

class Game;

// What the statistics window shows of the game at one moment.
struct StatisticsContent {
  // What the window says while there is nothing to compare; when it is
  // empty the figures, the sentence, the chart and the table show instead.
  std::string notice;
  DrawStatistics statistics;  // the chart's counts
  std::array<StatisticsFigure, kStatisticsFigureCount> figures;
  std::string sentence;  // empty: none
  std::vector<OutcomeTexts> lines;
};

// When the statistics window shows the game anew, and what: at the end of
// each event and before each box, and at the frames of a run that its share
// of the run's time allows (refresh_budget.h); never when the game's counts
// are those it shows already. Both front-ends' windows only paint what it
// gives them.
class StatisticsRefresh {
 public:
  explicit StatisticsRefresh(const Game& game);

  // Whether the window's font has the narrow no-break space that groups
  // digits (GroupedForFont); the next refresh shows every text anew.
  void SetFontHasNarrowSpace(bool has);

  // At the end of an event or before a box: a run, if one was going on, has
  // ended. The content to show, or nothing when it is shown already.
  std::optional<StatisticsContent> AtEventEnd();
  // At a frame of a run, at time now_ns, with spent_ns the time that the
  // window has taken at frames so far, painting included.
  std::optional<StatisticsContent> AtFrame(std::int64_t now_ns, std::int64_t spent_ns);

 private:
  std::optional<StatisticsContent> Changed();

  const Game& game_;
  RefreshBudget budget_;
  std::optional<OutcomeCounts> shown_counts_;
  std::optional<bool> shown_ready_;
  bool font_has_narrow_space_ = true;
};

}  // namespace sorbane
