/*
 * Counts the draws that score each (blue, bonus) match pair against a combination, as products of
 * binomial coefficients. The three totals loop over every pair with blue 0 to 7 and bonus 0 to 5
 * and sum MatchOutcomes, filtered by the four-match rule or by the gain table.
 */
#include "odds.h"

#include "gain_table.h"

namespace sorbane {

namespace {

// Each step multiplies before dividing, so c stays whole: after step i it holds C(n - k + i, i).
// Impossible arguments give 0, which zeroes any product they are part of.
std::int64_t Choose(int n, int k) {
  if (k < 0 || n < 0 || k > n)
    return 0;
  std::int64_t c = 1;
  for (int i = 1; i <= k; ++i)
    c = c * (n - k + i) / i;
  return c;
}

}  // namespace

std::int64_t MatchOutcomes(int size, int blue_matches, int bonus_matches) {
  // Blue matches come from the played numbers and the other blue numbers from the 28 - size
  // unplayed ones. Bonus numbers come from the 21 left, of which left_played are played. Size 7
  // with 7 blue and 0 bonus gives 1 × 1 × 1 × C(21, 5) = 20349.
  const int others = 28 - size;
  const int left_played = size - blue_matches;
  return Choose(size, blue_matches) * Choose(others, 7 - blue_matches) *
         Choose(left_played, bonus_matches) * Choose(21 - left_played, 5 - bonus_matches);
}

std::int64_t WinningOutcomes(int size) {
  std::int64_t wins = 0;
  for (int blue = 0; blue <= 7; ++blue)
    for (int bonus = 0; bonus <= 5; ++bonus)
      if (blue + bonus > 3)
        wins += MatchOutcomes(size, blue, bonus);
  return wins;
}

std::int64_t AlertOutcomes(int size) {
  std::int64_t alerts = 0;
  for (int blue = 0; blue <= 7; ++blue)
    for (int bonus = 0; bonus <= 5; ++bonus)
      if (const GainCell* cell = LookUpGain(size, blue + bonus, blue))
        alerts += cell->RaisesAlert() ? MatchOutcomes(size, blue, bonus) : 0;
  return alerts;
}

std::int64_t GainOverAllOutcomes(int size) {
  std::int64_t total = 0;
  for (int blue = 0; blue <= 7; ++blue)
    for (int bonus = 0; bonus <= 5; ++bonus)
      if (const GainCell* cell = LookUpGain(size, blue + bonus, blue))
        total += cell->gain * MatchOutcomes(size, blue, bonus);
  return total;
}

}  // namespace sorbane
