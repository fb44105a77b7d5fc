// Speed of the game without a window: one full draw (numbers, scoring,
// counters, handed to a view that keeps the draw as the window does until a
// frame), beside the same work in a tight loop of plain C, a run of 100 000
// draws, and the statistics window's verdicts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "draw_statistics.h"
#include "gain_table.h"
#include "game.h"
#include "storing_view.h"
#include "system_clock.h"

namespace {

using namespace sorbane;

void ReadyGame(Game& game) {
  game.StartupReset();
  game.MutableState().StopThreshold = INT32_MAX;
  game.NewCombination();
}

void BM_FullDraw(benchmark::State& state) {
  StoringView view;
  SystemClock clock;
  Game game(view, clock);
  ReadyGame(game);
  for (auto _ : state) {
    game.Draw();
    // Keep the sum of gains far from overflowing during long benchmark runs.
    if (game.State().GainTotal > 1000000000)
      ReadyGame(game);
  }
}
BENCHMARK(BM_FullDraw);

// The least a draw can cost on this machine: 7 blue and 5 bonus numbers of 28
// from the game's generator, the matches of 9 played numbers and their gain
// from a flat table, with nothing around them. BM_FullDraw against it is
// what the game adds.
void BM_TightLoopDraw(benchmark::State& state) {
  int gains[10][8] = {};  // [total matches][blue matches], 9 numbers played
  for (int total = 4; total <= 9; ++total)
    for (int blue = 0; blue <= 7; ++blue)
      if (const GainCell* cell = LookUpGain(9, total, blue))
        gains[total][blue] = cell->gain;
  const int played[9] = {2, 5, 9, 11, 14, 17, 20, 24, 28};
  std::uint32_t seed = 20261214;
  std::int64_t sum = 0;
  const auto next_bit = [&seed] {
    seed = seed * 134775813u + 1u;
    return std::uint32_t{2} << ((static_cast<std::uint64_t>(seed) * 28) >> 32);
  };
  for (auto _ : state) {
    std::uint32_t blue_bits = 0;  // bit n set: n is drawn
    for (int drawn = 0; drawn < 7; ++drawn) {
      std::uint32_t bit;
      while (blue_bits & (bit = next_bit())) {
      }
      blue_bits |= bit;
    }
    std::uint32_t taken_bits = blue_bits;
    for (int drawn = 0; drawn < 5; ++drawn) {
      std::uint32_t bit;
      while (taken_bits & (bit = next_bit())) {
      }
      taken_bits |= bit;
    }
    const std::uint32_t bonus_bits = taken_bits & ~blue_bits;
    int blue = 0, bonus = 0;
    for (int p : played) {
      blue += (blue_bits >> p) & 1;
      bonus += (bonus_bits >> p) & 1;
    }
    sum += gains[blue + bonus][blue];
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TightLoopDraw);

void BM_RunOf100000Draws(benchmark::State& state) {
  StoringView view;
  SystemClock clock;
  Game game(view, clock);
  for (auto _ : state) {
    ReadyGame(game);
    game.RunPressed(false, true);
    game.Run(kThousandRun);
    benchmark::DoNotOptimize(game.State().DrawCount);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RunOf100000Draws)->Unit(benchmark::kMillisecond);

// The statistics window's verdicts at each refresh of a run of 9 numbers:
// the figures and both sentences, at a draw count never seen before (no
// cached law), from 100 000 draws on.
void BM_VerdictsAtANewDrawCount(benchmark::State& state) {
  OutcomeCounts counts;
  counts.Add(9, 2, 2, 60000);
  counts.Add(9, 1, 1, 40000);
  for (auto _ : state) {
    counts.Add(9, 5, 1);  // a large win: the draw count moves on
    const DrawStatistics st = ComputeStatistics(counts);
    benchmark::DoNotOptimize(LuckSentence(st));
    benchmark::DoNotOptimize(LargeWinSentence(st));
  }
}
BENCHMARK(BM_VerdictsAtANewDrawCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
