#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "draw_statistics.h"

namespace sorbane {

// What the statistics window says, built apart from its widgets so that any
// front-end shows the same texts.

// One row of figures: a caption and its value; a stressed row stands out.
struct FigureRow {
  QString caption;
  QString value;
  bool stressed = false;
};

// One line of the outcome table, a text per column.
using OutcomeRow = std::array<QString, 6>;

// What the window says while there is nothing to compare; empty once a draw
// of the combination is counted.
QString MissingDrawsNotice(bool combination_ready, std::int64_t draws);

// The figures of the counted draws, in their order.
std::vector<FigureRow> FigureRows(const DrawStatistics& st);

// The outcome table's column titles and its lines.
std::array<QString, 6> OutcomeColumns();
std::vector<OutcomeRow> OutcomeRows(const DrawStatistics& st);

}  // namespace sorbane
