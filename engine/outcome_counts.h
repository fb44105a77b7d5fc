#pragma once

#include <array>
#include <cstdint>

namespace sorbane {

// How the draws since the last reset of the counters ended, by blue and bonus
// matches: the counts that the statistics window compares with the exact odds.
// Kept beside GameState and zeroed by the same resets as DrawCount.
class OutcomeCounts {
 public:
  // Draws (one by default) scored alike against a combination of size numbers.
  void Add(int size, int blue_matches, int bonus_matches, std::int64_t draws = 1) {
    size_ = size;
    counts_[blue_matches][bonus_matches] += draws;
    draws_ += draws;
  }
  void Clear() { *this = OutcomeCounts(); }

  // The size of the latest draw counted; 0 before any.
  int Size() const { return size_; }
  std::int64_t Draws() const { return draws_; }
  std::int64_t Count(int blue_matches, int bonus_matches) const {
    return counts_[blue_matches][bonus_matches];
  }
  // Draws with four matches or more.
  std::int64_t Wins() const;

  bool operator==(const OutcomeCounts& other) const {
    return counts_ == other.counts_ && draws_ == other.draws_ && size_ == other.size_;
  }
  bool operator!=(const OutcomeCounts& other) const { return !(*this == other); }

 private:
  std::array<std::array<std::int64_t, 6>, 8> counts_{};  // [blue 0-7][bonus 0-5]
  std::int64_t draws_ = 0;
  int size_ = 0;
};

}  // namespace sorbane
