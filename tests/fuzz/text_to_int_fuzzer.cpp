// TextToInt never crashes; what it accepts agrees with a second, independent
// decoding, and what it refuses is reported with the whole text quoted.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text_int.h"

namespace {

// Decodes with 128-bit arithmetic and a regular-language check, independently
// of the program's own reader. Returns false where the text is no integer.
bool Decode(const std::string& s, std::int64_t& out) {
  std::size_t i = s.find_first_not_of(' ');
  if (i == std::string::npos)
    return false;
  std::string body = s.substr(i);
  int base = 10;
  bool negative = false;
  if (body.rfind("0x", 0) == 0 || body.rfind("0X", 0) == 0) {
    base = 16;
    body = body.substr(2);
  } else if (!body.empty() && (body[0] == '$' || body[0] == 'x' || body[0] == 'X')) {
    base = 16;
    body = body.substr(1);
  } else if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body = body.substr(1);
  }
  if (body.empty())
    return false;
  const std::string digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
  if (body.find_first_not_of(digits) != std::string::npos)
    return false;
  const std::size_t first = body.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "" : body.substr(first);
  if (significant.size() > (base == 16 ? 8u : 10u))
    return false;
  const __int128 value = significant.empty() ? 0 : std::strtoll(significant.c_str(), nullptr, base);
  if (base == 16) {
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
  }
  const __int128 signed_value = negative ? -value : value;
  if (signed_value < INT32_MIN || signed_value > INT32_MAX)
    return false;
  out = static_cast<std::int64_t>(signed_value);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::int64_t expected = 0;
  const bool valid = Decode(text, expected);
  try {
    const std::int32_t value = sorbane::TextToInt(text);
    if (!valid || value != expected)
      std::abort();
  } catch (const sorbane::EConvertError& e) {
    if (valid)
      std::abort();
    // what() ends at a NUL byte of the text; compare as C strings.
    const std::string message = "'" + text + "' n'est pas une valeur entière correcte";
    if (std::strcmp(e.what(), message.c_str()) != 0)
      std::abort();
  }
  return 0;
}
