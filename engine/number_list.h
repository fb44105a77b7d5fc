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

// Clamps a size read from the size selector to what the game can play. Only a
// settings file can bring another size; the selector's text is left as it is.
int PlayableSize(std::int32_t size);

}  // namespace sorbane
