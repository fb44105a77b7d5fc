// A long run with other commands injected between its draws: the counters and
// sums stay consistent with the draws that were actually counted.
#include <gtest/gtest.h>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;

TEST(Load, CountersStayConsistentThroughInjectedCommands) {
  FakeView view;
  FakeClock clock;
  Game game(view, clock);
  view.recording = false;
  view.checked = true;
  view.combo = "9";
  game.StartupReset();
  game.MutableState().StopThreshold = INT32_MAX;
  game.NewCombination();

  // The sum of the gains of the winning draws counted since the last reset,
  // kept from outside the game.
  std::int64_t gains = 0;
  std::int32_t draws_seen = 0;
  const auto after_draw = [&] {
    const GameState& s = game.State();
    if (s.DrawCount < draws_seen)
      gains = 0;  // a reset happened meanwhile
    if (s.DrawCount != draws_seen && view.gagne)
      gains += s.Gain;
    draws_seen = s.DrawCount;
    ASSERT_LE(s.WinCount, s.DrawCount);
    ASSERT_EQ(s.GainTotal, gains);
  };
  int draws = 0;
  view.on_process = [&](int) {
    after_draw();
    ++draws;
    if (draws == 20000)
      game.Run(kHundredRun);  // a nested run
    if (draws == 40000) {
      game.NewCombination();
      draws_seen = 0;
      gains = 0;
    }
    if (draws == 60000) {  // a size change gives up the combination: the run ends
      view.combo = "8";
      game.SizeChanged();
    }
  };
  game.RunPressed(false, true);
  game.Run(kThousandRun);
  EXPECT_EQ(draws, 60000);
  EXPECT_EQ(game.State().DrawCount, 0);
  EXPECT_FALSE(game.State().CombinationReady);
}

}  // namespace
}  // namespace sorbane
