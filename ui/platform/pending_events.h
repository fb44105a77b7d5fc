#pragma once

#include <chrono>
#include <vector>

#include <poll.h>

namespace sorbane {

// A cheap look at whether the main thread's event processing has work, for
// the gaps between two draws of a run, where processing nothing costs several
// times a draw.
//
// Everything that gives the thread work wakes Qt's GLib event loop: events
// posted from any thread, the window system's input (read by its own thread),
// and the loop's own descriptors (socket notifiers). So between two
// processings the loop's descriptors are polled without waiting, and its next
// timer is compared with the clock. With another event dispatcher, or a GLib
// context that another thread owns, every look says yes; and so does a look
// more than 5 ms after the last processing, so that what was learned then
// (a descriptor or timer added since, in a box's own loop) never waits long.
class PendingEvents {
 public:
  PendingEvents();

  // Whether a processing of pending events may find anything to do.
  bool MayHaveWork();
  // After each processing: learns the loop's descriptors and next timer.
  void Processed();

 private:
  using Clock = std::chrono::steady_clock;

  bool visible_ = false;  // the dispatcher is GLib's, whose work this can see
  bool known_ = false;    // the last Processed() could read the loop's state
  bool ready_ = false;    // a source was ready at the last Processed()
  std::vector<pollfd> descriptors_;
  Clock::time_point processed_at_;
  Clock::time_point next_timer_ = Clock::time_point::max();
};

}  // namespace sorbane
