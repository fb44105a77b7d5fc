/*
 * Prints whole numbers with digits grouped by three and clamps a size read from the selector into
 * the range the game plays.
 */
#include "number_list.h"

#include "gain_table.h"

namespace sorbane {

std::string GroupedDigits(std::int64_t n, const std::string& separator) {
  const std::string digits = std::to_string(n);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before digit i when the digits from i to the end number a multiple of
    // three: "1234567" gives 1 234 567.
    if (i > 0 && (digits.size() - i) % 3 == 0)
      text += separator;
    text += digits[i];
  }
  return text;
}

int PlayableSize(std::int32_t size) {
  if (size < kMinSize)
    return kMinSize;
  if (size > kMaxSize)
    return kMaxSize;
  return size;
}

}  // namespace sorbane
