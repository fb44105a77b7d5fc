#pragma once

#include <array>
#include <cstdint>

#include "run_progress.h"

namespace sorbane {

// The share of a run's time that the statistics window may take while it
// follows the run, its refresh at the run's end included.
inline constexpr double kStatisticsRunShare = 0.05;

// Keeps a window that follows a run, frame by frame, from slowing that run
// by more than a share of its time. At each frame the window asks whether a
// refresh fits: it does when the time that its refreshes have taken since
// the run began, with the one asked for and the one that will show the
// run's end, both at the price of the last ones, stays within the share of
// the run's own time, the window's taken out. That time is what has passed
// since the run's first frame, and what its draws still to come will take
// at the pace of those made so far; at the first frame, at the pace of the
// run before.
//
// So a run that goes to its end keeps the window to its share, its last
// refresh included. A window that refreshes cheaply enough follows every
// frame, the first one too once the pace is known and two more refreshes
// fit after it; a costlier one skips the frames that it cannot afford, and
// catches up at the next one that it can. A first frame that cannot afford
// a refresh, as the first run's whose pace is not known, only starts the
// clock, and the second frame refreshes whatever the price, so that the run
// shows. A run that an alert or the stop amount cuts short has spent what
// its whole length would have allowed, at most a few refreshes' time.
class RefreshBudget {
 public:
  explicit RefreshBudget(double share);

  // At a frame, at time `now_ns`, with `spent_ns` the time that the window
  // has taken so far in all, painting included, and the run as far as it
  // has gone: whether to refresh now.
  bool Allows(std::int64_t now_ns, std::int64_t spent_ns, const RunProgress& run = {});

  // The run has ended, or a box holds it: the time until the next frame is
  // the player's, not the run's, and that frame begins a run.
  void EndRun() { in_run_ = false; }

 private:
  // The run begins at this frame: a run started anew, or one started by an
  // event during it, whose draws count from naught.
  void Begin(std::int64_t now_ns, std::int64_t spent_ns, const RunProgress& run);

  double share_;
  bool in_run_ = false;
  bool shown_ = false;  // the run has been refreshed at one of its frames
  std::int64_t run_start_ns_ = 0;
  std::int64_t run_start_spent_ns_ = 0;
  std::int32_t run_start_done_ = 0;
  // The time that a draw takes without the window, as measured in the
  // current run or the last one; 0 until measured.
  double draw_ns_ = 0;
  // The window's time when it was last allowed a refresh; -1 when it was not.
  std::int64_t refresh_spent_ns_ = -1;
  // The time that the last three refreshes took, painting included, the
  // latest last, and how many of them are known.
  std::array<std::int64_t, 3> costs_ns_{};
  int costs_measured_ = 0;
};

}  // namespace sorbane
