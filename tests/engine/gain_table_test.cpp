/*
 * Checks LookUpGain against the three gain tables written out here, cell by cell: its gain, its
 * display text and whether it raises an alert. A null cell marks a pair of total and blue matches
 * that no draw can give. The loops probe one step past every table edge, where LookUpGain must
 * also give null. GainText's grouping of digits by three is checked separately.
 */
#include "gain_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace sorbane {
namespace {

// The published tables, row by row (total matches 4 upward), columns blue 0 to 7;
// "-" marks a pair that cannot occur.
const std::vector<std::vector<const char*>> kPublished[3] = {
    {
        {"2", "2", "2", "2", "5", "-", "-", "-"},
        {"3", "3", "3", "3", "8", "40", "-", "-"},
        {"-", "15", "15", "15", "20", "55", "500", "-"},
        {"-", "-", "100", "100", "105", "140", "600", "25 000"},
    },
    {
        {"8", "8", "8", "8", "20", "-", "-", "-"},
        {"19", "19", "19", "19", "37", "145", "-", "-"},
        {"-", "48", "48", "48", "68", "190", "1 240", "-"},
        {"-", "-", "205", "205", "225", "350", "1 430", "28 500"},
        {"-", "-", "-", "800", "820", "945", "2 040", "29 200"},
    },
    {
        {"20", "20", "20", "20", "50", "-", "-", "-"},
        {"58", "58", "58", "58", "100", "340", "-", "-"},
        {"-", "129", "129", "129", "177", "450", "2 295", "-"},
        {"-", "-", "373", "373", "423", "710", "2 620", "32 840"},
        {"-", "-", "-", "1 220", "1 270", "1 560", "3 500", "33 855"},
        {"-", "-", "-", "-", "3 650", "3 940", "5 895", "36 340"},
    },
};

// Cells that raise an alert, as (total, blue).
const std::set<std::pair<int, int>> kAlerts[3] = {
    {{7, 2}, {7, 3}, {7, 4}, {7, 5}, {6, 6}, {7, 6}, {7, 7}},
    {{7, 2},
     {7, 3},
     {7, 4},
     {7, 5},
     {7, 6},
     {7, 7},
     {8, 3},
     {8, 4},
     {8, 5},
     {8, 6},
     {8, 7},
     {5, 5},
     {6, 5},
     {6, 6}},
    {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7},
     {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {5, 4}, {5, 5}},
};

// Drops the grouping spaces so that "25 000" parses as 25000; std::stoi alone would stop at the
// space.
int Digits(const std::string& text) {
  std::string d;
  for (char c : text)
    if (c != ' ')
      d += c;
  return std::stoi(d);
}

TEST(GainTable, EveryCellHasItsPublishedGainTextAndAlert) {
  // These are the counts of non-dash cells in the three tables; for size 7 that is 5 + 6 + 6 + 6 =
  // 23.
  const int expected_cells[3] = {23, 28, 32};
  for (int size = 7; size <= 9; ++size) {
    int cells = 0;
    for (int total = 0; total <= 10; ++total) {
      // Totals 0 to 10 and blues -1 to 8 reach past each edge of every table.
      for (int blue = -1; blue <= 8; ++blue) {
        SCOPED_TRACE(::testing::Message() << size << "/" << total << "/" << blue);
        const auto& rows = kPublished[size - 7];
        // A pair counts as published only when its row exists, blue is from 0 to 7, and the cell
        // is not "-".
        const bool published = total >= 4 && total - 4 < static_cast<int>(rows.size()) &&
                               blue >= 0 && blue <= 7 && std::string(rows[total - 4][blue]) != "-";
        const GainCell* cell = LookUpGain(size, total, blue);
        ASSERT_EQ(cell != nullptr, published);
        if (!cell)
          continue;
        ++cells;
        EXPECT_EQ(cell->text, rows[total - 4][blue]);
        // Each cell's number must equal the digits of its text.
        EXPECT_EQ(cell->gain, Digits(cell->text));
        EXPECT_EQ(cell->RaisesAlert(), kAlerts[size - 7].count({total, blue}) == 1);
      }
    }
    EXPECT_EQ(cells, expected_cells[size - 7]);
    EXPECT_EQ(static_cast<int>(kAlerts[size - 7].size()), size == 7 ? 7 : size == 8 ? 14 : 23);
  }
}

TEST(GainTable, CellsExistExactlyForPairsADrawCanProduce) {
  for (int size = 7; size <= 9; ++size)
    for (int total = 4; total <= size; ++total)
      for (int blue = 0; blue <= 7; ++blue) {
        // A draw has 7 blue and 5 bonus numbers, so blue matches range from total - 5 to
        // min(total, 7). For example, size 9 with total 9 allows blue 4 to 7.
        const bool possible = blue >= std::max(0, total - 5) && blue <= std::min(total, 7);
        EXPECT_EQ(LookUpGain(size, total, blue) != nullptr, possible)
            << size << "/" << total << "/" << blue;
      }
}

// A gain never falls with one more blue or one more total match, and it strictly rises with one
// more number played.
TEST(GainTable, GainsGrowWithBlueMatchesTotalMatchesAndSize) {
  int largest = 0;
  for (int size = 7; size <= 9; ++size)
    for (int total = 4; total <= size; ++total)
      for (int blue = 0; blue <= 7; ++blue) {
        const GainCell* cell = LookUpGain(size, total, blue);
        if (!cell)
          continue;
        largest = std::max(largest, cell->gain);
        if (const GainCell* right = LookUpGain(size, total, blue + 1)) {
          EXPECT_LE(cell->gain, right->gain);
        }
        if (const GainCell* below = LookUpGain(size, total + 1, blue)) {
          EXPECT_LE(cell->gain, below->gain);
        }
        if (const GainCell* larger = LookUpGain(size + 1, total, blue)) {
          EXPECT_LT(cell->gain, larger->gain);
        }
      }
  // The largest cell of all three tables is 36340, at size 9, total 9 and blue 7.
  EXPECT_EQ(largest, 36340);
  EXPECT_EQ(LookUpGain(9, 9, 7)->text, "36 340");
}

// Spaces go between groups of three digits counted from the right, and numbers below 1000 get
// none.
TEST(GainText, GroupsDigitsByThreeFromTheRight) {
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {2, "2"},
                                               {100, "100"},
                                               {1240, "1 240"},
                                               {25000, "25 000"},
                                               {123456, "123 456"},
                                               {1234567, "1 234 567"}};
  for (const auto& [gain, text] : cases)
    EXPECT_EQ(GainText(gain), text);
}

}  // namespace
}  // namespace sorbane
