#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "draw_statistics.h"

namespace sorbane {

// French texts of the statistics window's figures, UTF-8: digits grouped by
// three with a narrow no-break space, decimal comma, a no-break space before
// "%" and "€".

std::string FrenchCount(std::int64_t count);
// An expected count: whole from 100 up, else with the decimals that show it.
std::string FrenchExpected(double expected);
std::string FrenchPercent(double rate);
std::string FrenchEuros(double euros, int decimals);
// A signed distance in standard deviations: "+0,8 écart-type", "−4,3 écarts-types".
std::string FrenchDeviation(double deviation);

// The captions of the rows of figures, in their order.
inline constexpr std::array<const char*, 7> kStatisticsCaptions = {
    "Bilan :",         "Combinaison :",           "Tirages gagnants :", "Taux de gain :",
    "Écart du taux :", "Gain moyen par tirage :", "Cumul des gains :"};

// The rows of figures of the statistics window: caption and value, for
// statistics of at least one draw.
struct StatisticsFigure {
  const char* caption;
  std::string value;
};
std::array<StatisticsFigure, 7> StatisticsFigures(const DrawStatistics& statistics);

// What the window says instead of figures when there is nothing to compare.
std::string StatisticsNotice(bool combination_ready);

}  // namespace sorbane
