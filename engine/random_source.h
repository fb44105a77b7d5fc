#pragma once

#include <cstdint>
#include <optional>

namespace sorbane {

// The UTC time of day, as the system clock gives it.
struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay NowUtc() = 0;
  // The same reading as NowUtc, in milliseconds since midnight. A clock that
  // has the count at hand gives it without splitting it into the time of day.
  virtual std::uint32_t MillisecondsOfDay() {
    const TimeOfDay t = NowUtc();
    return static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 +
                                      t.millisecond);
  }
};

// The game's random source: a 32-bit linear congruential generator seeded from
// the milliseconds since midnight UTC.
class RandomSource {
 public:
  explicit RandomSource(Clock& clock) : clock_(clock) {}

  // Seeds from the clock. A reading equal to the previous one leaves the seed
  // as it is, so draws made within one clock tick go on along the stream
  // instead of repeating each other.
  void SeedFromClock();
  // 0 to n - 1, for n >= 1.
  std::int32_t RandomBelow(std::int32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    const std::uint64_t product = static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(product >> 32);
  }
  // 1 to n.
  std::int32_t RandomNumber(std::int32_t n) { return RandomBelow(n) + 1; }

  std::uint32_t Seed() const { return seed_; }
  void SetSeed(std::uint32_t seed) { seed_ = seed; }

 private:
  Clock& clock_;
  std::uint32_t seed_ = 0;
  std::optional<std::uint32_t> last_reading_;
};

}  // namespace sorbane
