#include "draw_steps.h"

#include <limits>

namespace sorbane {

namespace {

// Counters past 2 147 483 647 wrap instead of overflowing.
std::int32_t Increment(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

// The bit of a number of 1 to 28; none for any other number, an empty slot (0) included.
std::uint32_t Bit(std::int32_t n) {
  return n >= 1 && n <= 28 ? std::uint32_t{1} << n : 0;
}

}  // namespace

DrawnNumbers DrawNumbers(RandomSource& random) {
  DrawnNumbers drawn;
  std::uint32_t blue = 0;  // bit n set: n is drawn
  for (auto& slot : drawn.blue) {
    std::uint32_t bit;
    do {
      slot = random.RandomNumber(28);
      bit = std::uint32_t{1} << slot;
    } while (blue & bit);
    blue |= bit;
  }
  std::uint32_t taken = blue;
  for (auto& slot : drawn.bonus) {
    std::uint32_t bit;
    do {
      slot = random.RandomNumber(28);
      bit = std::uint32_t{1} << slot;
    } while (taken & bit);
    taken |= bit;
  }
  return drawn;
}

Matches CountMatches(const std::array<std::int32_t, 9>& combination, const DrawnNumbers& drawn) {
  // One bit a drawn number, so that each played number is looked up at once.
  std::uint32_t blue_bits = 0, bonus_bits = 0;
  for (std::int32_t n : drawn.blue)
    blue_bits |= Bit(n);
  for (std::int32_t n : drawn.bonus)
    bonus_bits |= Bit(n);
  Matches matches;
  for (std::int32_t played : combination) {
    matches.blue += (blue_bits & Bit(played)) != 0;
    matches.bonus += (bonus_bits & Bit(played)) != 0;
  }
  return matches;
}

const GainCell* ScoreDraw(int size, const Matches& matches) {
  return LookUpGain(size, matches.Total(), matches.blue);
}

TalliedDraw TallyDraw(const Tally& before, bool win, const GainCell* cell) {
  TalliedDraw after{before};
  Tally& t = after.tally;
  t.draw_count = Increment(t.draw_count);
  if (win)
    t.win_count = Increment(t.win_count);
  if (cell)
    t.gain = cell->gain;
  if (win) {
    if (t.gain > t.best_gain)
      t.best_gain = t.gain;
    if (t.gain_total > std::numeric_limits<std::int32_t>::max() - t.gain)
      after.overflowed = true;
    else
      t.gain_total += t.gain;
  }
  return after;
}

}  // namespace sorbane
