#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorbane::help {

// One result of a draw against a combination, and how many of the equally
// likely draws give it.
struct MatchOdds {
  int blue = 0;
  int bonus = 0;
  std::int64_t outcomes = 0;
};

// Every result that a draw can give against size numbers (7 to 9), the most
// matches first and, among equal totals, the most blue ones first.
std::vector<MatchOdds> PossibleMatches(int size);

// For one size: a row per possible result with its gain, its count of draws,
// its probability; then the probability of a win and the mean gain of a draw.
std::string OddsTableHtml(int size);

// The page "Probabilités et gain moyen": a summary of the three sizes, then
// each size's table.
std::string OddsPageHtml();

}  // namespace sorbane::help
