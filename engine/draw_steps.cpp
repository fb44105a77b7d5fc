#include "draw_steps.h"

#include <limits>

namespace sorbane {

namespace {

enum Mark : unsigned char { kFree = 0, kBlue = 1, kBonus = 2 };

// Counters past 2 147 483 647 wrap instead of overflowing.
std::int32_t Increment(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

}  // namespace

DrawnNumbers DrawNumbers(RandomSource& random) {
  DrawnNumbers drawn;
  Mark marks[29] = {};  // index 1 to 28
  for (auto& slot : drawn.blue) {
    std::int32_t n;
    do {
      n = random.RandomNumber(28);
    } while (marks[n] == kBlue);
    marks[n] = kBlue;
    slot = n;
  }
  for (auto& slot : drawn.bonus) {
    std::int32_t n;
    do {
      n = random.RandomNumber(28);
    } while (marks[n] != kFree);
    marks[n] = kBonus;
    slot = n;
  }
  return drawn;
}

Matches CountMatches(const std::array<std::int32_t, 9>& combination, const DrawnNumbers& drawn) {
  Matches matches;
  for (std::int32_t played : combination) {
    if (played == 0)
      continue;
    for (std::int32_t blue : drawn.blue)
      matches.blue += blue == played;
    for (std::int32_t bonus : drawn.bonus)
      matches.bonus += bonus == played;
  }
  return matches;
}

const GainCell* ScoreDraw(int size, const Matches& matches) {
  return LookUpGain(size, matches.Total(), matches.blue);
}

Tally TallyOf(const GameState& state) {
  return {state.DrawCount, state.WinCount, state.Gain, state.BestGain, state.GainTotal};
}

void StoreTally(const Tally& tally, GameState& state) {
  state.DrawCount = tally.draw_count;
  state.WinCount = tally.win_count;
  state.Gain = tally.gain;
  state.BestGain = tally.best_gain;
  state.GainTotal = tally.gain_total;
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
