/*
 * Turns the game's statistics texts into QStrings for the widgets: each figure becomes a caption,
 * a value and a stress flag, and the outcome table's column titles are converted in order.
 */
#include "statistics_content.h"

#include "qt_text.h"
#include "statistics_texts.h"

namespace sorbane {

std::vector<FigureRow> FigureRows(
    const std::array<StatisticsFigure, kStatisticsFigureCount>& figures) {
  std::vector<FigureRow> rows;
  rows.reserve(kStatisticsFigureCount);
  // One row per figure, in the array's order.
  for (const StatisticsFigure& figure : figures)
    rows.push_back({QString::fromUtf8(figure.caption), FromGame(figure.value), figure.stressed});
  return rows;
}

std::array<QString, kOutcomeColumnCount> OutcomeColumns() {
  std::array<QString, kOutcomeColumnCount> titles;
  for (std::size_t column = 0; column < titles.size(); ++column)
    titles[column] = QString::fromUtf8(kOutcomeColumns[column]);
  return titles;
}

}  // namespace sorbane
