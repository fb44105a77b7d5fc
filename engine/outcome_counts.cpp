/*
 * Adds up the grid cells whose blue and bonus matches total four or more.
 */
#include "outcome_counts.h"

namespace sorbane {

std::int64_t OutcomeCounts::Wins() const {
  std::int64_t wins = 0;
  for (int blue = 0; blue <= 7; ++blue)
    for (int bonus = 0; bonus <= 5; ++bonus)
      if (blue + bonus > 3)
        wins += counts_[blue][bonus];
  return wins;
}

}  // namespace sorbane
