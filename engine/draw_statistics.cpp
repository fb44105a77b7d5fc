/*
 * Compares the counted draws with the exact odds of the game. ComputeStatistics walks each number
 * of good numbers and each blue and bonus split a draw allows. It pairs the observed count from
 * OutcomeCounts with the exact probability, which is MatchOutcomes over kDrawOutcomes, and adds up
 * gains, large wins and the first two moments of the gain per draw. The verdict functions place
 * the win count and the large-win count on their binomial laws through CachedVerdictRanges, and
 * the sentence functions turn verdicts and deviations into French text.
 */
#include "draw_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gain_table.h"
#include "odds.h"

namespace sorbane {

namespace {

constexpr int kBlueDrawn = 7;
constexpr int kBonusDrawn = 5;

// The share of all equally likely draw outcomes that give this split.
double Probability(std::int64_t outcomes) {
  return static_cast<double>(outcomes) / static_cast<double>(kDrawOutcomes);
}

// A split without a cell pays 0.
std::int32_t GainOf(int size, int blue, int bonus) {
  const GainCell* cell = LookUpGain(size, blue + bonus, blue);
  return cell ? cell->gain : 0;
}

// (observed - mean) / deviation, 0 when the figure cannot vary.
double Deviation(double observed, double mean, double deviation) {
  // For example, observed 0.12, mean 0.10 and deviation 0.01 give 2.
  return deviation > 0 ? (observed - mean) / deviation : 0;
}

// " ; cela arrive à 4,6 % des séries de 1 000 tirages."
std::string HowOften(double probability, std::int64_t draws) {
  char share[32];
  // Below 0.0005 one decimal would print 0.0, and at 0.9995 or above it would print 100.0, so both
  // ends get a bound in words instead.
  if (probability < 0.0005)
    std::snprintf(share, sizeof share, "moins de 0,1");
  else if (probability >= 0.9995)
    std::snprintf(share, sizeof share, "plus de 99,9");
  else
    std::snprintf(share, sizeof share, "%.1f", probability * 100);
  std::string text = " ; cela arrive à ";
  // A probability of 0.046 prints as "4.6", and the point becomes a French comma: "4,6".
  for (const char* c = share; *c; ++c)
    text += *c == '.' ? ',' : *c;
  text += "\u00a0% des séries de ";
  const std::string digits = std::to_string(draws);
  // A separator goes before each group of three from the right: 1000 gives "1 000" and 100000
  // gives "100 000".
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      text += "\u202f";  // the French group separator, as the window writes counts
    text += digits[i];
  }
  // One draw or none takes the singular.
  return text + (draws > 1 ? " tirages." : " tirage.");
}

}  // namespace

DrawStatistics ComputeStatistics(const OutcomeCounts& counts) {
  DrawStatistics st;
  const int size = st.size = counts.Size();
  st.draws = counts.Draws();
  st.wins = counts.Wins();
  // The vector has size + 1 entries, so every index from 0 to size exists.
  st.good_numbers.resize(static_cast<std::size_t>(size) + 1);
  const double draws = static_cast<double>(st.draws);

  double mean_gain = 0, mean_square_gain = 0;
  for (int good = 0; good <= size; ++good) {
    OutcomeLine losing{good};
    // The bonus count, good - blue, can be at most 5, and the blue count at most 7 and at most
    // good. For good = 9 this walks blue from 4 to 7.
    for (int blue = std::max(0, good - kBonusDrawn); blue <= std::min(good, kBlueDrawn); ++blue) {
      const int bonus = good - blue;
      const std::int64_t outcomes = MatchOutcomes(size, blue, bonus);
      if (outcomes == 0)
        continue;  // a split this size cannot give
      const double p = Probability(outcomes);
      const std::int64_t observed = counts.Count(blue, bonus);
      st.good_numbers[good].observed += observed;
      st.good_numbers[good].expected += draws * p;
      // Fewer than four matches lose. All their splits merge into one line with blue and bonus -1
      // and gain 0, and add nothing to the gain moments.
      if (good < 4) {
        losing.observed += observed;
        losing.probability += p;
        continue;
      }
      const std::int32_t gain = GainOf(size, blue, bonus);
      st.gain_sum += observed * gain;
      if (LookUpGain(size, good, blue)->RaisesAlert())
        st.large_wins += observed;
      // These sum E[gain] and E[gain²] for one draw, losing splits adding zero.
      mean_gain += p * gain;
      mean_square_gain += p * gain * static_cast<double>(gain);
      st.lines.push_back({good, blue, bonus, observed, p, draws * p, gain});
    }
    if (good < 4) {
      losing.expected = draws * losing.probability;
      st.lines.push_back(losing);
    }
  }

  // The exact rates are set even with no draws, since the verdict functions read them. The early
  // return below avoids dividing by zero draws.
  const double p_win = st.exact_win_rate = Probability(WinningOutcomes(size));
  st.exact_large_win_rate = Probability(AlertOutcomes(size));
  if (st.draws == 0)
    return st;
  st.observed_win_rate = static_cast<double>(st.wins) / draws;
  // The binomial standard error is sqrt(p(1 - p) / n): p = 0.1 with n = 100 gives 0.03.
  st.win_rate_deviation =
      Deviation(st.observed_win_rate, p_win, std::sqrt(p_win * (1 - p_win) / draws));

  st.exact_mean_gain = mean_gain;
  st.observed_mean_gain = static_cast<double>(st.gain_sum) / draws;
  st.expected_gain_sum = draws * mean_gain;
  // Var = E[g²] - E[g]². With independent draws, the sum over n draws has standard deviation
  // sqrt(n · Var).
  const double gain_variance = mean_square_gain - mean_gain * mean_gain;
  st.gain_sum_deviation = Deviation(static_cast<double>(st.gain_sum), st.expected_gain_sum,
                                    std::sqrt(draws * gain_variance));
  return st;
}

StatedVerdict WinCountVerdict(const DrawStatistics& statistics) {
  const VerdictRanges& ranges = CachedVerdictRanges(statistics.draws, statistics.exact_win_rate);
  const Verdict verdict = ranges.Of(statistics.wins);
  // This is the exact share of fair series that get this same verdict, not the chance of this
  // exact count.
  return {verdict, ranges.probability[static_cast<int>(verdict)]};
}

StatedVerdict LargeWinVerdict(const DrawStatistics& statistics) {
  const VerdictRanges& ranges =
      CachedVerdictRanges(statistics.draws, statistics.exact_large_win_rate);
  const Verdict verdict = ranges.Of(statistics.large_wins);
  return {verdict, ranges.probability[static_cast<int>(verdict)]};
}

std::string LuckSentence(const DrawStatistics& statistics) {
  // Indexed in the order of the Verdict values, kFarBelow first.
  static const char* const kSentences[kVerdicts] = {
      "Série malchanceuse : nettement moins de tirages gagnants que prévu",
      "Série un peu malchanceuse : moins de tirages gagnants que prévu",
      "Série dans la moyenne : à peu près autant de tirages gagnants que prévu",
      "Série un peu chanceuse : plus de tirages gagnants que prévu",
      "Série chanceuse : nettement plus de tirages gagnants que prévu"};
  const StatedVerdict v = WinCountVerdict(statistics);
  return kSentences[static_cast<int>(v.verdict)] + HowOften(v.probability, statistics.draws);
}

std::string LargeWinSentence(const DrawStatistics& statistics) {
  static const char* const kSentences[kVerdicts] = {
      "Nettement moins de gains de 100 € ou plus que prévu",
      "Moins de gains de 100 € ou plus que prévu",
      "À peu près autant de gains de 100 € ou plus que prévu",
      "Plus de gains de 100 € ou plus que prévu",
      "Nettement plus de gains de 100 € ou plus que prévu"};
  const StatedVerdict v = LargeWinVerdict(statistics);
  return kSentences[static_cast<int>(v.verdict)] + HowOften(v.probability, statistics.draws);
}

std::string UnusualWinRateSentence(const DrawStatistics& statistics) {
  const double deviation = statistics.win_rate_deviation;
  // The test is strict, so exactly ±4 standard deviations still gives the empty sentence.
  if (deviation > kUnusualDeviation)
    return "Nettement plus de tirages gagnants que prévu : le taux observé dépasse le taux exact "
           "de plus de 4 écarts-types, ce que le hasard seul ne donne presque jamais.";
  if (deviation < -kUnusualDeviation)
    return "Nettement moins de tirages gagnants que prévu : le taux observé est sous le taux exact "
           "de plus de 4 écarts-types, ce que le hasard seul ne donne presque jamais.";
  return {};
}

}  // namespace sorbane
