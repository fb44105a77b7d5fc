#include "system_clock.h"

#include <chrono>

namespace sorbane {

TimeOfDay SystemClock::NowUtc() {
  using namespace std::chrono;
  // system_clock counts from midnight UTC without leap seconds, so the time
  // of day is the remainder of a whole day.
  const auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  const auto ms = static_cast<int>(since_epoch.count() % 86400000);
  return TimeOfDay{ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

}  // namespace sorbane
