#include "binomial_verdict.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

  // The law where it weighs anything: from the mode outwards, each term from
  // its neighbour, until a term falls below 1e-18 of the mode's.
  const double n = static_cast<double>(trials);
  const std::int64_t mode = std::min(trials, static_cast<std::int64_t>((n + 1) * rate));
  const double m = static_cast<double>(mode);
  const double odds = rate / (1 - rate);
  const double at_mode = std::exp(std::lgamma(n + 1) - std::lgamma(m + 1) - std::lgamma(n - m + 1) +
                                  m * std::log(rate) + (n - m) * std::log1p(-rate));
  const double negligible = at_mode * 1e-18;
  std::vector<double> down{at_mode};  // terms of mode, mode - 1, ...
  for (std::int64_t k = mode; k > 0 && down.back() > negligible; --k)
    down.push_back(down.back() * static_cast<double>(k) / static_cast<double>(trials - k + 1) /
                   odds);
  std::vector<double> up;  // terms of mode + 1, mode + 2, ...
  for (double term = at_mode;;) {
    const std::int64_t k = mode + static_cast<std::int64_t>(up.size());
    if (k >= trials || term <= negligible)
      break;
    term *= static_cast<double>(trials - k) / static_cast<double>(k + 1) * odds;
    up.push_back(term);
  }
  const std::int64_t low = mode - static_cast<std::int64_t>(down.size()) + 1;
  std::vector<double> pmf(down.rbegin(), down.rend());  // counts low, low + 1, ...
  pmf.insert(pmf.end(), up.begin(), up.end());
  double total = 0;
  for (double p : pmf)
    total += p;
  for (double& p : pmf)
    p /= total;

  // Lower tails P(X <= k), from the left; a count below the window weighs nothing.
  const auto size = static_cast<std::int64_t>(pmf.size());
  double below = 0, far_below = 0;
  r.far_below_max = r.below_max = low - 1;
  double cumulative = 0;
  for (std::int64_t i = 0; i < size; ++i) {
    cumulative += pmf[i];
    if (cumulative <= kFarTail) {
      r.far_below_max = low + i;
      far_below = cumulative;
    }
    if (cumulative <= kTail) {
      r.below_max = low + i;
      below = cumulative;
    } else {
      break;
    }
  }
  // Upper tails P(X >= k), from the right.
  double above = 0, far_above = 0;
  r.above_min = r.far_above_min = low + size;
  cumulative = 0;
  for (std::int64_t i = size - 1; i >= 0; --i) {
    cumulative += pmf[i];
    if (cumulative <= kFarTail) {
      r.far_above_min = low + i;
      far_above = cumulative;
    }
    if (cumulative <= kTail) {
      r.above_min = low + i;
      above = cumulative;
    } else {
      break;
    }
  }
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
