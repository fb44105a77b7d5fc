/*
 * Reseeds from the clock's milliseconds of day, ignoring an unchanged reading.
 */
#include "random_source.h"

namespace sorbane {

void RandomSource::SeedFromClock() {
  const std::uint32_t reading = clock_.MillisecondsOfDay();
  if (last_reading_ == reading)
    return;
  last_reading_ = reading;
  seed_ = reading;
}

}  // namespace sorbane
