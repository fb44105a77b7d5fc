/*
 * Holds the gain grid and hands out its cells. kGains gives amounts by size, total matches and
 * blue matches, with -1 marking pairs that cannot occur. Table turns the grid into GainCells with
 * their display text once, on the first call of TheTable. LookUpGain checks its arguments, rejects
 * marked pairs, and returns a pointer into that static table, which lives until the program ends.
 */
#include "gain_table.h"

#include <array>

#include "number_list.h"

namespace sorbane {

namespace {

constexpr int kNoCell = -1;
constexpr int X = kNoCell;

// Gains by size (7, 8, 9), total matches (4 to 9) and blue matches (0 to 7).
// X marks a pair that no draw can produce for that size.
constexpr int kGains[3][6][8] = {
    {
        {2, 2, 2, 2, 5, X, X, X},
        {3, 3, 3, 3, 8, 40, X, X},
        {X, 15, 15, 15, 20, 55, 500, X},
        {X, X, 100, 100, 105, 140, 600, 25000},
        {X, X, X, X, X, X, X, X},
        {X, X, X, X, X, X, X, X},
    },
    {
        {8, 8, 8, 8, 20, X, X, X},
        {19, 19, 19, 19, 37, 145, X, X},
        {X, 48, 48, 48, 68, 190, 1240, X},
        {X, X, 205, 205, 225, 350, 1430, 28500},
        {X, X, X, 800, 820, 945, 2040, 29200},
        {X, X, X, X, X, X, X, X},
    },
    {
        {20, 20, 20, 20, 50, X, X, X},
        {58, 58, 58, 58, 100, 340, X, X},
        {X, 129, 129, 129, 177, 450, 2295, X},
        {X, X, 373, 373, 423, 710, 2620, 32840},
        {X, X, X, 1220, 1270, 1560, 3500, 33855},
        {X, X, X, X, 3650, 3940, 5895, 36340},
    },
};

struct Table {
  std::array<std::array<std::array<GainCell, 8>, 6>, 3> cells;
  Table() {
    // Marked pairs keep a default cell, with gain 0 and empty text, which LookUpGain never returns
    // because it checks kGains first.
    for (int s = 0; s < 3; ++s)
      for (int t = 0; t < 6; ++t)
        for (int b = 0; b < 8; ++b)
          if (kGains[s][t][b] != kNoCell)
            cells[s][t][b] = {kGains[s][t][b], GainText(kGains[s][t][b])};
  }
};

const Table& TheTable() {
  // The table is built once, on the first call.
  static const Table table;
  return table;
}

}  // namespace

const GainCell* LookUpGain(int size, int total_matches, int blue_matches) {
  if (size < kMinSize || size > kMaxSize || total_matches < 4 || total_matches > 9 ||
      blue_matches < 0 || blue_matches > 7) {
    return nullptr;
  }
  // For example, size 8 with 5 matches of which 2 blue reads kGains[1][1][2], which is 19.
  const int s = size - kMinSize, t = total_matches - 4;
  if (kGains[s][t][blue_matches] == kNoCell)
    return nullptr;
  return &TheTable().cells[s][t][blue_matches];
}

std::string GainText(std::int32_t gain) {
  // 25000 gives "25 000".
  return GroupedDigits(gain, " ");
}

}  // namespace sorbane
