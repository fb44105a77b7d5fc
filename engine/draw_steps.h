#pragma once

// The steps of one draw as functions of plain values: drawing the numbers,
// counting the matches, scoring, and the counters and gains that follow. None
// of them touches the window; draw.cpp runs them in order and
// draw_display.cpp shows what they give.

#include <array>
#include <cstdint>

#include "gain_table.h"
#include "game_state.h"
#include "random_source.h"

namespace sorbane {

// The numbers of one draw, each list in the order drawn.
struct DrawnNumbers {
  std::array<std::int32_t, 7> blue{};
  std::array<std::int32_t, 5> bonus{};
};

// 7 blue numbers, then 5 bonus numbers: twelve distinct numbers of 1 to 28,
// taken from the random source as it stands (the caller seeds it).
DrawnNumbers DrawNumbers(RandomSource& random);

// How many of the player's numbers a draw holds.
struct Matches {
  int blue = 0;
  int bonus = 0;

  int Total() const { return blue + bonus; }
  // Four matches or more win.
  bool Win() const { return Total() > 3; }
};

// Counts the player's numbers among the drawn ones, which are distinct numbers
// of 1 to 28; empty slots (0) count nothing.
Matches CountMatches(const std::array<std::int32_t, 9>& combination, const DrawnNumbers& drawn);

// The cell of the gain table for these matches with size numbers played;
// null when there is none.
const GainCell* ScoreDraw(int size, const Matches& matches);

// The counters and gains of the game state that a draw changes.
struct Tally {
  std::int32_t draw_count = 0;
  std::int32_t win_count = 0;
  std::int32_t gain = 0;
  std::int32_t best_gain = 0;
  std::int32_t gain_total = 0;
};

inline Tally TallyOf(const GameState& state) {
  return {state.DrawCount, state.WinCount, state.Gain, state.BestGain, state.GainTotal};
}

inline void StoreTally(const Tally& tally, GameState& state) {
  state.DrawCount = tally.draw_count;
  state.WinCount = tally.win_count;
  state.Gain = tally.gain;
  state.BestGain = tally.best_gain;
  state.GainTotal = tally.gain_total;
}

struct TalliedDraw {
  Tally tally;
  // The sum of gains would have passed the largest 32-bit value: it keeps its
  // old value, while the draw, the win and the best gain are counted.
  bool overflowed = false;
};

// Counts one draw: the draw and a win, the gain of a cell found (a draw
// without a cell keeps the previous gain), then on a win the best gain and the
// sum of gains.
TalliedDraw TallyDraw(const Tally& before, bool win, const GainCell* cell);

}  // namespace sorbane
