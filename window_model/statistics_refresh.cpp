#include "statistics_refresh.h"

#include "game.h"

namespace sorbane {

StatisticsRefresh::StatisticsRefresh(const Game& game)
    : game_(game), budget_(kStatisticsRunShare) {}

std::optional<StatisticsContent> StatisticsRefresh::AtEventEnd() {
  budget_.EndRun();
  return Changed();
}

std::optional<StatisticsContent> StatisticsRefresh::AtFrame(std::int64_t now_ns,
                                                            std::int64_t spent_ns) {
  if (!budget_.Allows(now_ns, spent_ns))
    return std::nullopt;
  return Changed();
}

std::optional<StatisticsContent> StatisticsRefresh::Changed() {
  const OutcomeCounts& counts = game_.Outcomes();
  const bool ready = game_.State().CombinationReady;
  if (shown_ready_ == ready && shown_counts_ == counts)
    return std::nullopt;
  shown_ready_ = ready;
  shown_counts_ = counts;
  StatisticsContent content;
  content.notice = StatisticsNotice(ready, counts.Draws());
  if (!content.notice.empty())
    return content;
  content.statistics = ComputeStatistics(counts);
  content.figures = StatisticsFigures(content.statistics);
  content.sentence = UnusualWinRateSentence(content.statistics);
  content.lines = OutcomeLineTexts(content.statistics);
  return content;
}

}  // namespace sorbane
