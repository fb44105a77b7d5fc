/*
 * Decides when the statistics window gets new content. AtEventEnd ends any run, and AtFrame first
 * asks the refresh budget. Both then call Changed, which builds the texts only when the outcome
 * counts or the combination's readiness differ from those last handed out.
 */
#include "statistics_refresh.h"

#include "game.h"

namespace sorbane {

StatisticsRefresh::StatisticsRefresh(const Game& game)
    : game_(game), budget_(kStatisticsRunShare) {}

void StatisticsRefresh::SetFontHasNarrowSpace(bool has) {
  if (has == font_has_narrow_space_)
    return;
  font_has_narrow_space_ = has;
  // Forgetting the shown counts makes the next Changed rebuild every text in the new grouping.
  shown_counts_.reset();
}

std::optional<StatisticsContent> StatisticsRefresh::AtEventEnd() {
  budget_.EndRun();
  return Changed();
}

std::optional<StatisticsContent> StatisticsRefresh::AtFrame(std::int64_t now_ns,
                                                            std::int64_t spent_ns) {
  if (!budget_.Allows(now_ns, spent_ns, game_.Progress()))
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
  // With a notice, the figures, sentence and lines are left at their defaults.
  if (!content.notice.empty())
    return content;
  content.statistics = ComputeStatistics(counts);
  content.figures = StatisticsFigures(content.statistics);
  content.sentence = UnusualWinRateSentence(content.statistics);
  content.lines = OutcomeLineTexts(content.statistics);
  // The texts come grouped with the narrow space, and are regrouped only for a font that lacks it.
  if (!font_has_narrow_space_) {
    for (StatisticsFigure& figure : content.figures)
      figure.value = GroupedForFont(std::move(figure.value), false);
    content.sentence = GroupedForFont(std::move(content.sentence), false);
    for (OutcomeTexts& line : content.lines) {
      for (std::string& text : line)
        text = GroupedForFont(std::move(text), false);
    }
  }
  return content;
}

}  // namespace sorbane
