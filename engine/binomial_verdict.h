#pragma once

#include <array>
#include <cstdint>

namespace sorbane {

// Where a count of events falls among the counts that fair draws give, from
// far below to far above what is expected.
enum class Verdict { kFarBelow, kBelow, kUsual, kAbove, kFarAbove };
inline constexpr int kVerdicts = 5;

// A count is far below when at most this share of fair series get as few or
// fewer, far above when at most this share get as many or more.
inline constexpr double kFarTail = 0.05;
// Below (above) when at most this share get as few or fewer (as many or more),
// and the count is not already far below (far above).
inline constexpr double kTail = 0.20;

// The counts of each verdict for a binomial count of events, and how often a
// fair series gets each verdict, computed exactly from the binomial law. A
// count c is far below when P(X <= c) <= kFarTail, below when P(X <= c) <=
// kTail, and symmetrically above: the probability of each verdict is then the
// sum of the binomial probabilities of its counts, which the discreteness of
// the law makes somewhat smaller than the nominal tail.
struct VerdictRanges {
  std::int64_t far_below_max = -1;              // the largest far-below count; -1 for none
  std::int64_t below_max = -1;                  // the largest below count; -1 for none
  std::int64_t above_min = 0;                   // the smallest above count; trials + 1 for none
  std::int64_t far_above_min = 0;               // the smallest far-above count; trials + 1 for none
  std::array<double, kVerdicts> probability{};  // by Verdict

  Verdict Of(std::int64_t count) const;
};

// The ranges for trials independent events of probability rate each.
VerdictRanges ComputeVerdictRanges(std::int64_t trials, double rate);

// The same, kept for the latest few (trials, rate) pairs, so that the window
// asking again at each refresh for the same counts pays nothing; a new pair
// costs a walk along the law over some sixteen standard deviations.
const VerdictRanges& CachedVerdictRanges(std::int64_t trials, double rate);

}  // namespace sorbane
