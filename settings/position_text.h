#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sorbane {

// The fields of a stored position: the longest runs of characters other than
// blank and ",". Any number of separators in a row count as one, and leading
// ones are skipped, so "10,,20" and " 10 20" both give 10 and 20.
std::vector<std::string> PositionFields(const std::string& text);

// Field n (from 0) read by TextToInt, or the default when there is no such
// field or it is not an integer.
std::int32_t PositionField(const std::vector<std::string>& fields, std::size_t n,
                           std::int32_t default_value);

// Four integers joined by ",": "100,50,550,397".
std::string PositionText(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

// The suffix of the keys kept per screen size: "(800x600)".
std::string ScreenSuffix(int width, int height);

}  // namespace sorbane
