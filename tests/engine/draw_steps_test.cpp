/*
 * Checks the separate steps of one draw: picking numbers from a RandomSource, counting how many
 * played numbers fall among the blue and bonus numbers, turning those counts into a gain-table
 * cell, and adding the result to a running tally. Each step is a free function tested on its own
 * against a table of inputs or a plain recount, so a failure points to a single step.
 */
#include "draw_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "fake_view.h"

namespace sorbane {
namespace {

using testing::FakeClock;

TEST(DrawSteps, TwelveDistinctNumbersWhateverTheSeed) {
  FakeClock clock;
  RandomSource random(clock);
  // Every seventh seed below 20000 is tried, and blue and bonus together must always give twelve
  // distinct numbers within 1 to 28.
  for (std::uint32_t seed = 0; seed < 20000; seed += 7) {
    random.SetSeed(seed);
    const DrawnNumbers drawn = DrawNumbers(random);
    std::set<std::int32_t> numbers(drawn.blue.begin(), drawn.blue.end());
    numbers.insert(drawn.bonus.begin(), drawn.bonus.end());
    ASSERT_EQ(numbers.size(), 12u) << "seed " << seed;
    ASSERT_GE(*numbers.begin(), 1) << "seed " << seed;
    ASSERT_LE(*numbers.rbegin(), 28) << "seed " << seed;
  }
}

// Against a plain count over the drawn numbers: empty slots, both ends of
// the range, numbers that no draw holds and a number played twice.
TEST(DrawSteps, MatchesOfEachPlayedNumber) {
  const std::array<std::int32_t, 9> combinations[] = {
      {1, 2, 3, 4, 5, 6, 7, 0, 0},     {20, 21, 22, 23, 24, 25, 26, 27, 28},
      {0, 0, 0, 0, 0, 0, 0, 0, 0},     {-1, 29, 31, 32, 1, 28, 0, 64, INT_MIN},
      {5, 5, 9, 9, 13, 17, 21, 25, 0},
  };
  FakeClock clock;
  RandomSource random(clock);
  for (std::uint32_t seed = 0; seed < 3000; seed += 3) {
    random.SetSeed(seed);
    const DrawnNumbers drawn = DrawNumbers(random);
    for (const auto& combination : combinations) {
      Matches expected;
      // The expected count is built number by number, so a number played twice counts twice, and
      // zero, negative or above-28 entries never match.
      for (std::int32_t played : combination) {
        expected.blue += static_cast<int>(std::count(drawn.blue.begin(), drawn.blue.end(), played));
        expected.bonus +=
            static_cast<int>(std::count(drawn.bonus.begin(), drawn.bonus.end(), played));
      }
      const Matches matches = CountMatches(combination, drawn);
      // combination[0] names the row in a failure message.
      ASSERT_EQ(matches.blue, expected.blue) << "seed " << seed << ", from " << combination[0];
      ASSERT_EQ(matches.bonus, expected.bonus) << "seed " << seed << ", from " << combination[0];
    }
  }
}

// Scoring goes from the matches to the table's cell: blue and bonus matches
// must reach it as (total, blue), and a draw wins from four matches on.
TEST(DrawSteps, ScoringByMatchesAndSize) {
  const int kNone = -1;
  const struct {
    int size, blue, bonus;
    bool win;
    int gain;
  } cases[] = {
      {7, 3, 0, false, kNone}, {7, 2, 1, false, kNone}, {7, 3, 1, true, 2},
      {7, 0, 4, true, 2},      {7, 3, 2, true, 3},      {7, 2, 5, true, 100},
      {7, 7, 0, true, 25000},  {8, 4, 0, true, 20},     {8, 0, 5, true, 19},
      {9, 5, 0, true, 340},    {9, 7, 2, true, 36340},  {9, 0, 3, false, kNone},
  };
  // With size 7, 3 blue plus 1 bonus makes four matches and wins the 2 cell, while 3 blue alone
  // loses and gets no cell.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.size << " played, " << c.blue << " blue, " << c.bonus << " bonus");
    const Matches matches{c.blue, c.bonus};
    EXPECT_EQ(matches.Win(), c.win);
    const GainCell* cell = ScoreDraw(c.size, matches);
    EXPECT_EQ(cell ? cell->gain : kNone, c.gain);
  }
}

TEST(DrawSteps, TallyOfOneDraw) {
  const GainCell three{3, "3"}, hundred{100, "100"};
  const struct {
    const char* what;
    Tally before;
    bool win;
    const GainCell* cell;
    Tally after;
    bool overflowed;
  } cases[] = {
      {"a loss counts the draw only", {4, 2, 3, 3, 6}, false, nullptr, {5, 2, 3, 3, 6}, false},
      {"a first win", {0, 0, 0, 0, 0}, true, &three, {1, 1, 3, 3, 3}, false},
      {"a win below the best gain",
       {4, 2, 100, 100, 103},
       true,
       &three,
       {5, 3, 3, 100, 106},
       false},
      {"a win without a cell counts the previous gain again",
       {4, 2, 3, 3, 6},
       true,
       nullptr,
       {5, 3, 3, 3, 9},
       false},
      {"a sum that reaches the largest value",
       {4, 2, 3, 3, INT_MAX - 100},
       true,
       &hundred,
       {5, 3, 100, 100, INT_MAX},
       false},
      {"a sum that would pass it stays, the rest is counted",
       {4, 2, 3, 3, INT_MAX - 99},
       true,
       &hundred,
       {5, 3, 100, 100, INT_MAX - 99},
       true},
      {"counters wrap past the largest value",
       {INT_MAX, INT_MAX, 3, 3, 6},
       true,
       &three,
       {INT_MIN, INT_MIN, 3, 3, 9},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A win sets gain from the cell, raises best_gain only when it is higher, and adds the gain to
    // gain_total; a win with no cell adds the previous gain again, and a loss only counts the
    // draw. At INT_MAX - 99, a gain of 100 would pass INT_MAX, so the total stays, overflowed is
    // set, and the counts and gains still move. The counts themselves wrap from INT_MAX to
    // INT_MIN.
    const TalliedDraw tallied = TallyDraw(c.before, c.win, c.cell);
    const Tally& t = tallied.tally;
    EXPECT_EQ(t.draw_count, c.after.draw_count);
    EXPECT_EQ(t.win_count, c.after.win_count);
    EXPECT_EQ(t.gain, c.after.gain);
    EXPECT_EQ(t.best_gain, c.after.best_gain);
    EXPECT_EQ(t.gain_total, c.after.gain_total);
    EXPECT_EQ(tallied.overflowed, c.overflowed);
  }
}

}  // namespace
}  // namespace sorbane
