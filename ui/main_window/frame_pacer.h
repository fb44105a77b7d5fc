#pragma once

#include <QElapsedTimer>

namespace sorbane {

// Tells when one frame of the display has passed since the last time it said so.
class FramePacer {
 public:
  explicit FramePacer(double refresh_hz)
      : interval_ns_(static_cast<qint64>(1e9 / (refresh_hz > 0 ? refresh_hz : 60.0))) {
    clock_.start();
  }

  bool Due() {
    if (clock_.nsecsElapsed() < interval_ns_)
      return false;
    clock_.restart();
    return true;
  }

 private:
  qint64 interval_ns_;
  QElapsedTimer clock_;
};

}  // namespace sorbane
