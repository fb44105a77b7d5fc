#pragma once

#include <cstdint>
#include <string>

namespace sorbane {

// One cell of the gain table.
struct GainCell {
  std::int32_t gain = 0;
  std::string text;  // GainText: digits grouped by three with a blank

  // Wins of 100 euros or more raise an alert.
  bool RaisesAlert() const { return gain >= 100; }
};

inline constexpr int kMinSize = 7;
inline constexpr int kMaxSize = 9;

// The gain for a size of 7 to 9 numbers played, with total_matches of which
// blue_matches among the blue numbers; null for a pair without a cell
// (fewer than four matches, or a pair a draw cannot produce).
const GainCell* LookUpGain(int size, int total_matches, int blue_matches);

// Digits of a non-negative amount with a blank before each group of three from the right.
std::string GainText(std::int32_t gain);

}  // namespace sorbane
