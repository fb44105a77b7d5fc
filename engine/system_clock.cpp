#include "system_clock.h"

#include <chrono>

namespace sorbane {

std::uint32_t SystemClock::MillisecondsOfDay() {
  using namespace std::chrono;
  // system_clock counts from midnight UTC without leap seconds, so the time
  // of day is the remainder of a whole day.
  const auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(since_epoch.count() % 86400000);
}

TimeOfDay SystemClock::NowUtc() {
  const auto ms = static_cast<int>(MillisecondsOfDay());
  return TimeOfDay{ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

}  // namespace sorbane
