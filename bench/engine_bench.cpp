// Speed of the game without a window: one full draw (numbers, scoring, every
// display text built and handed to a view that only stores them), a run of
// 100 000 draws, and the statistics window's verdicts.
#include <benchmark/benchmark.h>

#include "draw_statistics.h"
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
