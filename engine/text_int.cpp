/*
 * Reads and writes 32-bit integers by a hand-written rule. TryTextToInt does the parsing and
 * reports refusal with false. TextToInt turns that into EConvertError, and IntToText gives plain
 * decimal text back.
 */
#include "text_int.h"

namespace sorbane {

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' n'est pas une valeur entière correcte") {}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TryTextToInt(const std::string& text, std::int32_t& result) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ')
    ++i;

  // n + 1 means no prefix was seen. A prefix at the very end leaves hex_start equal to n, so "$"
  // or "0x" alone is refused.
  std::size_t hex_start = n + 1;  // where hexadecimal digits begin, if there is a prefix
  // The single-character prefixes are tried first. "0x" needs two characters, so a lone "0" falls
  // through to the decimal reading.
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex_start = i + 1;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex_start = i + 2;
  }

  if (hex_start <= n) {
    if (hex_start == n)
      return false;
    std::uint64_t value = 0;
    for (std::size_t j = hex_start; j < n; ++j) {
      const int d = HexDigit(text[j]);
      if (d < 0)
        return false;
      value = value * 16 + static_cast<std::uint64_t>(d);
      // Checking after each digit keeps value below 2^36, so the 64-bit sum never overflows.
      // "$FFFFFFFF" is accepted and becomes -1 through the unsigned cast.
      if (value > 0xFFFFFFFFu)
        return false;
    }
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
  }

  // A sign is read only on this decimal path, so "-$10" is refused when the loop meets '$'.
  // Trailing spaces and empty or all-space text are refused too.
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == n)
    return false;
  // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" is refused.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t value = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit)
      return false;
  }
  // The negation is done in 64 bits so that -2147483648 does not overflow before the cast.
  result = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value))
                    : static_cast<std::int32_t>(value);
  return true;
}

std::int32_t TextToInt(const std::string& text) {
  std::int32_t result = 0;
  if (!TryTextToInt(text, result))
    throw EConvertError(text);
  return result;
}

std::string IntToText(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace sorbane
