#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binomial_verdict.h"
#include "outcome_counts.h"

namespace sorbane {

// One line of the outcome table: a number of good numbers, split into blue and
// bonus matches for a winning one as the gain table pays it; a losing number of
// good numbers is one line with every split together (blue and bonus -1).
struct OutcomeLine {
  int good = 0;
  int blue = -1;
  int bonus = -1;
  std::int64_t observed = 0;
  double probability = 0;  // exact, for one draw
  double expected = 0;     // draws × probability
  std::int32_t gain = 0;   // 0 on a losing line
};

// Observed and expected draws with a given number of good numbers.
struct GoodNumbersCount {
  std::int64_t observed = 0;
  double expected = 0;

  bool operator==(const GoodNumbersCount& other) const {
    return observed == other.observed && expected == other.expected;
  }
  bool operator!=(const GoodNumbersCount& other) const { return !(*this == other); }
};

// The draws counted since the last reset compared with the exact odds of the
// game. Deviations are in standard deviations of the observed figure around
// its exact mean, draws being independent.
struct DrawStatistics {
  int size = 0;
  std::int64_t draws = 0;
  std::int64_t wins = 0;
  double exact_win_rate = 0;
  double observed_win_rate = 0;
  double win_rate_deviation = 0;
  double exact_mean_gain = 0;
  double observed_mean_gain = 0;
  std::int64_t gain_sum = 0;
  double expected_gain_sum = 0;
  double gain_sum_deviation = 0;
  std::int64_t large_wins = 0;  // draws that won 100 euros or more
  double exact_large_win_rate = 0;
  std::vector<OutcomeLine> lines;              // by good numbers, from 0
  std::vector<GoodNumbersCount> good_numbers;  // index: good numbers, 0 to size
};

// The figures of the counted draws; meaningful once at least one draw is counted.
DrawStatistics ComputeStatistics(const OutcomeCounts& counts);

// A verdict on the counted draws, and how often series of as many fair draws
// get that same verdict.
struct StatedVerdict {
  Verdict verdict = Verdict::kUsual;
  double probability = 1;
};

// From the count of winning draws, against its exact binomial law.
StatedVerdict WinCountVerdict(const DrawStatistics& statistics);
// From the count of wins of 100 euros or more, against its exact binomial law.
// These rare wins make most of a sum of gains: the sum's own law is far from
// normal and changes with every draw count, the count's law is exact and cheap.
StatedVerdict LargeWinVerdict(const DrawStatistics& statistics);

// How lucky the counted draws were, in one plain sentence with the
// probability of that verdict: from the count of winning draws.
std::string LuckSentence(const DrawStatistics& statistics);
// The same from the count of wins of 100 euros or more.
std::string LargeWinSentence(const DrawStatistics& statistics);

// Beyond this many standard deviations, the observed win rate is not luck.
inline constexpr double kUnusualDeviation = 4.0;

// A plain sentence when the observed win rate lies more than four standard
// deviations from the exact one; empty otherwise.
std::string UnusualWinRateSentence(const DrawStatistics& statistics);

}  // namespace sorbane
