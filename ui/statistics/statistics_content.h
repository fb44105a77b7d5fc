#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "draw_statistics.h"
#include "statistics_texts.h"

namespace sorbane {

// The statistics window's texts (statistics_texts.h) as the Qt widgets take
// them.

// One row of figures: a caption and its value; a stressed row stands out.
struct FigureRow {
  QString caption;
  QString value;
  bool stressed = false;
};

// Empty once a draw of the combination is counted.
QString MissingDrawsNotice(bool combination_ready, std::int64_t draws);
std::vector<FigureRow> FigureRows(const DrawStatistics& st);
std::array<QString, kOutcomeColumnCount> OutcomeColumns();

}  // namespace sorbane
