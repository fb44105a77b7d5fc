#include "statistics_content.h"

#include "qt_text.h"
#include "statistics_texts.h"

namespace sorbane {

static_assert(std::tuple_size_v<OutcomeRow> == kOutcomeColumnCount);

QString MissingDrawsNotice(bool combination_ready, std::int64_t draws) {
  return FromGame(StatisticsNotice(combination_ready, draws));
}

std::vector<FigureRow> FigureRows(const DrawStatistics& st) {
  std::vector<FigureRow> rows;
  rows.reserve(kStatisticsFigureCount);
  for (const StatisticsFigure& figure : StatisticsFigures(st))
    rows.push_back({QString::fromUtf8(figure.caption), FromGame(figure.value), figure.stressed});
  return rows;
}

std::array<QString, 6> OutcomeColumns() {
  std::array<QString, 6> titles;
  for (std::size_t column = 0; column < titles.size(); ++column)
    titles[column] = QString::fromUtf8(kOutcomeColumns[column]);
  return titles;
}

std::vector<OutcomeRow> OutcomeRows(const DrawStatistics& st) {
  std::vector<OutcomeRow> rows;
  rows.reserve(st.lines.size());
  for (const OutcomeTexts& line : OutcomeLineTexts(st)) {
    OutcomeRow& row = rows.emplace_back();
    for (std::size_t column = 0; column < row.size(); ++column)
      row[column] = FromGame(line[column]);
  }
  return rows;
}

}  // namespace sorbane
