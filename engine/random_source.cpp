#include "random_source.h"

namespace sorbane {

void RandomSource::SeedFromClock() {
  const TimeOfDay t = clock_.NowUtc();
  const auto reading =
      static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
  if (last_reading_ == reading)
    return;
  last_reading_ = reading;
  seed_ = reading;
}

std::int32_t RandomSource::RandomBelow(std::int32_t n) {
  seed_ = seed_ * 134775813u + 1u;
  const std::uint64_t product = static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n);
  return static_cast<std::int32_t>(product >> 32);
}

}  // namespace sorbane
