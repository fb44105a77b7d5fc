#pragma once

#include <cstddef>
#include <string_view>

namespace sorbane {

// Section names, keys, component and property names match without regard to
// the case of ASCII letters; other bytes must be equal.
inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

}  // namespace sorbane
