#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw_statistics.h"

namespace sorbane {

// What the statistics window says, UTF-8, for every front-end: digits grouped
// by three with a narrow no-break space, decimal comma, a no-break space
// before "%" and "€".

std::string FrenchCount(std::int64_t count);

// The text as a window shows it in a font: digits stay grouped with the
// narrow no-break space U+202F where the font has that character, and with
// the no-break space U+00A0 where it lacks it, rather than with a missing
// glyph's box or a character of another font.
std::string GroupedForFont(std::string text, bool font_has_narrow_space);
// An expected count: whole from 100 up, else with the decimals that show it.
std::string FrenchExpected(double expected);
std::string FrenchPercent(double rate);
std::string FrenchEuros(double euros, int decimals);
// A signed distance in standard deviations: "+0,8 écart-type", "−4,3 écarts-types".
std::string FrenchDeviation(double deviation);

// What the window says while there is nothing to compare; empty once a draw
// of the combination is counted.
std::string StatisticsNotice(bool combination_ready, std::int64_t draws);

// One row of figures: a caption and its value; a stressed row stands out.
struct StatisticsFigure {
  const char* caption;
  std::string value;
  bool stressed = false;
};
inline constexpr std::size_t kStatisticsFigureCount = 8;
// The figures of statistics of at least one draw, in their order.
std::array<StatisticsFigure, kStatisticsFigureCount> StatisticsFigures(
    const DrawStatistics& statistics);

// The outcome table: its column titles, and a text per column for each of
// its lines.
inline constexpr std::size_t kOutcomeColumnCount = 6;
using OutcomeTexts = std::array<std::string, kOutcomeColumnCount>;
inline constexpr std::array<const char*, kOutcomeColumnCount> kOutcomeColumns = {
    "Bons numéros", "Bleus", "Bonus", "Tirages observés", "Tirages attendus", "Gain"};
std::vector<OutcomeTexts> OutcomeLineTexts(const DrawStatistics& statistics);

}  // namespace sorbane
