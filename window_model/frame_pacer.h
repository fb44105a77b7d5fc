#pragma once

#include <chrono>

namespace sorbane {

// Tells when one frame of the display has passed since the last time it said so.
class FramePacer {
 public:
  // The display's refresh rate; 60 Hz when the system does not tell it.
  explicit FramePacer(double refresh_hz)
      : interval_(std::chrono::nanoseconds(
            static_cast<long long>(1e9 / (refresh_hz > 1 ? refresh_hz : 60.0)))),
        last_(Clock::now()) {}

  bool Due() {
    const Clock::time_point now = Clock::now();
    if (now - last_ < interval_)
      return false;
    last_ = now;
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration interval_;
  Clock::time_point last_;
};

}  // namespace sorbane
