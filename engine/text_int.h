#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sorbane {

// A text that the integer-reading rule refuses. The message quotes the whole text.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& text);
};

// Reads a signed 32-bit integer: leading spaces, then either an optionally signed
// decimal number or a hexadecimal one after "$", "x", "X", "0x" or "0X" (at most
// 32 bits, two's complement), running to the end of the text. Throws EConvertError.
std::int32_t TextToInt(const std::string& text);

// The same rule without an exception, for readers that take a default for
// any text it refuses: true and the integer in result, or false.
bool TryTextToInt(const std::string& text, std::int32_t& result);

// Signed decimal text, no grouping.
std::string IntToText(std::int32_t value);

}  // namespace sorbane
