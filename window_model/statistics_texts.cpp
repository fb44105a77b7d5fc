#include "statistics_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "gain_table.h"

namespace sorbane {

namespace {

const std::string kNarrowNoBreakSpace = "\u202F";
const std::string kNoBreakSpace = "\u00A0";

// Adds one unit in the last place to a string of digits with a decimal point.
void RoundUp(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it == '.')
      continue;
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The magnitude with so many decimals; a value exactly halfway rounds away
// from zero, as the French locale of the Qt front-end does, where printf would
// round it to even.
std::string Digits(double magnitude, int decimals) {
  // A whole number, as counts are, needs no rounding: a refresh during a run
  // writes dozens of them.
  if (magnitude < 0x1p53 && magnitude == std::floor(magnitude)) {
    std::string digits = std::to_string(static_cast<std::uint64_t>(magnitude));
    if (decimals > 0)
      digits += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return digits;
  }
  // Halfway at these decimals means magnitude × 2^(decimals + 1) is odd.
  const double halves = std::ldexp(magnitude, decimals + 1);
  const bool halfway = halves < 0x1p53 && std::fmod(halves, 2.0) == 1.0;
  // Exactly as printf's "%.*f" writes it, without its parsing of a format.
  char buffer[400];  // the longest double in fixed notation, with its decimals
  const std::to_chars_result end =
      std::to_chars(std::begin(buffer), std::end(buffer), magnitude, std::chars_format::fixed,
                    decimals + (halfway ? 1 : 0));
  std::string digits(buffer, end.ptr);
  if (halfway) {
    // Exact with one more decimal, which is a 5.
    digits.pop_back();
    if (digits.back() == '.')
      digits.pop_back();
    RoundUp(digits);
  }
  return digits;
}

// Fixed-point text with a decimal comma and the whole part grouped by three.
std::string Fixed(double value, int decimals) {
  const std::string digits = Digits(std::abs(value), decimals);
  const std::size_t point = digits.find('.');
  const std::string whole = digits.substr(0, point);
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0)
      out += kNarrowNoBreakSpace;
    out += whole[i];
  }
  if (point != std::string::npos)
    out += "," + digits.substr(point + 1);
  const bool negative = value < 0 && out.find_first_not_of("0,") != std::string::npos;
  return negative ? "-" + out : out;
}

}  // namespace

std::string FrenchCount(std::int64_t count) {
  return Fixed(static_cast<double>(count), 0);
}

std::string GroupedForFont(std::string text, bool font_has_narrow_space) {
  if (font_has_narrow_space)
    return text;
  for (std::size_t at = text.find(kNarrowNoBreakSpace); at != std::string::npos;
       at = text.find(kNarrowNoBreakSpace, at + kNoBreakSpace.size()))
    text.replace(at, kNarrowNoBreakSpace.size(), kNoBreakSpace);
  return text;
}

std::string FrenchExpected(double expected) {
  if (expected >= 100)
    return Fixed(static_cast<double>(std::llround(expected)), 0);
  if (expected >= 1 || expected == 0)
    return Fixed(expected, 1);
  // Two significant digits, without an exponent.
  const int decimals = std::min(9, 1 - static_cast<int>(std::floor(std::log10(expected))));
  return Fixed(expected, decimals);
}

std::string FrenchPercent(double rate) {
  return Fixed(rate * 100, 2) + kNoBreakSpace + "%";
}

std::string FrenchEuros(double euros, int decimals) {
  return Fixed(euros, decimals) + kNoBreakSpace + "€";
}

std::string FrenchDeviation(double deviation) {
  const double shown = std::round(deviation * 10) / 10;
  const std::string sign = shown > 0 ? "+" : shown < 0 ? "\u2212" : "";
  return sign + Fixed(std::abs(shown), 1) +
         (std::abs(shown) >= 2 ? " écarts-types" : " écart-type");
}

std::string StatisticsNotice(bool combination_ready, std::int64_t draws) {
  if (draws > 0)
    return {};
  return combination_ready
             ? "Aucun tirage avec cette combinaison pour l'instant : lancez un tirage ou une "
               "série de tirages pour comparer leurs résultats aux chances exactes du jeu."
             : "Aucune combinaison en jeu : générez une combinaison, puis lancez des tirages "
               "pour comparer leurs résultats aux chances exactes du jeu.";
}

std::array<StatisticsFigure, kStatisticsFigureCount> StatisticsFigures(const DrawStatistics& st) {
  return {{
      {"Bilan :", LuckSentence(st), true},
      {"Gros gains :", LargeWinSentence(st), true},
      {"Combinaison :", std::to_string(st.size) + " numéros joués, " + FrenchCount(st.draws) +
                            " tirage" + (st.draws > 1 ? "s" : "") +
                            " depuis la dernière remise à zéro des compteurs"},
      {"Tirages gagnants :", FrenchCount(st.wins) + " sur " + FrenchCount(st.draws)},
      {"Taux de gain :", FrenchPercent(st.observed_win_rate) + " observé, " +
                             FrenchPercent(st.exact_win_rate) + " exact"},
      {"Écart du taux :", FrenchDeviation(st.win_rate_deviation)},
      {"Gain moyen par tirage :", FrenchEuros(st.observed_mean_gain, 2) + " observé, " +
                                      FrenchEuros(st.exact_mean_gain, 2) + " exact"},
      {"Cumul des gains :", FrenchEuros(static_cast<double>(st.gain_sum), 0) + " pour " +
                                FrenchEuros(st.expected_gain_sum, 0) + " attendus (" +
                                FrenchDeviation(st.gain_sum_deviation) + ")"},
  }};
}

std::vector<OutcomeTexts> OutcomeLineTexts(const DrawStatistics& st) {
  const std::string none = "–";
  std::vector<OutcomeTexts> lines;
  lines.reserve(st.lines.size());
  for (const OutcomeLine& line : st.lines) {
    const bool wins = line.blue >= 0;
    lines.push_back({std::to_string(line.good), wins ? std::to_string(line.blue) : none,
                     wins ? std::to_string(line.bonus) : none, FrenchCount(line.observed),
                     FrenchExpected(line.expected),
                     wins ? GainText(line.gain) + kNoBreakSpace + "€" : none});
  }
  return lines;
}

}  // namespace sorbane
