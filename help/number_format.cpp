/*
 * Formats counts, odds and euro amounts as French HTML text. GroupedInteger reuses the engine's
 * grouping with a non-breaking space, and the percentage and "1 sur" forms round to three
 * significant digits through ThreeDigitsText. EurosText uses integer arithmetic alone.
 */
#include "number_format.h"

#include <algorithm>
#include <cmath>

#include "number_list.h"

namespace sorbane::help {

namespace {

std::int64_t PowerOfTen(int exponent) {
  std::int64_t p = 1;
  while (exponent-- > 0)
    p *= 10;
  return p;
}

// value scaled / 10^decimals, with a decimal comma.
std::string DecimalText(std::int64_t scaled, int decimals) {
  const std::int64_t unit = PowerOfTen(decimals);
  std::string text = GroupedInteger(scaled / unit);
  if (decimals > 0) {
    const std::string fraction = std::to_string(scaled % unit);
    // The fraction is padded with leading zeros: scaled 105 with 2 decimals gives "1,05", not
    // "1,5".
    text += ',' + std::string(decimals - fraction.size(), '0') + fraction;
  }
  return text;
}

// A positive value with three significant digits.
std::string ThreeDigitsText(double value) {
  // Three significant digits need 2 - floor(log10 value) decimals. For 32.8 that gives 1 decimal,
  // so 328 prints as "32,8"; for 0.0000845 it gives 7, so 845 prints as "0,0000845". From 1000 on
  // there are none.
  int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(value))));
  auto scaled = std::llround(value * PowerOfTen(decimals));
  // Rounding may carry into a fourth digit (9,996 gives 10,00): drop a decimal.
  if (decimals > 0 && scaled >= 1000)
    scaled = std::llround(value * PowerOfTen(--decimals));
  return DecimalText(scaled, decimals);
}

}  // namespace

std::string GroupedInteger(std::int64_t n) {
  return GroupedDigits(n, "&nbsp;");
}

std::string PercentText(std::int64_t count, std::int64_t total) {
  return ThreeDigitsText(100.0 * count / total) + "&nbsp;%";
}

std::string OneInText(std::int64_t count, std::int64_t total) {
  return "1 sur " + ThreeDigitsText(static_cast<double>(total) / count);
}

std::string EurosText(std::int64_t numerator, std::int64_t denominator) {
  // Rounds half up in integers: (n × 200 + d) / (2d) is floor(100n/d + 1/2). For 27/20 that is
  // 5420 / 40 = 135, giving "1,35".
  const std::int64_t cents = (numerator * 200 + denominator) / (2 * denominator);
  return DecimalText(cents, 2) + "&nbsp;&euro;";
}

}  // namespace sorbane::help
