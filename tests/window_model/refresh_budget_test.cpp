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
// refreshed, and checks at each frame that the window has not taken more
// than its share of the run, give or take the refresh allowed before it was
// priced.
std::vector<bool> Follow(RefreshBudget& budget, std::int64_t& spent, std::int64_t start, int frames,
                         const std::function<std::int64_t()>& cost, std::int64_t overshoot = 0) {
  std::vector<bool> refreshed;
  const std::int64_t spent_before = spent;
  for (int f = 0; f < frames; ++f) {
    const std::int64_t now = start + f * kFrame;
    EXPECT_LE(spent - spent_before, kShare * (now - start) + overshoot) << "frame " << f;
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

// Its first frame comes at the very start of a run, when none of the run's
// time is there to spend yet; from the next one on, a window that costs less
// than its share follows every frame.
TEST(RefreshBudgetTest, AWindowWithinItsShareFollowsEveryFrame) {
  RefreshBudget budget(kShare, 500 * kMs);
  std::int64_t spent = 0;
  for (const std::int64_t start : {std::int64_t{0}, 5000 * kMs}) {
    SCOPED_TRACE(start);
    const std::vector<bool> run = Follow(
        budget, spent, start, 60, [] { return kMs * 7 / 10; }, kMs);
    EXPECT_GE(Count(run), 58);
    EXPECT_EQ(std::vector<bool>(run.begin() + 5, run.end()), std::vector<bool>(55, true));
  }
}

// Refreshes that cost more than a frame's share follow one frame in two or
// three, never two frames in a row, and the run's share holds at every
// frame once the first refresh has told their price.
TEST(RefreshBudgetTest, ACostlierWindowSkipsWhatItCannotAfford) {
  for (const std::int64_t cost : {17 * kMs / 10, 25 * kMs / 10}) {
    SCOPED_TRACE(cost);
    RefreshBudget budget(kShare, 500 * kMs);
    std::int64_t spent = 0;
    const std::vector<bool> run = Follow(
        budget, spent, 0, 61, [&] { return cost; }, cost);
    const double affordable = kShare * 60 * kFrame / cost;
    EXPECT_NEAR(Count(run), affordable, 1.5);
    for (std::size_t f = 1; f + 1 < run.size(); ++f) {
      if (run[f]) {
        EXPECT_FALSE(run[f + 1]) << "frame " << f;
      }
    }
  }
}

// One refresh far costlier than the others, as a first painting or a
// rescaled chart, is paid back by the frames after it; then the window
// follows every frame again.
TEST(RefreshBudgetTest, AnExpensiveRefreshIsPaidBackByTheFramesAfterIt) {
  RefreshBudget budget(kShare, 500 * kMs);
  std::int64_t spent = 0;
  int refreshes = 0;
  const std::vector<bool> run = Follow(
      budget, spent, 0, 60, [&] { return ++refreshes == 10 ? 12 * kMs : kMs / 2; }, 12 * kMs);
  ASSERT_EQ(std::vector<bool>(run.begin(), run.begin() + 10), std::vector<bool>(10, true));
  EXPECT_EQ(Count(std::vector<bool>(run.begin() + 10, run.begin() + 16)), 0)
      << "12 ms is fifteen frames' share, less what the cheap ones saved";
  EXPECT_EQ(std::vector<bool>(run.end() - 10, run.end()), std::vector<bool>(10, true));
}

// A pause, between two runs or while a box holds one, begins a new run: the
// window's time in the pause is not the run's, and the share saved before it
// is not spent at once after it.
TEST(RefreshBudgetTest, APauseBeginsANewRun) {
  RefreshBudget budget(kShare, 500 * kMs);
  std::int64_t spent = 0;
  Follow(
      budget, spent, 0, 30, [] { return 2 * kMs; }, 2 * kMs);
  spent += 30 * kMs;  // the end of the run painted, and the window resized
  const std::vector<bool> next = Follow(
      budget, spent, 30 * kFrame + 2000 * kMs, 30, [] { return 2 * kMs; }, 0);
  EXPECT_FALSE(next[0]) << "no time of the new run to spend yet";
  EXPECT_GE(Count(next), 10);
}

}  // namespace
}  // namespace sorbane
