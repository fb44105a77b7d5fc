/*
 * Tests how Game runs batches of draws. The cases cover the counts chosen by the modifier flags,
 * refused runs, stops, handlers called between draws, nested runs, and runs ended by a given-up
 * combination, a throwing draw or a gain overflow. FakeView's on_process hook receives the number
 * of each event-processing call, and the tests use it to act at a given draw.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fake_view.h"
#include "game.h"
#include "text_int.h"

namespace sorbane {
namespace {

using testing::FakeClock;
using testing::FakeView;

struct Runs : ::testing::Test {
  FakeView view;
  FakeClock clock;
  Game game{view, clock};
  void SetUp() override {
    game.StartupReset();
    view.checked = true;  // no alerts
    view.recording = false;
    // This stop amount is out of reach, so no win stops a run unless a test lowers it.
    game.MutableState().StopThreshold = INT32_MAX;
  }
  void Ready() {
    view.combo = "7";
    game.NewCombination();
  }
};

TEST_F(Runs, CountsChosenByThePressedModifiers) {
  // Ctrl doubles the hundred run and makes the thousand run ten thousand. Shift gives 300 and
  // 100000 and wins over Ctrl.
  const struct {
    const RunCounts* button;
    bool ctrl, shift;
    int draws;
  } cases[] = {
      {&kHundredRun, false, false, 100},    {&kHundredRun, true, false, 200},
      {&kHundredRun, false, true, 300},     {&kHundredRun, true, true, 300},
      {&kThousandRun, false, false, 1000},  {&kThousandRun, true, false, 10000},
      {&kThousandRun, false, true, 100000}, {&kThousandRun, true, true, 100000},
  };
  for (const auto& c : cases) {
    Ready();
    game.RunPressed(c.ctrl, c.shift);
    game.Run(*c.button);
    EXPECT_EQ(game.State().DrawCount, c.draws) << c.draws;
    EXPECT_FALSE(game.State().CtrlAltFlag);
    EXPECT_FALSE(game.State().ShiftFlag);
    EXPECT_EQ(view.process_calls, c.draws) << "events are processed after every draw";
    // process_calls accumulates across cases, so it is cleared before the next one.
    view.process_calls = 0;
  }
}

TEST_F(Runs, RefusedRunsKeepTheirFlagsForTheNextClick) {
  view.recording = true;
  view.log.clear();
  game.RunPressed(true, false);
  game.Run(kHundredRun);
  EXPECT_EQ(view.log, (std::vector<std::string>{
                          "message@715,211:Il faut générer une combinaison avant de générer des "
                          "tirages..."}));
  EXPECT_TRUE(game.State().CtrlAltFlag);
  // The Ctrl flag turns the next plain combination click into a typed entry.
  view.answers = {"1 2 3 4 5 6 7"};
  game.NewCombination();
  EXPECT_EQ(view.Text(Field::Edit3), "1 2 3 4 5 6 7");

  // Shift pressed while stopped: nothing happens, and the flag waits.
  game.MutableState().Stopped = true;
  view.log.clear();
  // The game is stopped, so this click and run do nothing and show no message.
  game.RunPressed(false, true);
  game.Run(kHundredRun);
  EXPECT_TRUE(view.log.empty());
  EXPECT_TRUE(game.State().ShiftFlag);
  Ready();
  game.Run(kHundredRun);
  // The Shift flag kept from the ignored click turns this hundred run into 300 draws.
  EXPECT_EQ(game.State().DrawCount, 300);
}

TEST_F(Runs, AStopEndsTheRunAfterTheDrawThatSetIt) {
  Ready();
  // With a threshold of 0, the first win stops the run.
  game.MutableState().StopThreshold = 0;
  game.Run(kThousandRun);
  EXPECT_TRUE(game.State().Stopped);
  EXPECT_EQ(game.State().WinCount, 1);
  EXPECT_EQ(view.process_calls, game.State().DrawCount) << "the stopping draw is the run's last";
}

TEST_F(Runs, HandlersRunBetweenDraws) {
  Ready();
  // Draw 10: a click on Button1; draw 20: a new combination; draw 30: a nested run.
  // The run going on, as each draw's events see it: the nested run while it
  // goes on, then the first one again.
  std::vector<std::pair<int, int>> progress;
  view.on_process = [&](int call) {
    // The snapshots are the outer run's first draw, its 30th just before the nested run starts,
    // the nested run's first and last, then the outer 31st and 100th.
    if (call == 1 || call == 30 || call == 31 || call == 130 || call == 131 || call == 200)
      progress.emplace_back(game.Progress().planned, game.Progress().done);
    if (call == 10)
      game.Draw();
    if (call == 20)
      game.NewCombination();
    if (call == 30)
      game.Run(kHundredRun);
  };
  game.Run(kHundredRun);
  // After the new combination at draw 20 the counters started again: 80 draws of
  // the first run remain, plus the 100 of the nested run.
  EXPECT_EQ(game.State().DrawCount, 180);
  EXPECT_EQ(view.process_calls, 100 + 100);
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{
                          {100, 1}, {100, 30}, {100, 1}, {100, 100}, {100, 31}, {100, 100}}));
  EXPECT_EQ(game.Progress().planned, 0) << "no run goes on any more";
}

TEST_F(Runs, ANewStopAmountAppliesToTheRemainingDraws) {
  Ready();
  int wins_before = -1;
  view.on_process = [&](int call) {
    if (call != 5)
      return;
    wins_before = game.State().WinCount;
    // The answer "0" lowers the stop amount in the middle of the run.
    view.answers = {"0"};
    game.SetStopAmount();
  };
  game.Run(kThousandRun);
  EXPECT_TRUE(game.State().Stopped);
  EXPECT_EQ(game.State().WinCount, wins_before + 1) << "the first win after the change stops";
}

TEST_F(Runs, AGivenUpCombinationEndsTheRunSilently) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    Ready();
    view.messages.clear();
    view.process_calls = 0;
    view.on_process = [&](int call) {
      if (call != 3)
        return;
      // Variant 0 changes the combination's size. Variant 1 gives an empty answer to a typed
      // entry.
      if (variant == 0) {
        view.combo = "8";
        game.SizeChanged();
      } else {
        view.answers = {""};
        game.CombinationPressed(true);
        game.NewCombination();
      }
    };
    game.Run(kThousandRun);
    EXPECT_EQ(view.process_calls, 3);
    EXPECT_TRUE(view.messages.empty());
    // The count of 0 shows that giving up the combination also cleared the counters.
    EXPECT_EQ(game.State().DrawCount, 0);
  }
}

TEST_F(Runs, AFailingDrawEndsTheRun) {
  Ready();
  view.on_process = [&](int call) {
    if (call == 2)
      view.combo = "x";  // a text that reached the selector without its reset
  };
  EXPECT_THROW(game.Run(kHundredRun), EConvertError);
  // Two draws completed before the third one threw, and the run's state was cleared despite the
  // exception.
  EXPECT_EQ(game.State().DrawCount, 2);
  EXPECT_EQ(game.Progress().planned, 0) << "the run has ended";
}

TEST_F(Runs, AnOverflowOfTheSumOfGainsEndsTheRun) {
  Ready();
  // The first win's gain would overflow this total, so the run ends with one win and one message.
  game.MutableState().GainTotal = INT32_MAX;
  game.Run(kThousandRun);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(game.State().WinCount, 1);
}

}  // namespace
}  // namespace sorbane
