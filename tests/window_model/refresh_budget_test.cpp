#include "refresh_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace sorbane {
namespace {

constexpr std::int64_t kMs = 1000000;
constexpr std::int64_t kFrame = 16 * kMs;
constexpr double kShare = 0.05;  // 0.8 ms of each frame

// A run of frames one display frame apart, from `start`, in which each
// allowed refresh costs what `cost` says; gives which frames were
// refreshed. From frame `kept_from` on, it checks at each frame that were
// the run to end there, with a last refresh of `last_cost`, the window
// would have kept to its share of the run, give or take `overshoot`.
struct Check {
  int kept_from = 0;
  std::int64_t last_cost = 0;
  std::int64_t overshoot = 0;
};

std::vector<bool> Follow(RefreshBudget& budget, std::int64_t& spent, std::int64_t start, int frames,
                         const std::function<std::int64_t()>& cost, const Check& check) {
  std::vector<bool> refreshed;
  const std::int64_t spent_before = spent;
  for (int f = 0; f < frames; ++f) {
    const std::int64_t now = start + f * kFrame;
    if (f >= check.kept_from) {
      EXPECT_LE(spent - spent_before + check.last_cost, kShare * (now - start) + check.overshoot)
          << "frame " << f;
    }
    const bool refresh = budget.Allows(now, spent);
    refreshed.push_back(refresh);
    if (refresh)
      spent += cost();
  }
  return refreshed;
}

int Count(const std::vector<bool>& v) {
  int n = 0;
  for (bool b : v)
    n += b;
  return n;
}

std::vector<bool> Slice(const std::vector<bool>& v, std::size_t from, std::size_t to) {
  return std::vector<bool>(v.begin() + from, v.begin() + to);
}

// The first frame of a run comes as it begins, with nothing new to show;
// from the next one on, a window that costs well under its share follows
// every frame, its last refresh included in the share.
TEST(RefreshBudgetTest, AWindowWithinItsShareFollowsEveryFrame) {
  RefreshBudget budget(kShare);
  std::int64_t spent = 0;
  for (const std::int64_t start : {std::int64_t{0}, 5000 * kMs}) {
    SCOPED_TRACE(start);
    const std::vector<bool> run =
        Follow(budget, spent, start, 60, [] { return kMs / 2; }, {1, kMs / 2, 0});
    EXPECT_FALSE(run[0]);
    EXPECT_EQ(Slice(run, 1, 60), std::vector<bool>(59, true));
    budget.EndRun();
  }
}

// Refreshes that cost more than a frame's share follow one frame in two or
// three, never two frames in a row, as many as the run's share holds with
// the last one; and once the first frame is paid for, the share holds at
// every frame, the last refresh included.
TEST(RefreshBudgetTest, ACostlierWindowSkipsWhatItCannotAfford) {
  for (const std::int64_t cost : {17 * kMs / 10, 25 * kMs / 10}) {
    SCOPED_TRACE(cost);
    RefreshBudget budget(kShare);
    std::int64_t spent = 0;
    const int paid = static_cast<int>(3 * cost / (kShare * kFrame)) + 1;
    const std::vector<bool> run =
        Follow(budget, spent, 0, 61, [&] { return cost; }, {paid, cost, 0});
    // The share is of the run's own time: of the whole, share / (1 + share).
    EXPECT_NEAR(Count(run), kShare / (1 + kShare) * 60 * kFrame / cost - 1, 1.5);
    for (std::size_t f = 0; f + 1 < run.size(); ++f) {
      if (run[f]) {
        EXPECT_FALSE(run[f + 1]) << "frame " << f;
      }
    }
  }
}

// One refresh far costlier than the others, as a first painting or a
// rescaled chart, is paid back by the frames after it, and does not price
// the next ones: then the window follows every frame again.
TEST(RefreshBudgetTest, AnExpensiveRefreshIsPaidBackByTheFramesAfterIt) {
  RefreshBudget budget(kShare);
  std::int64_t spent = 0;
  int refreshes = 0;
  const std::vector<bool> run =
      Follow(budget, spent, 0, 60, [&] { return ++refreshes == 10 ? 12 * kMs : kMs / 2; },
             {3, kMs / 2, 12 * kMs});
  ASSERT_EQ(refreshes, Count(run));
  ASSERT_EQ(Count(Slice(run, 0, 11)), 10);
  EXPECT_EQ(Count(Slice(run, 11, 21)), 0) << "12 ms is fifteen frames' share, less the savings";
  EXPECT_EQ(Slice(run, 30, 60), std::vector<bool>(30, true));
}

// A run's end, or a box that holds it, leaves the window's time until the
// next frame to the player: the run after it shows from its second frame,
// and then pays for that, whatever the run before had saved or spent.
TEST(RefreshBudgetTest, AnEndedRunLeavesItsShareBehind) {
  for (const std::int64_t spent_between : {std::int64_t{0}, 30 * kMs}) {
    SCOPED_TRACE(spent_between);
    RefreshBudget budget(kShare);
    std::int64_t spent = 0;
    Follow(budget, spent, 0, 60, [] { return 2 * kMs; }, {8, 2 * kMs, 0});
    budget.EndRun();
    spent += spent_between;  // the run's end painted, and the window resized
    const std::vector<bool> next =
        Follow(budget, spent, 60 * kFrame, 30, [] { return 2 * kMs; }, {8, 2 * kMs, 0});
    EXPECT_EQ(Slice(next, 0, 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(Count(Slice(next, 2, 8)), 0) << "its first refresh is not paid for yet";
    EXPECT_GE(Count(next), 10);
  }
}

// Runs of draws at a steady pace, as the program makes them: the first
// draw comes at a frame, since the display was idle before the click, and
// frames follow a display frame apart; each allowed refresh, and the one at
// the run's end, costs `cost`. Gives which frames each run refreshed at, and
// the window's time in each, its last refresh included.
struct PacedRuns {
  RefreshBudget budget{kShare};
  std::int64_t now = 0;
  std::int64_t spent = 0;
  std::vector<std::vector<bool>> followed;
  std::vector<std::int64_t> window_ns;

  void Run(int planned, std::int64_t draw_ns, std::int64_t cost, int ending_at = 0) {
    const std::int64_t spent_before = spent;
    std::int64_t last_frame = now - kFrame;
    std::vector<bool> frames;
    for (int done = 1; done <= (ending_at ? ending_at : planned); ++done) {
      now += draw_ns;
      if (now - last_frame < kFrame)
        continue;
      last_frame = now;
      frames.push_back(budget.Allows(now, spent, {planned, done}));
      if (frames.back()) {
        now += cost;
        spent += cost;
      }
    }
    spent += cost;
    budget.EndRun();
    now += 2000 * kMs;  // the player, until the next click
    followed.push_back(frames);
    window_ns.push_back(spent - spent_before);
  }
};

// Once a run has shown the pace of the draws, a window that costs less than
// its share of a frame follows every frame of the runs after it, the first
// one too; a costlier one skips some. Either way a run that goes to its end
// keeps the window to its share of the run's own time.
TEST(RefreshBudgetTest, ARunThatGoesOnAffordsItsFramesFromTheDrawsToCome) {
  constexpr int kDraws = 100000;
  constexpr std::int64_t kDrawNs = 500;  // 50 ms: four frames
  const struct {
    std::int64_t cost;
    std::vector<bool> followed;  // the four frames of a run after the first
  } cases[] = {
      {kMs / 4, {true, true, true, true}},
      {kMs * 4 / 10, {true, true, true, true}},
      {kMs * 6 / 10, {true, true, true, false}},
      // Not the first frame, which shows next to nothing, but the run under way.
      {kMs * 3 / 4, {false, true, true, false}},
      {kMs, {false, true, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cost);
    PacedRuns runs;
    for (int run = 0; run < 3; ++run)
      runs.Run(kDraws, kDrawNs, c.cost);
    ASSERT_EQ(runs.followed[0].size(), 4u);
    EXPECT_FALSE(runs.followed[0][0]) << "the first run's pace is not known at its first frame";
    EXPECT_TRUE(runs.followed[0][1]);
    for (int run = 1; run < 3; ++run)
      EXPECT_EQ(runs.followed[run], c.followed) << "run " << run;
    for (const std::int64_t window : runs.window_ns)
      EXPECT_LE(window, kShare * kDraws * kDrawNs);
  }
}

// A run that an alert cuts short has spent at most what its whole length
// allowed; the next run, with the pace known, follows from its first frame.
TEST(RefreshBudgetTest, ARunCutShortHasSpentNoMoreThanItsLengthAllowed) {
  PacedRuns runs;
  runs.Run(100000, 500, kMs / 2);
  runs.Run(100000, 500, kMs / 2, 20000);  // an alert at the 20 000th draw
  EXPECT_EQ(runs.followed[1], std::vector<bool>{true});
  EXPECT_LE(runs.window_ns[1], kShare * 100000 * 500);
  runs.Run(100000, 500, kMs / 2);
  EXPECT_TRUE(runs.followed[2][0]);
}

}  // namespace
}  // namespace sorbane
