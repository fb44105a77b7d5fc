// The outcome counts kept beside the game state, and the figures that compare
// them with the exact odds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "draw_statistics.h"
#include "fake_view.h"
#include "gain_table.h"
#include "game.h"
#include "odds.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;

// A game with alerts blocked, no stop amount in reach, and a combination.
struct ReadyGame {
  FakeView view;
  FakeClock clock;
  Game game{view, clock};

  explicit ReadyGame(const char* size) {
    view.recording = false;
    view.checked = true;
    view.combo = size;
    game.StartupReset();
    game.MutableState().StopThreshold = INT32_MAX;
    game.NewCombination();
  }
};

// The counts agree with the game's own counters after every draw.
void ExpectCountsMatchCounters(const Game& game) {
  const OutcomeCounts& counts = game.Outcomes();
  const GameState& s = game.State();
  ASSERT_EQ(counts.Draws(), s.DrawCount);
  ASSERT_EQ(counts.Wins(), s.WinCount);
  if (s.DrawCount == 0)
    return;
  const DrawStatistics st = ComputeStatistics(counts);
  std::int64_t lines = 0, winning_lines = 0;
  for (const OutcomeLine& line : st.lines) {
    lines += line.observed;
    winning_lines += line.good > 3 ? line.observed : 0;
  }
  ASSERT_EQ(lines, s.DrawCount);
  ASSERT_EQ(winning_lines, s.WinCount);
  ASSERT_EQ(st.gain_sum, s.GainTotal);
}

TEST(OutcomeCounts, FollowTheCountersThroughResetsAndCommandsRunDuringARun) {
  ReadyGame g("9");
  int draws = 0;
  g.view.on_process = [&](int) {
    ExpectCountsMatchCounters(g.game);
    switch (++draws) {
      case 3000:
        g.game.Run(kHundredRun);  // a nested run
        break;
      case 5000:
        g.game.Draw();  // one draw in between
        ExpectCountsMatchCounters(g.game);
        break;
      case 8000:
        g.game.NewCombination();
        EXPECT_EQ(g.game.Outcomes().Draws(), 0);
        break;
      case 9000:  // a stop at the next win: later draws are refused and not counted
        g.game.MutableState().StopThreshold = 0;
        break;
      default:
        break;
    }
  };
  g.game.RunPressed(false, true);
  g.game.Run(kThousandRun);
  EXPECT_TRUE(g.game.State().Stopped);
  g.game.Draw();
  ExpectCountsMatchCounters(g.game);

  g.view.combo = "8";
  g.game.SizeChanged();
  EXPECT_EQ(g.game.Outcomes().Draws(), 0);
  EXPECT_EQ(g.game.Outcomes().Wins(), 0);

  g.game.NewCombination();
  g.game.MutableState().StopThreshold = INT32_MAX;
  g.game.Run(kHundredRun);
  ExpectCountsMatchCounters(g.game);
  g.game.StartupReset();
  EXPECT_EQ(g.game.Outcomes().Draws(), 0);
}

TEST(DrawStatistics, ExpectedCountsAreTheDrawsTimesTheExactOdds) {
  for (int size = kMinSize; size <= kMaxSize; ++size) {
    SCOPED_TRACE(size);
    OutcomeCounts counts;
    for (int i = 0; i < 1000; ++i)
      counts.Add(size, 2, 1);
    const DrawStatistics st = ComputeStatistics(counts);

    double probabilities = 0, expected = 0;
    std::set<std::pair<int, int>> paid;  // (good numbers, blue) of the winning lines
    for (const OutcomeLine& line : st.lines) {
      probabilities += line.probability;
      expected += line.expected;
      EXPECT_DOUBLE_EQ(line.expected, 1000 * line.probability);
      if (line.good < 4)
        continue;
      const double exact = static_cast<double>(MatchOutcomes(size, line.blue, line.bonus)) /
                           static_cast<double>(kDrawOutcomes);
      EXPECT_DOUBLE_EQ(line.probability, exact);
      const GainCell* cell = LookUpGain(size, line.good, line.blue);
      ASSERT_NE(cell, nullptr) << line.good << " good, " << line.blue << " blue";
      EXPECT_EQ(line.gain, cell->gain);
      EXPECT_TRUE(paid.insert({line.good, line.blue}).second);
    }
    // One line for each cell of the gain table, none for a pair it lacks.
    for (int good = 4; good <= 9; ++good)
      for (int blue = 0; blue <= 7; ++blue)
        EXPECT_EQ(paid.count({good, blue}), LookUpGain(size, good, blue) ? 1u : 0u)
            << good << " good, " << blue << " blue";
    EXPECT_NEAR(probabilities, 1.0, 1e-12);
    EXPECT_NEAR(expected, 1000.0, 1e-9);
    ASSERT_EQ(st.good_numbers.size(), static_cast<std::size_t>(size) + 1);
    EXPECT_EQ(st.good_numbers[3].observed, 1000);
    EXPECT_DOUBLE_EQ(st.exact_win_rate, static_cast<double>(WinningOutcomes(size)) /
                                            static_cast<double>(kDrawOutcomes));
    EXPECT_NEAR(st.exact_mean_gain,
                static_cast<double>(GainOverAllOutcomes(size)) / static_cast<double>(kDrawOutcomes),
                1e-9);
    EXPECT_NEAR(st.expected_gain_sum, 1000 * st.exact_mean_gain, 1e-6);
  }
}

TEST(DrawStatistics, FiguresOfAKnownStream) {
  OutcomeCounts counts;
  for (int i = 0; i < 3; ++i)
    counts.Add(7, 1, 1);
  counts.Add(7, 2, 2);  // 4 good numbers, 2 blue: 2 €
  counts.Add(7, 7, 0);  // the top of the table: 25 000 €
  const DrawStatistics st = ComputeStatistics(counts);
  const double p = 113.0 / 345;

  EXPECT_EQ(st.size, 7);
  EXPECT_EQ(st.draws, 5);
  EXPECT_EQ(st.wins, 2);
  EXPECT_DOUBLE_EQ(st.observed_win_rate, 0.4);
  EXPECT_NEAR(st.exact_win_rate, p, 1e-12);
  EXPECT_NEAR(st.win_rate_deviation, (0.4 - p) / std::sqrt(p * (1 - p) / 5), 1e-9);
  EXPECT_EQ(st.gain_sum, 25002);
  EXPECT_DOUBLE_EQ(st.observed_mean_gain, 25002 / 5.0);
  EXPECT_GT(st.gain_sum_deviation, 4);  // a 25 000 € win in five draws
  EXPECT_EQ(st.good_numbers[2].observed, 3);
  EXPECT_EQ(st.good_numbers[4].observed, 1);
  EXPECT_EQ(st.good_numbers[7].observed, 1);
}

TEST(DrawStatistics, LuckSentenceFollowsTheSumOfGainsAgainstTheExpectedSum) {
  const struct {
    double deviation;
    const char* start;
  } cases[] = {
      {2.0, "Série chanceuse"},
      {1.5, "Série un peu chanceuse"},
      {0.9, "Série dans la moyenne"},
      {-0.9, "Série dans la moyenne"},
      {-1.0, "Série un peu malchanceuse"},
      {-2.0, "Série malchanceuse"},
  };
  for (const auto& c : cases) {
    DrawStatistics st;
    st.gain_sum_deviation = c.deviation;
    EXPECT_EQ(LuckSentence(st).rfind(c.start, 0), 0u) << c.deviation << ": " << LuckSentence(st);
  }
}

// Win rate of a run of draws along one random stream; the rigged stream plays
// every third winning draw twice.
DrawStatistics StreamOf(int draws, bool rigged) {
  ReadyGame g("7");
  int wins = 0;
  for (int i = 0; i < draws; ++i) {
    const std::uint32_t seed = g.game.Random().Seed();
    const std::int32_t before = g.game.State().WinCount;
    g.game.Draw();
    if (rigged && g.game.State().WinCount > before && ++wins % 3 == 0)
      g.game.Random().SetSeed(seed);
  }
  return ComputeStatistics(g.game.Outcomes());
}

TEST(DrawStatistics, SentenceOnlyWhenTheWinRateIsBeyondFourDeviations) {
  const DrawStatistics fair = StreamOf(20000, false);
  EXPECT_LT(std::abs(fair.win_rate_deviation), 4);
  EXPECT_EQ(UnusualWinRateSentence(fair), "");

  const DrawStatistics rigged = StreamOf(20000, true);
  EXPECT_GT(rigged.win_rate_deviation, 4);
  EXPECT_EQ(UnusualWinRateSentence(rigged),
            "Nettement plus de tirages gagnants que prévu : le taux observé dépasse le taux exact "
            "de plus de 4 écarts-types, ce que le hasard seul ne donne presque jamais.");

  OutcomeCounts unlucky;  // no win in 100 draws of 9 numbers
  for (int i = 0; i < 100; ++i)
    unlucky.Add(9, 1, 2);
  const DrawStatistics low = ComputeStatistics(unlucky);
  EXPECT_LT(low.win_rate_deviation, -4);
  EXPECT_NE(UnusualWinRateSentence(low).find("moins de tirages gagnants"), std::string::npos);
}

}  // namespace
}  // namespace sorbane
