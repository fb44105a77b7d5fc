#pragma once

#include <cstdint>
#include <string>

namespace sorbane {

// Appends a number to a list shown on screen: numbers joined by " - ".
inline void AppendToList(std::string& list, std::int32_t number) {
  if (!list.empty())
    list += " - ";
  list += std::to_string(number);
}

// The decimal digits of n >= 0 with the separator before each group of three
// counted from the right: "25 000" with a blank.
std::string GroupedDigits(std::int64_t n, const std::string& separator);

// Clamps a size read from the size selector to what the game can play. Only a
// settings file can bring another size; the selector's text is left as it is.
int PlayableSize(std::int32_t size);

}  // namespace sorbane
