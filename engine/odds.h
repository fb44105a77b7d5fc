#pragma once

#include <cstdint>

namespace sorbane {

// Exact odds of one draw: 7 blue numbers, then 5 bonus numbers among the 21
// left, all out of 1 to 28. Probabilities are counts over kDrawOutcomes.

// C(28, 7) × C(21, 5): the equally likely (blue set, bonus set) pairs.
inline constexpr std::int64_t kDrawOutcomes = 1184040LL * 20349LL;

// How many draws give exactly blue_matches and bonus_matches against a
// combination of size numbers.
std::int64_t MatchOutcomes(int size, int blue_matches, int bonus_matches);

// Winning outcomes for a combination of size numbers (four matches or more).
std::int64_t WinningOutcomes(int size);

// Outcomes whose gain raises an alert (100 euros or more).
std::int64_t AlertOutcomes(int size);

// Sum over the winning outcomes of their gains, in euros: divided by
// kDrawOutcomes, the expected gain of one draw.
std::int64_t GainOverAllOutcomes(int size);

}  // namespace sorbane
