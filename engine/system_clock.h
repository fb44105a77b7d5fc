#pragma once

#include "random_source.h"

namespace sorbane {

// The real UTC clock of the machine.
class SystemClock : public Clock {
 public:
  TimeOfDay NowUtc() override;
  std::uint32_t MillisecondsOfDay() override;
};

}  // namespace sorbane
