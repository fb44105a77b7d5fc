#pragma once

#include <QString>
#include <array>
#include <vector>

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

std::vector<FigureRow> FigureRows(
    const std::array<StatisticsFigure, kStatisticsFigureCount>& figures);
std::array<QString, kOutcomeColumnCount> OutcomeColumns();

}  // namespace sorbane
