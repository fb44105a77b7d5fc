#include "binomial_verdict.h"

#include <algorithm>
#include <cmath>

namespace sorbane {

Verdict VerdictRanges::Of(std::int64_t count) const {
  if (count <= far_below_max)
    return Verdict::kFarBelow;
  if (count <= below_max)
    return Verdict::kBelow;
  if (count >= far_above_min)
    return Verdict::kFarAbove;
  if (count >= above_min)
    return Verdict::kAbove;
  return Verdict::kUsual;
}

VerdictRanges ComputeVerdictRanges(std::int64_t trials, double rate) {
  VerdictRanges r;
  r.above_min = r.far_above_min = trials + 1;
  r.probability[static_cast<int>(Verdict::kUsual)] = 1;
  if (trials <= 0 || rate <= 0 || rate >= 1)
    return r;  // one possible count: always usual

  // Each term of the law from its neighbour, outwards from the mode:
  // P(X = k - 1) = P(X = k) × down(k), P(X = k + 1) = P(X = k) × up(k).
  const double n = static_cast<double>(trials);
  const double odds = rate / (1 - rate);
  const auto down = [&](std::int64_t k) {
    return static_cast<double>(k) / ((n - static_cast<double>(k) + 1) * odds);
  };
  const auto up = [&](std::int64_t k) {
    return (n - static_cast<double>(k)) / static_cast<double>(k + 1) * odds;
  };
  const std::int64_t mode = std::min(trials, static_cast<std::int64_t>((n + 1) * rate));
  const double m = static_cast<double>(mode);
  const double at_mode = std::exp(std::lgamma(n + 1) - std::lgamma(m + 1) - std::lgamma(n - m + 1) +
                                  m * std::log(rate) + (n - m) * std::log1p(-rate));

  // The weight on each side of the mode, to where terms fall below 1e-16 of
  // the mode's: some eight standard deviations.
  const double negligible = at_mode * 1e-16;
  double below_mode = 0, above_mode = 0;
  {
    double term = at_mode;
    for (std::int64_t k = mode; k > 0 && term > negligible; --k)
      below_mode += term *= down(k);
    term = at_mode;
    for (std::int64_t k = mode; k < trials && term > negligible; ++k)
      above_mode += term *= up(k);
  }
  const double total = below_mode + at_mode + above_mode;

  // Down from the mode with P(X <= k) to the last count within each share.
  std::int64_t k = mode;
  double tail = (below_mode + at_mode) / total, term = at_mode / total;
  const auto step_down = [&] {
    tail -= term;
    term *= down(k);
    --k;
  };
  while (k >= 0 && tail > kTail)
    step_down();
  r.below_max = k;
  const double below = k >= 0 ? std::max(0.0, tail) : 0;
  while (k >= 0 && tail > kFarTail)
    step_down();
  r.far_below_max = k;
  const double far_below = k >= 0 ? std::max(0.0, tail) : 0;

  // Up from the mode with P(X >= k).
  k = mode;
  tail = (at_mode + above_mode) / total;
  term = at_mode / total;
  const auto step_up = [&] {
    tail -= term;
    term *= up(k);
    ++k;
  };
  while (k <= trials && tail > kTail)
    step_up();
  r.above_min = k;
  const double above = k <= trials ? std::max(0.0, tail) : 0;
  while (k <= trials && tail > kFarTail)
    step_up();
  r.far_above_min = k;
  const double far_above = k <= trials ? std::max(0.0, tail) : 0;

  r.probability[static_cast<int>(Verdict::kFarBelow)] = far_below;
  r.probability[static_cast<int>(Verdict::kBelow)] = below - far_below;
  r.probability[static_cast<int>(Verdict::kFarAbove)] = far_above;
  r.probability[static_cast<int>(Verdict::kAbove)] = above - far_above;
  r.probability[static_cast<int>(Verdict::kUsual)] = 1 - below - above;
  return r;
}

const VerdictRanges& CachedVerdictRanges(std::int64_t trials, double rate) {
  struct Entry {
    std::int64_t trials = -1;
    double rate = -1;
    VerdictRanges ranges;
  };
  thread_local Entry cache[4];
  thread_local int next = 0;
  for (const Entry& e : cache)
    if (e.trials == trials && e.rate == rate)
      return e.ranges;
  Entry& e = cache[next];
  next = (next + 1) % 4;
  e = {trials, rate, ComputeVerdictRanges(trials, rate)};
  return e.ranges;
}

}  // namespace sorbane
