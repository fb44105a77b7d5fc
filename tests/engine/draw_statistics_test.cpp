// The outcome counts kept beside the game state, and the figures that compare
// them with the exact odds.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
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

// Counts of a series of draws of 7 numbers: winning draws of 2 € (two blue and
// two bonus matches), large wins of 25 000 € (all seven blue) and losing draws.
DrawStatistics SeriesOf(std::int64_t draws, std::int64_t wins, std::int64_t large_wins) {
  OutcomeCounts counts;
  counts.Add(7, 1, 1, draws - wins);
  counts.Add(7, 2, 2, wins - large_wins);
  counts.Add(7, 7, 0, large_wins);
  return ComputeStatistics(counts);
}

TEST(DrawStatistics, LuckSentenceFollowsTheWinCountAgainstItsExactLaw) {
  // 1 000 draws of 7 numbers: 327.5 winning draws expected. The bounds of each
  // verdict, from the binomial law: at most 302 is far below (4.5 % of fair
  // series), 303 to 314 below, 341 to 352 above, 353 and more far above.
  const struct {
    std::int64_t wins;
    const char* start;
  } cases[] = {
      {250, "Série malchanceuse : nettement moins"},
      {302, "Série malchanceuse : nettement moins"},
      {303, "Série un peu malchanceuse : moins"},
      {314, "Série un peu malchanceuse : moins"},
      {315, "Série dans la moyenne : à peu près autant"},
      {340, "Série dans la moyenne : à peu près autant"},
      {341, "Série un peu chanceuse : plus"},
      {352, "Série un peu chanceuse : plus"},
      {353, "Série chanceuse : nettement plus"},
      {1000, "Série chanceuse : nettement plus"},
  };
  for (const auto& c : cases) {
    const std::string sentence = LuckSentence(SeriesOf(1000, c.wins, 0));
    EXPECT_EQ(sentence.rfind(c.start, 0), 0u) << c.wins << ": " << sentence;
  }
  // The stated probability is the verdict's own, and a large win changes nothing.
  EXPECT_EQ(LuckSentence(SeriesOf(1000, 302, 1)),
            "Série malchanceuse : nettement moins de tirages gagnants que prévu ; cela arrive à "
            "4,5\u00a0% des séries de 1\u202f000 tirages.");
  EXPECT_EQ(LuckSentence(SeriesOf(1, 1, 0)),
            "Série dans la moyenne : à peu près autant de tirages gagnants que prévu ; cela "
            "arrive à plus de 99,9\u00a0% des séries de 1 tirage.");
}

TEST(DrawStatistics, LargeWinSentenceFollowsTheCountOfWinsOf100EurosOrMore) {
  // 100 draws of 7 numbers: no large win in 92.6 % of fair series, one in 7.1 %.
  const struct {
    std::int64_t large_wins;
    const char* sentence;
  } cases[] = {
      {0,
       "À peu près autant de gains de 100 € ou plus que prévu ; cela arrive à 92,6\u00a0% des "
       "séries de 100 tirages."},
      {1,
       "Plus de gains de 100 € ou plus que prévu ; cela arrive à 7,1\u00a0% des séries de 100 "
       "tirages."},
      {2,
       "Nettement plus de gains de 100 € ou plus que prévu ; cela arrive à 0,3\u00a0% des "
       "séries de 100 tirages."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LargeWinSentence(SeriesOf(100, 30, c.large_wins)), c.sentence) << c.large_wins;
  EXPECT_EQ(LargeWinSentence(SeriesOf(100000, 30000, 0)).rfind("Nettement moins", 0), 0u);
}

// P(X <= k) for a binomial count, one term at a time.
double LowerTail(std::int64_t trials, double rate, std::int64_t k) {
  long double sum = 0;
  for (std::int64_t j = 0; j <= k; ++j)
    sum += std::exp(static_cast<long double>(std::lgamma(trials + 1.0) - std::lgamma(j + 1.0) -
                                             std::lgamma(trials - j + 1.0) + j * std::log(rate) +
                                             (trials - j) * std::log1p(-rate)));
  return static_cast<double>(sum);
}

TEST(VerdictRanges, SplitTheBinomialLawWhereItsTailsCrossTheirShares) {
  struct Case {
    std::int64_t trials;
    double rate;
  };
  std::vector<Case> cases = {{100, 7.6e-4}, {1000, 113.0 / 345}, {100000, 0.47}};
  for (std::int64_t trials = 1; trials <= 30; ++trials)  // few trials: the tails are coarse
    for (const double rate : {0.01, 0.1, 0.33, 0.5, 0.61, 0.95})
      cases.push_back({trials, rate});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.trials << " trials, rate " << c.rate);
    const VerdictRanges r = ComputeVerdictRanges(c.trials, c.rate);
    const auto lower = [&](std::int64_t k) { return k < 0 ? 0 : LowerTail(c.trials, c.rate, k); };
    const auto upper = [&](std::int64_t k) { return 1 - lower(k - 1); };
    // Each bound is the last count (first, from above) whose tail stays within its share.
    EXPECT_LE(lower(r.far_below_max), kFarTail);
    EXPECT_GT(lower(r.far_below_max + 1), kFarTail);
    EXPECT_LE(lower(r.below_max), kTail);
    EXPECT_GT(lower(r.below_max + 1), kTail);
    EXPECT_LE(upper(r.far_above_min), kFarTail + 1e-12);
    EXPECT_GT(upper(r.far_above_min - 1), kFarTail);
    EXPECT_LE(upper(r.above_min), kTail + 1e-12);
    EXPECT_GT(upper(r.above_min - 1), kTail);
    const double tolerance = 1e-9;
    const auto& p = r.probability;
    EXPECT_NEAR(p[0], lower(r.far_below_max), tolerance);
    EXPECT_NEAR(p[1], lower(r.below_max) - lower(r.far_below_max), tolerance);
    EXPECT_NEAR(p[3], upper(r.above_min) - upper(r.far_above_min), tolerance);
    EXPECT_NEAR(p[4], upper(r.far_above_min), tolerance);
    EXPECT_NEAR(p[0] + p[1] + p[2] + p[3] + p[4], 1.0, tolerance);
    EXPECT_EQ(r.Of(r.below_max),
              r.below_max > r.far_below_max ? Verdict::kBelow : Verdict::kFarBelow);
    EXPECT_EQ(r.Of(r.below_max + 1),
              r.below_max + 1 < r.above_min ? Verdict::kUsual : Verdict::kAbove);
  }
}

// Fair series counted at once: how N independent draws end, by (blue, bonus)
// split, is multinomial over the exact law of one draw, drawn here as a chain
// of binomials (each split's count among the draws the earlier splits left).
class FairSeries {
 public:
  FairSeries(int size, std::uint64_t seed) : size_(size), random_(seed) {
    for (int blue = 0; blue <= 7; ++blue)
      for (int bonus = 0; bonus <= 5; ++bonus)
        if (const std::int64_t outcomes = MatchOutcomes(size, blue, bonus))
          splits_.push_back({blue, bonus, outcomes});
  }

  OutcomeCounts Draw(std::int64_t draws) {
    OutcomeCounts counts;
    std::int64_t outcomes_left = kDrawOutcomes;
    for (const Split& split : splits_) {
      const double share = static_cast<double>(split.outcomes) / static_cast<double>(outcomes_left);
      const std::int64_t n =
          share >= 1 ? draws : std::binomial_distribution<std::int64_t>(draws, share)(random_);
      counts.Add(size_, split.blue, split.bonus, n);
      draws -= n;
      outcomes_left -= split.outcomes;
    }
    return counts;
  }

 private:
  struct Split {
    int blue, bonus;
    std::int64_t outcomes;
  };
  int size_;
  std::vector<Split> splits_;
  std::mt19937_64 random_;
};

// Each verdict comes to fair series at the probability it states. Over M
// series, the number that get a verdict of probability p is binomial (M, p)
// when the statement is true: it may stray from M p by 5 of its standard
// deviations, sqrt(M p (1 - p)), plus one for the rounding of a count, which a
// true statement exceeds with probability under 1e-6 per check (about 1e-4
// over the 120 checks; the seeds are fixed, so a run is reproducible). With
// M = 10 000 that is about 1.1 points for a verdict of 5 %, 2 points at 20 %.
TEST(DrawStatistics, VerdictsComeToFairSeriesAtTheirStatedProbability) {
  constexpr int kSeries = 10000;
  for (int size = kMinSize; size <= kMaxSize; ++size) {
    for (const std::int64_t draws : {100, 1000, 10000, 100000}) {
      SCOPED_TRACE(::testing::Message() << size << " numbers, " << draws << " draws");
      FairSeries fair(size, 1000u * size + static_cast<std::uint64_t>(draws));
      std::array<int, kVerdicts> luck{}, large{};
      for (int i = 0; i < kSeries; ++i) {
        const DrawStatistics st = ComputeStatistics(fair.Draw(draws));
        ++luck[static_cast<int>(WinCountVerdict(st).verdict)];
        ++large[static_cast<int>(LargeWinVerdict(st).verdict)];
      }
      const DrawStatistics st = ComputeStatistics(fair.Draw(draws));
      const struct {
        const char* name;
        const std::array<int, kVerdicts>& got;
        double rate;
      } sentences[] = {{"wins", luck, st.exact_win_rate},
                       {"large wins", large, st.exact_large_win_rate}};
      for (const auto& sentence : sentences) {
        const VerdictRanges ranges = ComputeVerdictRanges(draws, sentence.rate);
        for (int v = 0; v < kVerdicts; ++v) {
          const double p = ranges.probability[v];
          const double tolerance = 5 * std::sqrt(kSeries * p * (1 - p)) + 1;
          EXPECT_NEAR(sentence.got[v], kSeries * p, tolerance)
              << sentence.name << ", verdict " << v << " stated at " << p;
        }
      }
    }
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
