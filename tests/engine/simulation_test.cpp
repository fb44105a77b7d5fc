// Guards the simulation itself: win rates and mean gains of long runs must
// match the game's exact odds, even when every draw reads the same millisecond.
#include <gtest/gtest.h>

#include <cmath>

#include "fake_view.h"
#include "game.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;

TEST(Simulation, LongRunsMatchTheExactOddsWithinOneClockTick) {
  const struct {
    const char* size;
    double win_probability, mean_gain, gain_deviation;
  } cases[] = {
      {"7", 113.0 / 345, 1.35096, 24.1},
      {"8", 163.0 / 345, 10.8077, 84.4},
      {"9", 211.0 / 345, 48.6345, 227.5},
  };
  const int draws = 100000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    FakeView view;
    FakeClock clock;  // the same millisecond at every reading
    clock.SetMilliseconds(12345);
    Game game(view, clock);
    view.recording = false;
    view.checked = true;
    view.combo = c.size;
    game.StartupReset();
    game.MutableState().StopThreshold = INT32_MAX;
    game.NewCombination();
    game.RunPressed(false, true);
    game.Run(kThousandRun);

    const GameState& s = game.State();
    ASSERT_EQ(s.DrawCount, draws);
    const double rate = static_cast<double>(s.WinCount) / draws;
    const double rate_sd = std::sqrt(c.win_probability * (1 - c.win_probability) / draws);
    EXPECT_NEAR(rate, c.win_probability, 4 * rate_sd);
    const double mean = static_cast<double>(s.GainTotal) / draws;
    EXPECT_NEAR(mean, c.mean_gain, 4 * c.gain_deviation / std::sqrt(draws));
  }
}

}  // namespace
}  // namespace sorbane
