/*
 * Checks the exact odds for each size. The outcome counts over all blue and bonus match pairs must
 * sum to kDrawOutcomes. The winning outcomes must come to 113, 163 and 211 in 345, and the summed
 * gain must give each mean within 0.00005.
 */
#include "odds.h"

#include <gtest/gtest.h>

namespace sorbane {
namespace {

TEST(Odds, MatchProbabilitiesSumToOneAndGiveTheKnownWinRatesAndMeans) {
  const struct {
    int size;
    std::int64_t win_numerator;  // over 345
    double mean_gain;
  } cases[] = {{7, 113, 1.35096}, {8, 163, 10.8077}, {9, 211, 48.6345}};
  for (const auto& c : cases) {
    std::int64_t all = 0;
    for (int blue = 0; blue <= 7; ++blue)
      for (int bonus = 0; bonus <= 5; ++bonus)
        all += MatchOutcomes(c.size, blue, bonus);
    EXPECT_EQ(all, kDrawOutcomes) << c.size;
    // Cross-multiplying compares the win ratio with integers only.
    EXPECT_EQ(WinningOutcomes(c.size) * 345, c.win_numerator * kDrawOutcomes) << c.size;
    EXPECT_NEAR(static_cast<double>(GainOverAllOutcomes(c.size)) / kDrawOutcomes, c.mean_gain,
                0.00005)
        << c.size;
  }
}

TEST(Odds, ImpossibleMatchesHaveNoOutcome) {
  EXPECT_EQ(MatchOutcomes(7, 8, 0), 0);
  EXPECT_EQ(MatchOutcomes(7, 0, 6), 0);
  // Four blue and four bonus would be eight matches from seven numbers, so this has no outcome.
  EXPECT_EQ(MatchOutcomes(7, 4, 4), 0);  // eight matches with seven numbers
  EXPECT_GT(MatchOutcomes(9, 7, 2), 0);
}

}  // namespace
}  // namespace sorbane
