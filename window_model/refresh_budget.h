#pragma once

#include <array>
#include <cstdint>

namespace sorbane {

// The share of a run's time that the statistics window may take while it
// follows the run, its refresh at the run's end included.
inline constexpr double kStatisticsRunShare = 0.05;

// Keeps a window that follows a run, frame by frame, from slowing that run
// by more than a share of its time. The first frame of a run starts its
// clock: it comes as the run begins, with next to nothing new to show. The
// next one refreshes, so that the run shows from then on. At each later
// frame the window asks whether a refresh fits: it does when the time that
// its refreshes have taken since the run began, with the one asked for and
// the one that will show the run's end, both at the price of the last ones,
// stays within the share of the time that the run has taken. So wherever
// the run ends, the window, its last refresh included, has kept to its
// share once the run has paid for its first refresh. A window that
// refreshes cheaply enough follows every frame; a costlier one skips the
// frames that it cannot afford, and catches up at the next one that it can.
class RefreshBudget {
 public:
  explicit RefreshBudget(double share);

  // At a frame, at time `now_ns`, with `spent_ns` the time that the window
  // has taken so far in all, painting included: whether to refresh now.
  bool Allows(std::int64_t now_ns, std::int64_t spent_ns);

  // The run has ended, or a box holds it: the time until the next frame is
  // the player's, not the run's, and that frame begins a run.
  void EndRun() { in_run_ = false; }

 private:
  double share_;
  bool in_run_ = false;
  bool first_shown_ = false;
  std::int64_t run_start_ns_ = 0;
  std::int64_t run_start_spent_ns_ = 0;
  // The window's time when it was last allowed a refresh; -1 when it was not.
  std::int64_t refresh_spent_ns_ = -1;
  // The time that the last three refreshes took, painting included, the
  // latest last.
  std::array<std::int64_t, 3> costs_ns_{};
};

}  // namespace sorbane
