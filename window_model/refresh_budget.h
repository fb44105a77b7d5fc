#pragma once

#include <cstdint>

namespace sorbane {

// Keeps a window that follows a run, frame by frame, from slowing that run
// by more than a share of its time. At each frame the window asks whether a
// refresh fits: it does when the time that its refreshes have taken since
// the run began, with the one asked for at the price of the last ones, stays
// within the share of the time that the run has taken. A window that
// refreshes cheaply enough follows every frame; a costlier one skips the
// frames that it cannot afford, and catches up at the next one that it can.
//
// A frame that comes after a longer pause than `pause_ns` since the one
// before begins a new run: between runs, and while a box holds one, the
// window's time is the player's, not the run's.
class RefreshBudget {
 public:
  RefreshBudget(double share, std::int64_t pause_ns);

  // At a frame, at time `now_ns`, with `spent_ns` the time that the window
  // has taken so far in all, painting included: whether to refresh now.
  bool Allows(std::int64_t now_ns, std::int64_t spent_ns);

 private:
  double share_;
  std::int64_t pause_ns_;
  std::int64_t run_start_ns_ = 0;
  std::int64_t run_start_spent_ns_ = 0;
  std::int64_t last_frame_ns_ = -1;
  // The window's time when it was last allowed a refresh; -1 when it was not.
  std::int64_t refresh_spent_ns_ = -1;
  // The time that the last two refreshes took, painting included.
  std::int64_t last_cost_ns_ = 0;
  std::int64_t cost_before_ns_ = 0;
};

}  // namespace sorbane
